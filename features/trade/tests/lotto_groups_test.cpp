/*
 * Checks how lottery packages turn into groups of six numbers. A package is built from the
 * player's choices, counted, and walked by a callback that gets one group at a time and returns
 * whether to go on. Counts can run past a million, so a walk must be able to end after a few
 * groups.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/trade/lotto_groups.h"

namespace {

std::vector<LottoGroup> Groups(const LottoPackage& package) {
  std::vector<LottoGroup> groups;
  ForEachGroup(package, [&](const LottoGroup& g) {
    groups.push_back(g);
    return true;
  });
  return groups;
}

std::vector<uint8_t> NumberRun(uint8_t first, uint8_t last) {
  std::vector<uint8_t> v;
  // The counter is wider than a byte: an eight-bit one would wrap at a last of 255 and never end.
  for (uint32_t n = first; n <= last; ++n) v.push_back(uint8_t(n));
  return v;
}

TEST(CombinationCountTest, CountsChoicesAndNoneForAnEmptyChoice) {
  struct Case {
    uint8_t n, k;
    uint32_t count;
  };
  // Choosing 0 counts as 0 here, where mathematics says 1, so an empty choice yields no group.
  const Case cases[] = {{0, 0, 0},   {5, 0, 0},    {3, 4, 0},         {6, 6, 1},
                        {9, 6, 84},  {21, 3, 1330}, {48, 5, 1712304}, {49, 6, 13983816},
                        {40, 3, 9880}};
  for (const Case& c : cases) EXPECT_EQ(CombinationCount(c.n, c.k), c.count) << int(c.n) << " " << int(c.k);
}

TEST(LottoGroupsTest, AFullWheelIsSortedAndListsEverySixInChoiceOrder) {
  const std::vector<LottoGroup> one = Groups(FullWheelPackage({40, 3, 22, 9, 31, 15}));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (LottoGroup{3, 9, 15, 22, 31, 40}));

  const LottoPackage nine = FullWheelPackage({9, 1, 8, 2, 7, 3, 6, 4, 5});
  const std::vector<LottoGroup> groups = Groups(nine);
  ASSERT_EQ(groups.size(), 84u);
  EXPECT_EQ(PackageCount(nine), 84u);
  EXPECT_EQ(groups.front(), (LottoGroup{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(groups[1], (LottoGroup{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(groups.back(), (LottoGroup{4, 5, 6, 7, 8, 9}));
}

TEST(LottoGroupsTest, ASmartPackageLeadsWithItsPriorityNumbers) {
  // One priority number leaves 49 - 1 = 48 others, of which five fill the group, giving 1712304.
  // The callback stops after the first.
  const LottoPackage package = SmartPackage({30}, {});
  EXPECT_EQ(package.b.size(), 48u);
  EXPECT_EQ(PackageCount(package), 1712304u);
  bool first = true;
  ForEachGroup(package, [&](const LottoGroup& g) {
    EXPECT_EQ(g, (LottoGroup{30, 1, 2, 3, 4, 5}));
    first = false;
    return false;
  });
  EXPECT_FALSE(first);
  // Priority numbers sorted; the not-to-use and priority numbers leave the usable ones.
  const LottoPackage two = SmartPackage({7, 2}, {1, 3});
  EXPECT_EQ(two.a, (std::vector<uint8_t>{2, 7}));
  EXPECT_EQ(two.b.front(), 4);
  EXPECT_EQ(two.b.size(), 45u);
}

TEST(LottoGroupsTest, ACombinationKeepsEntryOrderGroupOneOutside) {
  // Two choices of one times six choices of five make 12 groups. The second set changes fastest,
  // so 4 leads only from index 6.
  const std::vector<LottoGroup> groups = Groups(ComboPackage({30, 4}, 1, {1, 2, 3, 5, 6, 7}));
  ASSERT_EQ(groups.size(), 12u);
  EXPECT_EQ(groups[0], (LottoGroup{30, 1, 2, 3, 5, 6}));
  EXPECT_EQ(groups[5], (LottoGroup{30, 2, 3, 5, 6, 7}));
  EXPECT_EQ(groups[6], (LottoGroup{4, 1, 2, 3, 5, 6}));
  // The largest package the form allows.
  EXPECT_EQ(PackageCount(ComboPackage(NumberRun(1, 21), 3, NumberRun(22, 42))), 1768900u);
}

TEST(LottoGroupsTest, TooFewNumbersListNothingAndAStopEndsTheListing) {
  EXPECT_TRUE(Groups(FullWheelPackage({1, 2, 3, 4, 5})).empty());
  EXPECT_TRUE(Groups(ComboPackage({1}, 2, {2, 3, 4, 5})).empty());
  int handed = 0;
  // The third call returns false, so 3 of the 84 groups are handed over and the walk itself
  // reports false.
  EXPECT_FALSE(ForEachGroup(FullWheelPackage(NumberRun(1, 9)), [&](const LottoGroup&) { return ++handed < 3; }));
  EXPECT_EQ(handed, 3);
}

TEST(LottoGroupsTest, UsableNumbersAreTheRestAscending) {
  const std::vector<uint8_t> usable = UsableNumbers(NumberRun(1, 40), {49, 41});
  EXPECT_EQ(usable, (std::vector<uint8_t>{42, 43, 44, 45, 46, 47, 48}));
}

}  // namespace
