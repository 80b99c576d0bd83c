// Which fixed cell set a cell of the running battle lies in: the battle map selects the set, in
// the war battles the scene the own man stands in; some war cells close only while the NPC that
// holds them lives.
#include "battle/engine/battle_state.h"
#include "battle/engine/zone_cell_tables.h"
#include "battle/stage/battle_screen.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kWarKind = 19;
constexpr uint8_t kMarkedKindA = 28, kMarkedKindB = 29;
constexpr uint8_t kTeleportSet = 1, kEscapeSet = 2;
constexpr uint16_t kFirstTrackedKind = 60328;
// The wall row of the far-side rule and the columns it closes behind it.
constexpr int32_t kWallRow = 71;
constexpr int32_t kFarSideLeft = 57, kFarSideRight = 77;

// The NPC of the kind the battle screen tracks stands on the field alive.
bool TrackedNpcLives(const TLUMEK_Fight& fight, uint16_t kind) {
  if (!BattleScreen) return false;
  const size_t entry = size_t(kind - kFirstTrackedKind);
  if (entry >= BattleScreen->TrackedNpcs.size()) return false;
  const int32_t slot = BattleScreen->TrackedNpcs[entry];
  if (slot < 0 || slot >= TLUMEK_Fight::kSlots) return false;
  const Human& npc = fight.Npcs[size_t(slot)];
  return npc.InUse != 0 && npc.Life > 0 && npc.NpcKind == kind;
}

bool FarSide(int32_t ownRow, int32_t row, int32_t column) {
  if (column < kFarSideLeft || column > kFarSideRight) return false;
  return (ownRow < kWallRow && row > kWallRow) || (ownRow > kWallRow && row < kWallRow);
}

bool InWarBarrier(const TLUMEK_Fight& fight, MapCellSet set, int32_t row, int32_t column) {
  if (fight.BattleKind != kWarKind) return false;
  const int32_t scene = OwnManMap();
  if (InCellSet(set, scene, row, column)) return true;
  for (const GatedCells& gate : GatedWarCells(set == MapCellSet::WarOwnBarrier)) {
    if (gate.scene != scene || !TrackedNpcLives(fight, gate.npcKind)) continue;
    if (InRuns(gate.runs, row, column)) return true;
    if (gate.farSide && FarSide(fight.Players[0].CellY, row, column)) return true;
  }
  return false;
}

}  // namespace

bool TLUMEK_Fight::InHqClosedArea(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::HqClosedArea, MapId, row, column);
}

bool TLUMEK_Fight::IsNpcBarrierCellA(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::NpcBarrierA, MapId, row, column);
}

bool TLUMEK_Fight::IsNpcBarrierCellB(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::NpcBarrierB, MapId, row, column);
}

bool TLUMEK_Fight::IsWarNpcBarrierCell(int32_t row, int32_t column) const {
  return InWarBarrier(*this, MapCellSet::WarNpcBarrier, row, column);
}

bool TLUMEK_Fight::IsWarOwnBarrierCell(int32_t row, int32_t column) const {
  return InWarBarrier(*this, MapCellSet::WarOwnBarrier, row, column);
}

bool TLUMEK_Fight::IsWallLineCell(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::WallLine, MapId, row, column);
}

bool TLUMEK_Fight::IsEscapeCellA(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::EscapeA, MapId, row, column);
}

bool TLUMEK_Fight::IsTeleportCellA(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::TeleportA, MapId, row, column);
}

bool TLUMEK_Fight::IsTeleportCellB(int32_t row, int32_t column) const {
  return InCellSet(MapCellSet::TeleportB, MapId, row, column);
}

bool TLUMEK_Fight::IsTeleportCellC(int32_t row, int32_t column) const {
  return BattleKind == kWarKind && InCellSet(MapCellSet::TeleportC, OwnManMap(), row, column);
}

bool IsMarkedCell(int32_t row, int32_t column, uint8_t battleKind, uint8_t set) {
  if (!BattleState) return false;
  if (battleKind != kMarkedKindA && battleKind != kMarkedKindB) return false;
  if (set != kTeleportSet && set != kEscapeSet) return false;
  const MapCellSet cells =
      set == kTeleportSet ? MapCellSet::MarkedTeleport : MapCellSet::MarkedEscape;
  return InCellSet(cells, BattleState->MapId, row, column);
}
