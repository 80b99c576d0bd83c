// An NPC with nothing to go after wanders a random step within its move range.
#include <cstdint>

#include "base/shared_random.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kRowKeeperKind = 50001;  // the large sea monster keeps its row
constexpr int32_t kNorthWalkersFirst = 60725, kNorthWalkersLast = 60734;

}  // namespace

void TLUMEK_Fight::AiIdle(int32_t slot) {
  const Human& n = Npcs[size_t(slot)];
  const auto& profile = n.AiProfileCopy;
  if (profile[kAiStationary] != 0 || profile[kAiAnchored] != 0 || profile[kAiRoams] == 0) return;
  const int32_t r = n.MoveRange;
  // Each offset draws its length before its sign.
  const auto offset = [r] {
    const int32_t length = SharedRandom(r);
    return length * (SharedRandom(3) - 1);
  };
  int32_t row = n.CellY;
  if (n.NpcKind != kRowKeeperKind) row += offset();
  const int32_t column = n.CellX + offset();
  if (n.NpcKind >= kNorthWalkersFirst && n.NpcKind <= kNorthWalkersLast) row = n.CellY - r;
  NpcPerformAction(slot, uint8_t(row & 0xFF), uint8_t(column & 0xFF));
}
