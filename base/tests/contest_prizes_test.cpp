/*
 * Pins single cells of the prize table, then checks the search that takes three items at once.
 */
#include "base/contest_prizes.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestPrizesTest, PlacesHoldTheirPrizes) {
  EXPECT_EQ(ContestPrizeTable[0][0], 12020);
  EXPECT_EQ(ContestPrizeTable[0][14], 18137);
  EXPECT_EQ(ContestPrizeTable[0][15], 0);
  EXPECT_EQ(ContestPrizeTable[1][14], 18135);
  EXPECT_EQ(ContestPrizeTable[2][15], 14830);
  EXPECT_EQ(ContestPrizeTable[2][29], 12847);
}

TEST(ContestPrizesTest, AnyListedItemSearchesEveryPlaceAndIgnoresZero) {
  struct Case {
    int32_t a, b, c;
    // 12019 and 18138 are one off the listed 12020 and 18137, so near misses must fail. Three
    // zeros must fail too, although the table itself holds zeros.
    bool listed;
  } const cases[] = {
      {0, 0, 18137, true},  // the last prize of place 1
      {12847, 0, 0, true},  // the last column of place 3
      {0, 11173, 0, true},  {0, 0, 0, false},  {1, 2, 3, false}, {12019, 0, 18138, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnyListedItem(c.a, c.b, c.c), c.listed) << c.a << " " << c.b << " " << c.c;
}

}  // namespace
