// The prize window's summary of a drawn period: the pools, and what the player's winning groups
// bring by prize class under the period's prize scheme.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/trade/lotto_listing.h"

struct PrizePools {
  int64_t total = 0;
  // First, second, third and fourth prize.
  std::array<int64_t, 4> pool{};
  std::array<uint32_t, 4> groups{};  // all players' winning groups
};

inline constexpr size_t kPrizePoolsSize = 56;

// None when the bytes are fewer than 56.
std::optional<PrizePools> ReadPrizePools(std::string_view bytes);

// `totals` are the player's prize counts of the kinds listed since the query; scheme one is the
// scheme of the announced prize-scheme period.
std::vector<std::string> PrizeSummaryLines(const PrizePools& pools, const PrizeCounts& totals,
                                           bool schemeOne);
