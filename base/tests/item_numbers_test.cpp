/*
 * Pins the fixed number tables: gear rows, the book an item requires, the membership sets, level
 * bands and the low word of a number. Lookups answer an unlisted number with 0, false or an empty
 * row, and only a gear row outside 1 to 19 throws. The cases sit at the edges of runs, where a
 * wrong bound would show first.
 */
#include "base/item_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/errors.h"

namespace {

TEST(GearItemRowTest, HoldsTheRowsInTheirOrder) {
  EXPECT_EQ(std::vector<int32_t>(GearItemRow(1).begin(), GearItemRow(1).end()),
            (std::vector<int32_t>{24064, 24116}));
  EXPECT_EQ(std::vector<int32_t>(GearItemRow(4).begin(), GearItemRow(4).end()),
            (std::vector<int32_t>{24070, 24122, 24127}));
  EXPECT_EQ(std::vector<int32_t>(GearItemRow(16).begin(), GearItemRow(16).end()),
            (std::vector<int32_t>{24128, 24129}));
  // Rows 17 to 19 are valid but hold nothing, so they must come back empty instead of throwing as
  // row 20 does.
  for (int32_t row = 17; row <= 19; ++row) EXPECT_TRUE(GearItemRow(row).empty()) << row;
}

TEST(GearItemRowTest, RowsOutsideOneToNineteenAreRangeErrors) {
  EXPECT_THROW(GearItemRow(0), RangeError);
  EXPECT_THROW(GearItemRow(20), RangeError);
}

TEST(RequiredBookOfTest, MapsComposableItemsToTheirBooks) {
  struct Case {
    int32_t item;
    uint16_t book;
  };
  const Case cases[] = {
      {57737, 57169}, {33813, 57280}, {33553, 57237}, {33557, 57241}, {57701, 57001},
      {57900, 57236}, {57770, 57170}, {57772, 57172}, {57857, 0},     {57861, 0},
      {33552, 0},     {57901, 0},     {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RequiredBookOf(c.item), c.book) << c.item;
}

// 242 pairs with distinct targets in 57001..57280; no target is a book the exchange ignores.
TEST(RequiredBookOfTest, PairsAreDistinctAndFillTheirRange) {
  std::set<uint16_t> books;
  int pairs = 0;
  // The scan covers 30,000 numbers, far more than the listed items, so a stray pair outside the
  // known runs changes the count below.
  for (int32_t item = 30000; item < 60000; ++item) {
    const uint16_t book = RequiredBookOf(item);
    if (book == 0) continue;
    ++pairs;
    // The insert reports false when the book is already in the set, which exposes two items that
    // share one.
    EXPECT_TRUE(books.insert(book).second) << "book twice: " << book;
    EXPECT_GE(book, 57001);
    EXPECT_LE(book, 57280);
    EXPECT_FALSE(IsExcludedBook(book)) << book;
  }
  EXPECT_EQ(pairs, 242);
}

TEST(ItemNumberSetsTest, MembershipAtTheEdgesOfTheRuns) {
  struct Case {
    // A function pointer lets one table drive all three predicates.
    bool (*test)(int32_t);
    int32_t number;
    bool member;
  };
  const Case cases[] = {
      {IsExcludedBook, 57036, false}, {IsExcludedBook, 57037, true},
      {IsExcludedBook, 57039, true},  {IsExcludedBook, 57040, false},
      {IsExcludedBook, 57003, true},  {IsExcludedBook, 57163, true},
      {IsBookModeSkill, 5500, true},  {IsBookModeSkill, 5505, true},
      {IsBookModeSkill, 5506, false}, {IsBookModeSkill, 5507, true},
      {IsBookModeSkill, 5508, false}, {IsBookModeSkill, 5510, true},
      {IsBookModeSkill, 5520, false}, {IsBookModeSkill, 5532, true},
      {IsBookModeSkill, 5533, false}, {IsEquipSlot, 0, false},
      {IsEquipSlot, 1, true},         {IsEquipSlot, 9, true},
      {IsEquipSlot, 10, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.number), c.member) << c.number;
}

TEST(LevelBandTest, BandsOfAHundred) {
  struct Case {
    int32_t number, band;
  };
  // A band closes on its hundred: 100 is still in band 1 and 101 opens band 2. Numbers outside 1
  // to 400 have band 0, down to the smallest int32_t.
  const Case cases[] = {{1, 1},   {100, 1}, {101, 2}, {200, 2}, {201, 3}, {300, 3},
                        {301, 4}, {400, 4}, {401, 0}, {0, 0},   {-5, 0},  {INT32_MIN, 0}};
  for (const Case& c : cases) EXPECT_EQ(LevelBand(c.number), c.band) << c.number;
}

TEST(LowWordTest, KeepsTheLowSixteenBits) {
  EXPECT_EQ(LowWord(0x12345), 0x2345);
  // The value -1 has all bits set, so its low word is 65535 and not a negative number.
  EXPECT_EQ(LowWord(-1), 0xFFFF);
  EXPECT_EQ(LowWord(65535), 65535);
}

}  // namespace
