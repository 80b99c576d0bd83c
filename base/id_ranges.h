// Closed ranges of 16-bit numbers: the form the game's lists of items and maps are written in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

struct IdRange {
  uint16_t first, last;
};

// Whether `id` lies in one of the ranges; numbers outside 0 .. 65535 lie in none.
inline bool InRanges(std::span<const IdRange> ranges, int32_t id) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}
