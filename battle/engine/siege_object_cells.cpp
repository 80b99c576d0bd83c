// Which siege buildings stand on a cell: the footprint test the traps, the marks and the cost
// flood share, and the anchor cell the drawing and the trap report stand a building on.
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"

namespace {

constexpr uint8_t kFallen = 2;

}  // namespace

bool ObjectCovers(const BattleObject& o, int32_t row, int32_t column) {
  return row > int32_t(o.Row) - o.Rows && row <= o.Row && column > int32_t(o.Col) - o.Cols &&
         column <= o.Col;
}

int32_t TLUMEK_Fight::ObjectsInPlay() const {
  return std::clamp(ObjectCount, 0, kBattleObjects);
}

// The objects mirror the layout's records index for index, footprint included, so the battle's
// own records answer what the layout's hit list would.
ObjectsOnCell TLUMEK_Fight::ObjectsAt(int32_t row, int32_t column) const {
  ObjectsOnCell found;
  for (int32_t i = 0; i < ObjectsInPlay() && found.count < ObjectsOnCell::kMost; ++i) {
    if (ObjectCovers(BattleObjects[size_t(i)], row, column))
      found.index[size_t(found.count++)] = int16_t(i);
  }
  return found;
}

bool TLUMEK_Fight::IsObjectAnchorCell(int32_t object, int32_t row, int32_t column) const {
  if (object < 0 || object >= kBattleObjects || !InGrid(row, column)) return false;
  const CellFlags& cell = CellFlagsAt(row, column);
  const BattleObject& o = BattleObjects[size_t(object)];
  return cell.Exists && cell.MoveCost < kUnreachable && o.Row == row && o.Col == column;
}

bool TLUMEK_Fight::IsUnderOwnBuilding(int32_t row, int32_t column, int32_t camp) const {
  for (const int16_t i : ObjectsAt(row, column)) {
    const BattleObject& o = BattleObjects[size_t(i)];
    if (o.State != kFallen && o.Camp == camp && !IsTrapKind(o.Kind)) return true;
  }
  return false;
}
