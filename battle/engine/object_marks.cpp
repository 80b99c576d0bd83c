// The siege buildings' marks for the pending command: the enemy buildings its reach or its area
// takes in, and the buildings drawn see-through because they hide the own fighter or a cell
// the player looks at.
#include "base/list_has.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"

namespace {

// The commands whose reach marks the buildings.
constexpr uint8_t kBuildingStrikes[] = {2, 3, 27};
constexpr uint8_t kEffectMarkKinds[] = {5, 15};
constexpr uint8_t kSeeThroughBattles[] = {5, 11, 13, 15};
// The buildings tall enough to hide what stands behind them.
constexpr uint16_t kTallBuildings[] = {45001, 45002, 45006, 45007, 45010, 45011, 45019, 45020,
                                       45023, 45024, 45025, 45026, 45027, 45028, 45029};

// A building on the cell that the own side may strike: another camp's, off the safe rows.
template <typename Mark>
void MarkEnemyObjectsAt(TLUMEK_Fight& fight, int32_t row, int32_t column, Mark mark) {
  const uint8_t ownCamp = fight.Players[0].Camp;
  for (const int16_t i : fight.ObjectsAt(row, column)) {
    BattleObject& o = fight.BattleObjects[size_t(i)];
    if (o.Camp != ownCamp && !fight.IsSafeZoneCell(o.Row)) o.*mark = 1;
  }
}

}  // namespace

void TLUMEK_Fight::MarkObjectsInAttackRange(int32_t row, int32_t column) {
  if (!IsZoneBattle(BattleKind, MapId) || !InGrid(row, column)) return;
  if (ListHas(kBuildingStrikes, PendingCommand) && Players[0].CurrentAction == 0) {
    if (CellRecordAt(row, column).RangeMark)
      MarkEnemyObjectsAt(*this, row, column, &BattleObject::InAttackRange);
    return;
  }
  for (int32_t i = 0; i < ObjectsInPlay(); ++i) BattleObjects[size_t(i)].InAttackRange = 0;
}

void TLUMEK_Fight::MarkObjectsInEffectArea(int32_t row, int32_t column) {
  if (!ListHas(kEffectMarkKinds, BattleKind) || !InGrid(row, column)) return;
  if (CellRecordAt(row, column).EffectMark)
    MarkEnemyObjectsAt(*this, row, column, &BattleObject::InEffectMark);
}

void TLUMEK_Fight::ClearObjectEffectMarks() {
  if (!ListHas(kEffectMarkKinds, BattleKind)) return;
  for (int32_t i = 0; i < ObjectsInPlay(); ++i) BattleObjects[size_t(i)].InEffectMark = 0;
}

// Each cell c steps up the diagonal in front of the anchor, as far as the picture reaches.
void TLUMEK_Fight::UpdateObjectSeeThrough() {
  if (!ListHas(kSeeThroughBattles, BattleKind) && !IsSiegeMap(MapId)) return;
  const Human& own = Players[0];
  for (int32_t i = 0; i < ObjectsInPlay(); ++i) {
    BattleObject& o = BattleObjects[size_t(i)];
    o.SeeThrough = 0;
    if (o.Number == 0 || !ListHas(kTallBuildings, o.Kind)) continue;
    for (int32_t c = 0; c <= o.CoverDepth && o.SeeThrough == 0; ++c) {
      const int32_t row = o.Row - c, column = o.Col - c;
      const bool hidesOwn = own.CellY >= row - o.Rows && own.CellY <= row &&
                            own.CellX >= column - o.Cols && own.CellX <= column;
      bool hidesCell = false;
      if (InGrid(row, column)) {
        const CellRecord& cell = CellRecordAt(row, column);
        hidesCell = cell.MoveMark || cell.ItemId != 0 ||
                    (TargetInRange && (cell.RangeMark || cell.EffectMark));
      }
      o.SeeThrough = hidesOwn || hidesCell;
    }
  }
}
