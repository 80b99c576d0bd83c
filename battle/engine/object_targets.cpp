// An NPC that may attack buildings picks the nearest enemy building in sight, or keeps the one
// it went for while that still stands.
#include "battle/engine/battle_state.h"
#include "battle/engine/nearest_in_sight.h"
#include "battle/engine/siege_kinds.h"

namespace {

constexpr uint8_t kRuined = 2;

bool Standing(const BattleObject& o) {
  return o.InUse != 0 && o.State != kRuined;
}

}  // namespace

int32_t TLUMEK_Fight::ChooseObjectTarget(int32_t slot, int32_t& distance) {
  if (slot < 0 || slot >= kSlots) return -1;
  Human& n = Npcs[size_t(slot)];
  int32_t chosen = NearestInSight(n, ObjectsInPlay(), distance, [&](int32_t i) {
    const BattleObject& o = BattleObjects[size_t(i)];
    const bool passed = !Standing(o) || IsSafeZoneCell(o.Row) || o.Camp == n.Camp ||
                        IsTrapKind(o.Kind);
    return passed ? std::nullopt : std::optional<GridPoint>({o.Row, o.Col});
  });
  const bool storedObject =
      n.TargetKind == kObjectTarget && n.TargetIndex >= 0 && n.TargetIndex < kBattleObjects;
  if (storedObject) {
    const BattleObject& stored = BattleObjects[size_t(n.TargetIndex)];
    if (chosen == -1 && Standing(stored)) chosen = n.TargetIndex;
    if (stored.State == kRuined) {
      n.TargetIndex = -1;
      chosen = -1;
    }
  }
  if (n.AiProfileCopy[kAiTargets] == 0 || n.AiProfileCopy[kAiPursuitRange] < distance) return -1;
  // Only a building found makes the target kind a building's.
  if (chosen != -1) n.TargetKind = kObjectTarget;
  return chosen;
}
