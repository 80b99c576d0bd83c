// Where a place of the world shows on the four regional world pictures of the small map: each
// region has an anchor for each of its maps, either the one point the whole map shows at or the
// corner its pixels are scaled from.
#pragma once

#include <cstdint>

struct SmallMapPoint {
  int32_t x = 0, y = 0;
  friend bool operator==(const SmallMapPoint&, const SmallMapPoint&) = default;
};

struct SmallMapRegion {
  const char* picture;
  int32_t width, height;
};

inline constexpr long double kSmallMapScale = 0.10625L;  // small-map pixels per map pixel

// Region 1 .. 4 of a map number, 0 for a map on no regional picture.
int32_t SmallMapRegionOf(int32_t map);
const SmallMapRegion& SmallMapRegionInfo(int32_t region);  // 1 .. 4
// The small-map point of a map position and its region; (0, 0) and region 0 when the map has
// no anchor.
SmallMapPoint MapToSmallMap(int32_t map, int32_t x, int32_t y, int32_t& region);
// Whether the small map shows a map at all.
bool IsOnSmallMap(int32_t map);
