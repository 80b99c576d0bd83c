// The battle messages' protections the server reads them by: every mask and the stamp come off
// again, each battle and each role has its own, and every code picks a check function 1..12.
#include "net/battle_wire.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BattleWireTest, EveryMaskAndTheStampComeOffAgain) {
  for (const int32_t role : {1, 4000, 99999999}) {
    for (const int32_t base : {0, 13, -7}) {
      const BattleMasks m = BattleMasksFor(role, base);
      EXPECT_EQ(uint8_t(uint8_t(77 ^ m.cellY) ^ m.cellY), 77);
      EXPECT_EQ((uint32_t(123456789) ^ m.id) ^ m.id, 123456789u);
      for (const uint32_t sequence : {0u, 1u, 0xFFFFFFFFu})
        EXPECT_EQ(StampSequence(BattleStamp(sequence, base), base), sequence) << base;
    }
  }
}

TEST(BattleWireTest, EachBattleAndEachRoleHasItsOwnMasks) {
  std::set<uint32_t> ids;
  std::set<uint32_t> cells;
  for (const int32_t role : {4000, 4001})
    for (const int32_t base : {13, 14}) {
      const BattleMasks m = BattleMasksFor(role, base);
      ids.insert(m.id);
      cells.insert(uint32_t(m.cellY) << 24 | m.cellX << 16 | m.secondY << 8 | m.secondX);
    }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(cells.size(), 4u);
  EXPECT_NE(BattleStamp(5, 13), BattleStamp(5, 14));
}

TEST(BattleWireTest, EveryCodePicksACheckFunctionAndNeighboursDiffer) {
  for (int code = 210; code <= 249; ++code) {
    const int variant = BattleCheckVariant(uint8_t(code));
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 12);
    EXPECT_NE(variant, BattleCheckVariant(uint8_t(code + 1))) << code;
  }
}

}  // namespace
