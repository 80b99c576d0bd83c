#include "ui/directions.h"

namespace {

// The tangent of 22.5 degrees, to the five places the sectors were drawn with.
constexpr double kTan22 = 0.41421;

int32_t Sign(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

int32_t DirectionBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double dx = double(x1) - x2;
  const double dy = double(y2) - y1;  // positive when the first point is higher
  const int32_t s1 = Sign(kTan22 * dx - dy);
  const int32_t s2 = Sign(dx - kTan22 * dy);
  const int32_t s3 = Sign(dx + kTan22 * dy);
  const int32_t s4 = Sign(kTan22 * dx + dy);
  // Each later match replaces an earlier one, which settles the boundaries.
  int32_t direction = 0;
  if (s3 >= 0 && s2 < 0) direction = 0;
  if (s4 >= 0 && s3 < 0) direction = 1;
  if (s1 <= 0 && s4 < 0) direction = 2;
  if (s2 <= 0 && s1 > 0) direction = 3;
  if (s3 <= 0 && s2 > 0) direction = 4;
  if (s4 <= 0 && s3 > 0) direction = 5;
  if (s1 >= 0 && s4 > 0) direction = 6;
  if (s2 >= 0 && s1 < 0) direction = 7;
  return direction;
}

int32_t FacingBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return (DirectionBetween(x1, y1, x2, y2) + 4) % 8;
}

int32_t QuadrantOf(ScreenPoint a, ScreenPoint b) {
  if (a.x == b.x && a.y == b.y) return 0;
  if (b.x >= a.x) return b.y <= a.y ? 1 : 2;
  return b.y < a.y ? 4 : 3;
}
