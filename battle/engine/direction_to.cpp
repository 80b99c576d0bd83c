/*
 * Picks a direction by the slope |dy| / |dx|: a diagonal strictly between 0.25 and 2, otherwise
 * the dominant axis.
 */
#include "battle/engine/direction_to.h"

#include <cstdlib>

uint8_t DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t current) {
  const int32_t dx = x1 - x2, dy = y1 - y2;
  // The 0.001 avoids dividing by zero when dx is 0.
  const double r = std::abs(dy) / (std::abs(dx) + 0.001);
  if (r > 0.25 && r < 2) {
    if (dx < 0) return dy > 0 ? 7 : 5;
    return dy > 0 ? 1 : 3;
  }
  if (r <= 0.25) {
    if (dx > 0) return 2;
    if (dx < 0) return 6;
  }
  if (dy > 0) return 0;
  if (dy < 0) return 4;
  return current;
}
