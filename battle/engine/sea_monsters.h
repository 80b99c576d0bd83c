// The sea battle (battle kind 8) and the NPC kinds of its large monsters.
#pragma once

#include <cstdint>

inline constexpr uint8_t kSeaBattle = 8;
inline constexpr int32_t kShipMonster = 50001, kOctopusMonster = 50002, kSerpentMonster = 50003;
inline constexpr int32_t kLastLargeMonster = 50005;

// The large sea monsters: drawn as boats that sink, and on their turns choosing among the
// large objects.
inline bool IsLargeSeaMonster(int32_t npcKind) {
  return npcKind >= kShipMonster && npcKind <= kLastLargeMonster;
}

// The monsters whose cells follow a hull by frame and whose steps keep their row.
inline bool HasHull(int32_t npcKind) {
  return npcKind >= kShipMonster && npcKind <= kSerpentMonster;
}

// Octopus parts by NPC slot 0..8 as a mask; 0 stands for every slot.
inline bool PartMatches(uint16_t parts, int32_t slot) {
  return parts == 0 || (slot >= 0 && slot < 16 && (parts >> slot & 1u) != 0);
}

// The NPC target kind of a large object (an index into LargeObjects).
inline constexpr uint8_t kLargeObjectTarget = 4;
