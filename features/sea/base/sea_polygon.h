// Point tests against the sea base's fixed polygons (gate regions, the central mark), filled by
// the winding rule and sampled at the pixel's centre.
#pragma once

#include <cstdint>
#include <span>

struct SeaBasePoint {
  int32_t x, y;
};

bool InsidePolygon(std::span<const SeaBasePoint> corners, int32_t px, int32_t py);
