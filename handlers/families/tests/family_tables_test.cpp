// The family dispatchers' sub-code tables against the sub-codes their messages carry: every
// sub-code with a case has a row with a function, a sub-code without one has no row, and no
// sub-code falls into two rows (the second would never run).
#include "handlers/families/family_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "handlers/core/sub_code_tables.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

bool InRanges(const Ranges& ranges, int sub) {
  for (const auto& [first, last] : ranges) {
    if (sub >= first && sub <= last) return true;
  }
  return false;
}

TEST(FamilyTablesTest, EverySubCodeWithACaseHasItsRowAndNoOtherHasOne) {
  const struct {
    const char* family;
    std::span<const SubCodeRow> rows;
    Ranges cases;
  } families[] = {
      {"169 races and events",
       RaceRows(),
       {{3, 10},
        {12, 49},
        {51, 60},
        {70, 73},
        {75, 75},
        {80, 86},
        {90, 94},
        {97, 138},
        {140, 154},
        {170, 198},
        {200, 215}}},
      {"172 horses and pet sharks", HorseRows(), {{2, 40}, {50, 53}}},
      {"175 jail", JailRows(), {{1, 5}}},
      {"183 mercenaries and pets", PetAndMercenaryRows(), {{1, 44}, {50, 55}}},
      // 107-109 and 115-119 reach the Go and five-in-a-row tables, which do nothing for them.
      {"184",
       Misc184Rows(),
       {{1, 11},
        {13, 13},
        {16, 33},
        {35, 43},
        {51, 65},
        {70, 78},
        {90, 119},
        {150, 154},
        {160, 164},
        {170, 206},
        {210, 210}}},
      // 0 to 11 are the vehicles', handed over before the table.
      {"185 master and training", MasterAndTrainingRows(), {{12, 48}}},
      // 20 is the server's integrity check.
      {"187 home", Home187Rows(), {{1, 19}}},
      // 97 is the server's integrity check.
      {"188 housing", Housing188Rows(), {{1, 32}, {34, 68}, {70, 96}, {98, 99}}},
      // 38 is the server's integrity check; 59 and 60 reach the stalls, which do nothing.
      {"189 resources", Resources189Rows(), {{1, 17}, {19, 37}, {41, 69}, {71, 74}}},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.family);
    for (int sub = 0; sub < 256; ++sub) {
      int held = 0;
      for (const SubCodeRow& row : family.rows) {
        if (sub < row.first || sub > row.last) continue;
        ++held;
        EXPECT_NE(row.run, nullptr) << "sub-code " << sub << " has a row without a function";
      }
      EXPECT_LE(held, 1) << "sub-code " << sub << " falls into " << held << " rows";
      if (InRanges(family.cases, sub)) {
        EXPECT_EQ(held, 1) << "sub-code " << sub << " has no row";
      } else {
        EXPECT_EQ(held, 0) << "sub-code " << sub << " has a row but no case";
      }
    }
  }
}

// Family 93 picks its case by category and, for most categories, a sub-code (0 where the
// category carries none).
TEST(FamilyTablesTest, EveryNoticeCategoryAndSubCodeWithACaseHasOneRow) {
  const std::vector<std::pair<int, int>> cases = {
      {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 2},  {4, 1},  {4, 2}, {5, 0},
      {6, 0}, {7, 0}, {8, 1}, {8, 2}, {8, 3}, {9, 1}, {9, 2}, {10, 1}, {11, 1}, {12, 0}};
  for (const auto& [category, sub] : cases) {
    int held = 0;
    for (const NoticeRow& row : NetNoticeRows()) {
      if (row.category != category || row.sub != sub) continue;
      ++held;
      EXPECT_NE(row.run, nullptr) << category << "/" << sub;
    }
    EXPECT_EQ(held, 1) << "category " << category << " sub-code " << sub;
  }
  EXPECT_EQ(NetNoticeRows().size(), cases.size()) << "a row for a notice without a case";
}

}  // namespace
