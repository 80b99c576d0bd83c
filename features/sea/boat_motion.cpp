/*
 * Moves one coordinate by a step and tests a ship's bow and position against the block map.
 */
#include "features/sea/boat_motion.h"

#include <cmath>

#include "features/sea/boat_types.h"
#include "world/scene/events/rusk_draw.h"

int32_t StepCoordinate(int32_t pos, int32_t course) {
  // From 100 on course 50 the sum is 106.295, which rounds to 106.
  const float sum = float(double(pos) + double(course) * 0.1259);
  return int32_t(std::nearbyint(sum));
}

bool BoatAgainstLand(uint8_t type, uint8_t direction, int32_t x, int32_t y) {
  if (!GroundDrawer) return false;
  int32_t dx = 0, dy = 0;
  BowOffset(type, direction, dx, dy);
  const int32_t bowX = x + dx, bowY = y + dy;
  if (bowX < 0 || bowY < 0 || bowX >= kSeaWidth || bowY >= kSeaHeight) return false;
  return GroundDrawer->IsBlockedAt(bowX, bowY) || GroundDrawer->IsBlockedAt(x, y);
}
