#include "gfx/step_towards.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The coordinate, or the target's when it reached or passed it going from start.
int32_t Stop(int32_t value, int32_t start, int32_t target) {
  if (target >= start ? value >= target : value <= target) return target;
  return value;
}

}  // namespace

FlightPoint StepTowards(FlightPoint start, FlightPoint target, uint32_t elapsed, int32_t speed) {
  if (start == target) return target;
  const int64_t dx = int64_t(target.x) - start.x, dy = int64_t(target.y) - start.y;
  const double distance = std::sqrt(double(dx * dx + dy * dy));
  // The products in whole numbers, the division in floating point.
  // Long past the target a value may leave 32 bits; it is held at the edge (and then stopped).
  const auto along = [&](int32_t from, int64_t d) {
    const double v = std::trunc(from + double(int64_t(elapsed) * d * speed) / (2000 * distance));
    return int32_t(std::clamp(v, double(INT32_MIN + 1), double(INT32_MAX - 1)));
  };
  FlightPoint at{along(start.x, dx), along(start.y, dy)};
  if ((int64_t(at.x) + at.y) % 2 != 0) at.x += 1;
  return {Stop(at.x, start.x, target.x), Stop(at.y, start.y, target.y)};
}
