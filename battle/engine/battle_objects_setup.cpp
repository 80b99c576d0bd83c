// The headquarters layout's buildings become battle objects when the field is loaded: their
// records, the hall's link to the NPC standing for it, and the move cost of the cells they cover.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"
#include "battle/engine/siege_kinds.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr int32_t kObjectIdBase = 200000000, kObjectIdSpan = 100000;
constexpr int32_t kFullHealth = 35;
constexpr uint8_t kLayoutCamp = 1;
constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kPassableCost = 1, kBuildingCost = 30;

// The kinds whose footprint costs 30 whatever the NPC table says.
bool CostsThirty(uint16_t kind) {
  return IsHallKind(kind) || (kind >= 45001 && kind <= 45020) || (kind >= 45023 && kind <= 45029);
}

bool IsGate(uint16_t kind) {
  return kind == 45019 || kind == 45020;
}

// The NPC table's cost of the cells a building of the kind covers (0 impassable). Where the
// table record keeps it is not known yet, so the set-up waits for it.
std::optional<uint8_t> GroundCostOf(uint16_t /*kind*/) {
  NotBuilt("GroundCost");
  return std::nullopt;
}

// Halls 44005 and 44007 grow by a row and a column in battle kinds 5 and 15 when the
// headquarters data says so.
bool Grows(uint8_t battleKind, uint16_t kind) {
  if (battleKind != 5 && battleKind != 15) return false;
  return (kind == 44005 || kind == 44007) && Reach<HousingPort>().HallGrows(kind);
}

}  // namespace

void TLUMEK_Fight::LinkHallToNpc(BattleObject& o) {
  if (LinkedObjectIndex < 0 || LinkedObjectIndex > kBuildings) {
    WriteErrorLog("battle: hall link to object " + std::to_string(LinkedObjectIndex) +
                  " off the table, not linked");
    return;
  }
  for (int32_t j = 0; j < NpcCount && j < kSlots; ++j) {
    Human& npc = Npcs[size_t(j)];
    if (!IsHallKind(npc.NpcKind)) continue;
    LinkedNpcKind = npc.NpcKind;
    o.Id = o.Number + LinkedObjectIndex * kObjectIdSpan + kObjectIdBase;
    npc.LinkId = o.Id;
    npc.LinkIndex = LinkedObjectIndex;
    return;
  }
}

void TLUMEK_Fight::TakeLayoutObject(int32_t i, uint16_t kind, uint16_t number, uint8_t state) {
  BattleObject& o = BattleObjects[size_t(i)];
  o.InUse = 1;
  o.Kind = kind;
  o.Number = number;
  o.State = state;
  o.Id = o.Number + i * kObjectIdSpan + kObjectIdBase;
  o.Health = kFullHealth;
  if (IsHallKind(o.Kind)) LinkHallToNpc(o);
}

void TLUMEK_Fight::BlockObjectFootprint(const BattleObject& o) {
  const std::optional<uint8_t> ground = GroundCostOf(o.Kind);
  const uint8_t ownCamp = Players[0].Camp;
  // Only the cells on the field: the loops stop at row and column 0.
  const int32_t rows = std::min(o.Rows, int32_t(o.Row) + 1);
  const int32_t cols = std::min(o.Cols, int32_t(o.Col) + 1);
  for (int32_t a = 0; a < rows; ++a) {
    for (int32_t b = 0; b < cols; ++b) {
      const int32_t row = o.Row - a, column = o.Col - b;
      if (!InGrid(row, column)) continue;
      std::optional<uint8_t> cost = ground;
      if (CostsThirty(o.Kind)) cost = kBuildingCost;
      if (o.Kind == 45010 && IsSafeZoneCell(o.Row)) cost = kPassableCost;
      if (IsGate(o.Kind) && o.Camp == ownCamp && (b == 1 || b == 2)) cost = kPassableCost;
      if (ground == 0) cost = kUnreachable;
      if (o.State == kDestroyed) cost = kPassableCost;
      if (cost) CellFlagsAt(row, column).MoveCost = *cost;
    }
  }
}

void TLUMEK_Fight::SetupBattleObjects() {
  TowerCount = 0;
  const std::vector<ZoneObject> layout = Reach<HousingPort>().ZoneObjects();
  const bool watching = JoinMode == 5 || JoinMode == 6;
  if (!watching) {
    if (layout.size() > size_t(kBuildings))
      WriteErrorLog("battle: " + std::to_string(layout.size()) + " layout objects, 1500 taken");
    ObjectCount = int32_t(std::min(layout.size(), size_t(kBuildings)));
  }
  const int32_t count = std::min({ObjectCount, int32_t(layout.size()), kBuildings});
  for (int32_t i = 0; i < count; ++i) {
    const ZoneObject& z = layout[size_t(i)];
    if (z.second == 0) continue;
    BattleObject& o = BattleObjects[size_t(i)];
    if (!watching) {
      TakeLayoutObject(i, z.kind, z.second, z.state);
      o.NpcRow = NpcTableValuesOf(o.Kind).Row;
      o.Camp = kLayoutCamp;
    }
    if (TowerRange(o.Kind) > 0 && o.State != kDestroyed) ++TowerCount;
    o.Row = z.row;
    o.Col = z.col;
    o.Rows = z.rows;
    o.Cols = z.cols;
    const bool onField = InGrid(z.row, z.col);
    if (Grows(BattleKind, o.Kind)) {
      ++o.Rows;
      ++o.Cols;
      ++o.Row;
      ++o.Col;
    }
    o.CoverDepth = ObjectCoverDepth(i);
    o.Variant = BattleRandom(uint8_t((o.Number + o.Row + 2 * o.Col) % 256), 3);
    if (onField) {
      BlockObjectFootprint(o);
    } else {
      WriteErrorLog("battle: layout object " + std::to_string(i) + " anchored off the field at (" +
                    std::to_string(z.row) + ", " + std::to_string(z.col) + "), blocks nothing");
    }
  }
}
