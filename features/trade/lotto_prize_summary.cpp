/*
 * Reads the pools of a drawn period and words them for the prize window. ReadPrizePools decodes
 * the fixed 56-byte record, and PrizeSummaryLines then picks one of two texts by whether the total
 * is above 0: the carried-over pools alone, or the pools followed by the player's own winnings. In
 * the second text each class won goes through PrizeShare for the money and PrizeClassLines for the
 * wording.
 */
#include "features/trade/lotto_prize_summary.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr int32_t kOrdinaryPrizeMoney = 2000;
// The prize counts index of the first, second, third and fourth prize.
constexpr size_t kPrizeClassCount[4] = {6, 7, 5, 4};
constexpr size_t kOrdinaryCountIndex = 3;

std::string PrizeDecimal(int64_t value) {
  // The longest int64_t takes 20 characters with its sign, plus the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  return text;
}

// Does no bounds check of its own; ReadPrizePools tests the size before calling it.
int64_t ReadPoolLittle(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t b = 0; b < width; ++b) value |= uint64_t(uint8_t(bytes[at + b])) << (8 * b);
  return int64_t(value);
}

// Pool div groups, times the player's groups; wraps rather than overflowing.
int64_t PrizeShare(int64_t pool, uint32_t groups, uint32_t won) {
  if (groups == 0) return 0;
  // The division comes first and drops the remainder: a pool of 1000 over 3 groups with 2 won
  // gives 333 * 2 = 666.
  return int64_t(uint64_t(pool / int64_t(groups)) * uint64_t(won));
}

// `m` is the number of the player's winning groups in the class and multiplies the item counts:
// with m = 3, second prize under scheme one lists 12 or 6 pills. Class 3 brings money only,
// whatever the scheme.
void PrizeClassLines(size_t cls, int64_t m, int64_t share, bool schemeOne,
                     std::vector<std::string>& out) {
  const std::string money = PrizeDecimal(share) + "元";
  switch (cls) {
    case 0:
      out.emplace_back("头奖：");
      if (schemeOne) {
        out.push_back("易经洗髓丹,脱胎换骨丹X" + PrizeDecimal(m) + " 个");
        out.push_back(money);
      } else {
        out.push_back("晶化钻X" + PrizeDecimal(m) + " 个" + money);
      }
      break;
    case 1:
      out.emplace_back("二奖：");
      if (schemeOne) {
        out.push_back("乾坤丹X" + PrizeDecimal(4 * m) + "或小孩书包");
        out.push_back("+乾坤丹X" + PrizeDecimal(2 * m) + " 个" + money);
      } else {
        out.push_back("神威钻X" + PrizeDecimal(2 * m) + " 个" + money);
      }
      break;
    case 2:
      out.emplace_back("三奖：");
      if (schemeOne) {
        out.push_back("替身娃娃X" + PrizeDecimal(6 * m) + " 个");
        out.push_back(money);
      } else {
        out.push_back("替身娃娃X" + PrizeDecimal(3 * m) + " 个" + money);
      }
      break;
    default:
      out.emplace_back("四奖：");
      out.push_back(money);
      break;
  }
  // Every class ends with a blank line that parts it from the next.
  out.emplace_back();
}

}  // namespace

std::optional<PrizePools> ReadPrizePools(std::string_view bytes) {
  if (bytes.size() < kPrizePoolsSize) return std::nullopt;
  PrizePools pools;
  pools.total = ReadPoolLittle(bytes, 0, 8);
  for (size_t c = 0; c < 4; ++c) {
    // Each class takes 12 bytes after the 8-byte total, 8 for the pool and 4 for the groups. Class
    // 2 has its pool at 32 and its groups at 40, and class 3 ends at 56.
    pools.pool[c] = ReadPoolLittle(bytes, 8 + 12 * c, 8);
    pools.groups[c] = uint32_t(ReadPoolLittle(bytes, 16 + 12 * c, 4));
  }
  return pools;
}

std::vector<std::string> PrizeSummaryLines(const PrizePools& pools, const PrizeCounts& totals,
                                           bool schemeOne) {
  static constexpr const char* kClassNames[4] = {"头奖", "二奖", "三奖", "四奖"};
  std::vector<std::string> lines;
  if (pools.total > 0) {
    lines.push_back("总奖金：" + PrizeDecimal(pools.total));
    lines.emplace_back("上期累积奖金如下：");
    for (size_t c = 0; c < 4; ++c)
      lines.push_back(std::string(kClassNames[c]) + "：共：" + PrizeDecimal(pools.pool[c]));
    return lines;
  }
  lines.emplace_back("本期乐透总彩金分布:");
  for (size_t c = 0; c < 4; ++c)
    lines.push_back(std::string(kClassNames[c]) + ":" + PrizeDecimal(pools.pool[c]) + "元");
  lines.emplace_back();
  lines.emplace_back("您各奖所中的数量：");
  for (size_t c = 0; c < 4; ++c) {
    // Goes through the index table because `totals` is not in the order of `pools`.
    const uint32_t won = totals[kPrizeClassCount[c]];
    if (won == 0) continue;
    PrizeClassLines(c, won, PrizeShare(pools.pool[c], pools.groups[c], won), schemeOne, lines);
  }
  if (const uint32_t won = totals[kOrdinaryCountIndex]; won != 0) {
    lines.emplace_back("普奖：");
    // Widened before multiplying, since 2,000,000 groups would already make 4,000,000,000, beyond
    // int32_t.
    lines.push_back(PrizeDecimal(int64_t(won) * kOrdinaryPrizeMoney) + "元");
    lines.emplace_back();
  }
  return lines;
}
