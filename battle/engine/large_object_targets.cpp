// A large sea monster's choice among the enemy large objects: the nearest in sight, else the
// one it already went for, most of the time.
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/nearest_in_sight.h"
#include "battle/engine/sea_monsters.h"

namespace {

constexpr uint8_t kDestroyed = 2;

}  // namespace

int32_t TLUMEK_Fight::ChooseLargeObjectTarget(int32_t npc, int32_t& distance) {
  if (npc < 0 || npc >= kSlots) return -1;
  Human& n = Npcs[size_t(npc)];
  int32_t chosen = NearestInSight(n, LargeObjectsInPlay(), distance, [&](int32_t i) {
    const LargeObject& e = LargeObjects[size_t(i)];
    const bool passed = !e.InUse || e.State == kDestroyed || e.Camp == n.Camp;
    return passed ? std::nullopt : std::optional<GridPoint>({e.Row, e.Col});
  });
  const bool storedObject =
      n.TargetIndex >= 0 && n.TargetIndex < kLargeObjects && n.TargetKind == kLargeObjectTarget;
  if (storedObject) {
    const LargeObject& stored = LargeObjects[size_t(n.TargetIndex)];
    if (chosen == -1 && stored.InUse && stored.State != kDestroyed && SharedRandom(9) > 0)
      chosen = n.TargetIndex;
    if (stored.State == kDestroyed) {
      n.TargetIndex = -1;
      chosen = -1;
    }
  }
  if (n.AiProfileCopy[kAiTargets] == 0 || n.AiProfileCopy[kAiPursuitRange] < distance) chosen = -1;
  if (chosen != -1) n.TargetKind = kLargeObjectTarget;
  return chosen;
}
