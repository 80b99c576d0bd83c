#include "net/battle_wire.h"

namespace {

// A 64-bit mix of the two per-battle inputs; every mask takes its own bytes of it.
uint64_t Mix(int32_t ownRoleId, int32_t randomBase, uint64_t salt) {
  uint64_t z = (uint64_t(uint32_t(ownRoleId)) << 32 | uint32_t(randomBase)) + salt;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint32_t kStampKey = 0x5A17C3E9u;

}  // namespace

int BattleCheckVariant(uint8_t code) {
  // Neighbouring codes take different functions: 7 is prime to 12.
  return 1 + code * 7 % 12;
}

uint32_t BattleStamp(uint32_t sequence, int32_t randomBase) {
  return sequence ^ (uint32_t(randomBase) * 2654435761u) ^ kStampKey;
}

uint32_t StampSequence(uint32_t stamp, int32_t randomBase) {
  return BattleStamp(stamp, randomBase);
}

BattleMasks BattleMasksFor(int32_t ownRoleId, int32_t randomBase) {
  const uint64_t a = Mix(ownRoleId, randomBase, 0x9E3779B97F4A7C15ull);
  const uint64_t b = Mix(ownRoleId, randomBase, 0x3C6EF372FE94F82Aull);
  BattleMasks m;
  m.cellY = uint8_t(a);
  m.cellX = uint8_t(a >> 8);
  m.secondY = uint8_t(a >> 16);
  m.secondX = uint8_t(a >> 24);
  m.id = uint32_t(a >> 32);
  m.count = uint8_t(b);
  m.outcome = uint8_t(b >> 8);
  return m;
}
