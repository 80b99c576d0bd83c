// Runs of sprite numbers, the unit of the per-sprite drawing tables.
#pragma once

#include <cstdint>
#include <span>

struct SpriteRange {
  int32_t first, last;
};

inline bool InRanges(std::span<const SpriteRange> ranges, int32_t sprite) {
  for (const SpriteRange& r : ranges)
    if (sprite >= r.first && sprite <= r.last) return true;
  return false;
}
