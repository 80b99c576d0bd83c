/*
 * Sums signed crossings of the polygon's edges around a pixel's centre; a sum other than zero
 * means inside.
 */
#include "features/sea/base/sea_polygon.h"

bool InsidePolygon(std::span<const SeaBasePoint> corners, int32_t px, int32_t py) {
  const double x = px + 0.5, y = py + 0.5;
  int winding = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const SeaBasePoint& a = corners[i];
    const SeaBasePoint& b = corners[(i + 1) % corners.size()];
    const double side = double(b.x - a.x) * (y - a.y) - (x - a.x) * double(b.y - a.y);
    // A centre exactly on the edge gives side 0 and counts no crossing.
    if (a.y <= y && b.y > y && side > 0) ++winding;
    if (a.y > y && b.y <= y && side < 0) --winding;
  }
  return winding != 0;
}
