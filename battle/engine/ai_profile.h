// The bytes of an NPC's AI profile that its turn reads, and the kinds of target it may hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ai {

inline constexpr size_t kAttackReach = 2, kPreferredAction = 3, kStationary = 4, kPassive = 5,
                        kStrikeGate = 9, kAnchored = 11;
inline constexpr uint8_t kPlayerTarget = 1, kNpcTarget = 2, kObjectTarget = 3,
                         kLargeObjectTarget = 4;

}  // namespace ai
