// Directions between two screen points (y grows downward).
#pragma once

#include <cstdint>

// The direction, 0 to 7, in which (x1, y1) lies as seen from (x2, y2): 0 up, 1 up-left, 2 left,
// 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right; each sector 45 degrees wide around its
// direction. A point on a boundary goes to the later sector of that order; equal points give 0.
int32_t DirectionBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The opposite: the direction from (x1, y1) towards (x2, y2).
int32_t FacingBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

struct ScreenPoint {
  int32_t x = 0, y = 0;
};
// Where b lies from a: 0 the same point; 1 right or level and above or level; 2 right or level
// and below; 3 left and below or level; 4 left and above.
int32_t QuadrantOf(ScreenPoint a, ScreenPoint b);
