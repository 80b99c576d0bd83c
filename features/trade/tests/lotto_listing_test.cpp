/*
 * Checks how message bytes about lottery purchases become list lines. The listing reader takes
 * records whose size depends on the kind, reports whether the promised ones were all there, and
 * leaves the remaining bytes, from which the prize counts are read. Those counts meet the prize
 * pools in the summary, where the pool divided by its winning groups is multiplied by the player's
 * groups. The helpers build the bodies low byte first, so a test sets just the values it checks.
 */
#include "features/trade/lotto_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/lotto_prize_summary.h"

namespace {

std::string ListingBytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += char(v);
  return bytes;
}

std::string ListingNumbers(int from, int count) {
  std::string bytes;
  for (int n = from; n < from + count; ++n) bytes += char(n);
  return bytes;
}

// Writes each pair as a four-byte count and leaves the rest zero: {6, 1} sets byte 24 to 1.
std::string ListingCounts(std::initializer_list<std::pair<size_t, uint32_t>> set) {
  std::string bytes(kPrizeCountsSize, '\0');
  for (auto [index, value] : set) {
    for (size_t b = 0; b < 4; ++b) bytes[4 * index + b] = char((value >> (8 * b)) & 0xFF);
  }
  return bytes;
}

std::string ListingLe(int64_t value, size_t width) {
  std::string bytes;
  for (size_t b = 0; b < width; ++b) bytes += char((uint64_t(value) >> (8 * b)) & 0xFF);
  return bytes;
}

// Total, then pool and winning groups of the first to fourth prize.
std::string ListingPools(int64_t total, std::array<int64_t, 4> pool,
                         std::array<uint32_t, 4> groups) {
  std::string bytes = ListingLe(total, 8);
  for (size_t c = 0; c < 4; ++c) bytes += ListingLe(pool[c], 8) + ListingLe(groups[c], 4);
  return bytes;
}

TEST(LottoListingTest, NumberLinesBreakAfterTheFirstLineAndKeepFullLinesCommas) {
  struct Case {
    int count;
    size_t first;
    std::vector<size_t> numbersPerLine;
  };
  // The first line takes the given number and later ones 8: 48 splits as 9 + 4 x 8 + 7. Eight
  // numbers with a first line of 8 fill it and open an empty second line.
  const Case cases[] = {{48, 9, {9, 8, 8, 8, 8, 7}}, {8, 8, {8, 0}}, {3, 9, {3}}, {0, 9, {}}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = NumberLines(ListingNumbers(1, c.count), c.first);
    ASSERT_EQ(lines.size(), c.numbersPerLine.size()) << c.count;
    for (size_t i = 0; i < lines.size(); ++i) {
      const bool last = i + 1 == lines.size();
      // Three bytes a number, "," after all but the last line's final one.
      EXPECT_EQ(lines[i].size(), 3 * c.numbersPerLine[i] - (last && c.numbersPerLine[i] ? 1 : 0))
          << c.count << " line " << i;
    }
  }
  EXPECT_EQ(NumberLines(ListingBytes({3, 15, 22}), 9), std::vector<std::string>{"03,15,22"});
}

TEST(LottoListingTest, EachKindListsItsRecordsAndTheirNumbersBeforeTheFirstZero) {
  const PurchaseListing own = ListPurchases(1, 1, ListingBytes({3, 15, 22, 31, 40, 49}));
  EXPECT_EQ(own.lines,
            (std::vector<std::string>{"您所购买的玩家选号共有1组_", "03,15,22,31,40,49"}));
  EXPECT_TRUE(own.complete);

  // The record takes 49 bytes however many numbers are used; the first zero ends them, so three
  // are listed.
  std::string wheel = ListingBytes({1, 2, 3}) + std::string(46, '\0');
  EXPECT_EQ(
      ListPurchases(3, 1, wheel).lines,
      (std::vector<std::string>{"您所购买的连碰包牌共有1组_", "第1组有3个数字：", "01,02,03"}));

  std::string smart = ListingBytes({30, 0, 0, 0, 0}) + ListingNumbers(1, 48);
  const PurchaseListing package = ListPurchases(4, 1, smart);
  ASSERT_EQ(package.lines.size(), 12u);
  EXPECT_EQ(package.lines[1], "第1组号码：");
  EXPECT_EQ(package.lines[2], "优先使用的号码数：1");
  EXPECT_EQ(package.lines[3], "30");
  EXPECT_EQ(package.lines[4], "其他可使用的号码数：48");
  EXPECT_EQ(package.lines[5], "01,02,03,04,05,06,07,08,09,");
  EXPECT_EQ(package.lines[10], "42,43,44,45,46,47,48");
  EXPECT_EQ(package.lines[11], "");

  // Two lead bytes, then two sets of 48 bytes each. The first lead byte is the 1 printed as the
  // numbers used, the 9 shows in no line, and 30 and 4 keep their entry order.
  std::string combination = ListingBytes({1, 9, 30, 4}) + std::string(46, '\0') +
                            ListingBytes({1, 2, 3}) + std::string(45, '\0');
  EXPECT_EQ(ListPurchases(5, 1, combination).lines,
            (std::vector<std::string>{"您所购买的组合包牌共有1组_", "第1组号码：",
                                      "第一组数字数:2个:", "第一组数字使用数:1", "30,04",
                                      "第二组数字数:3个:", "01,02,03", ""}));
}

TEST(LottoListingTest, ARecordTheBytesCannotHoldEndsTheListing) {
  const std::string two = ListingBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Three records of six are promised but 14 bytes hold two and a part, so two are kept and the
  // listing is marked incomplete.
  const PurchaseListing cut = ListPurchases(2, 3, two + ListingBytes({1, 2}));
  EXPECT_EQ(cut.records.size(), 2u);
  EXPECT_FALSE(cut.complete);
  EXPECT_EQ(cut.lines.back(), "07,08,09,10,11,12");
  EXPECT_TRUE(ListPurchases(6, 1, two).lines.empty());
  EXPECT_TRUE(ListPurchases(0, 1, two).lines.empty());
  // The prize counts record follows the last whole record.
  const std::string withCounts = two + ListingCounts({{6, 1}});  // the listing views these bytes
  const PurchaseListing whole = ListPurchases(1, 2, withCounts);
  EXPECT_TRUE(whole.complete);
  EXPECT_EQ(ReadPrizeCounts(whole.rest)[6], 1u);
}

TEST(LottoListingTest, PrizeCountLinesReadTheClassesInTheirOrder) {
  // The storage order is not the prize order: index 6 is the first prize, 7 the second, then 5, 4
  // and 3 are the third, fourth and ordinary.
  const PrizeCounts counts =
      ReadPrizeCounts(ListingCounts({{3, 5}, {4, 4}, {5, 3}, {6, 1}, {7, 2}}));
  EXPECT_EQ(PrizeCountLines(2, counts),
            (std::vector<std::string>{"您所购买的电脑选号中奖情形：", "头奖 x1", "二奖 x2",
                                      "三奖 x3", "四奖 x4", "普奖 x5"}));
  EXPECT_EQ(ReadPrizeCounts(ListingBytes({1, 0, 0})), PrizeCounts{});
}

TEST(LottoListingTest, TheDrawResultWritesPlainNumbers) {
  const auto lines = DrawResultLines(15, {3, 15, 22, 31, 40, 49, 7});
  EXPECT_EQ(lines[0], "乐透讯息:第15期乐透彩开奖结果");
  EXPECT_EQ(lines[1], "3,15,22,31,40,49,特别号:7");
}

TEST(LottoPrizeSummaryTest, TheSchemeDecidesThePrizesOfEachClass) {
  PrizeCounts won{};
  won[7] = 3;  // second prize, three groups
  // A group's share is 900 / 10 = 90, and three won make 270元 under either scheme.
  const PrizePools pools = *ReadPrizePools(ListingPools(0, {0, 900, 0, 0}, {0, 10, 0, 0}));
  const std::vector<std::string> one = PrizeSummaryLines(pools, won, true);
  const std::vector<std::string> expectOne = {
      "本期乐透总彩金分布:", "头奖:0元", "二奖:900元",          "三奖:0元",          "四奖:0元", "",
      "您各奖所中的数量：",  "二奖：",   "乾坤丹X12或小孩书包", "+乾坤丹X6 个270元", ""};
  EXPECT_EQ(one, expectOne);
  const std::vector<std::string> two = PrizeSummaryLines(pools, won, false);
  EXPECT_EQ(std::vector<std::string>(two.begin() + 7, two.end()),
            (std::vector<std::string>{"二奖：", "神威钻X6 个270元", ""}));
}

TEST(LottoPrizeSummaryTest, SharesAndTheOrdinaryPrize) {
  PrizeCounts won{};
  won[6] = 1;  // first prize in a class without winning groups
  won[5] = 2;
  won[4] = 1;
  won[3] = 4;
  // The first prize has no winning groups, so its share is 0 instead of a division by zero. The
  // third pays 300 / 3 x 2 = 200 and the fourth 50 / 2 = 25; the ordinary prize has no pool, and
  // four groups give 8000.
  const PrizePools pools = *ReadPrizePools(ListingPools(0, {1000, 0, 300, 50}, {0, 0, 3, 2}));
  const std::vector<std::string> lines = PrizeSummaryLines(pools, won, true);
  const std::vector<std::string> wins(lines.begin() + 7, lines.end());
  EXPECT_EQ(wins, (std::vector<std::string>{"头奖：", "易经洗髓丹,脱胎换骨丹X1 个", "0元", "",
                                            "三奖：", "替身娃娃X12 个", "200元", "", "四奖：",
                                            "25元", "", "普奖：", "8000元", ""}));
  const std::vector<std::string> scheme2 = PrizeSummaryLines(pools, won, false);
  EXPECT_EQ(scheme2[8], "晶化钻X1 个0元");
}

TEST(LottoPrizeSummaryTest, APositiveTotalListsThePoolsCarriedOver) {
  PrizeCounts won{};
  won[6] = 1;
  // The total needs more than 32 bits. A positive one switches to the carried-over form, which
  // leaves out the player's first-prize win.
  const PrizePools pools = *ReadPrizePools(ListingPools(5000000000, {1, 2, 3, 4}, {1, 1, 1, 1}));
  EXPECT_EQ(PrizeSummaryLines(pools, won, true),
            (std::vector<std::string>{"总奖金：5000000000", "上期累积奖金如下：", "头奖：共：1",
                                      "二奖：共：2", "三奖：共：3", "四奖：共：4"}));
  // The record is 8 + 4 x 12 = 56 bytes; one fewer gives no value.
  EXPECT_FALSE(ReadPrizePools(std::string(55, '\0')).has_value());
}

}  // namespace
