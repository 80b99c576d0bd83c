// Closed ranges of map numbers: the tables of maps that share a rule (weather, day and night).
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

struct MapRange {
  uint16_t first, last;
};

inline bool InRanges(std::span<const MapRange> ranges, uint16_t map) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [map](const MapRange& r) { return map >= r.first && map <= r.last; });
}
