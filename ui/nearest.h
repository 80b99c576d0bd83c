// The rounding the B-unit widgets use for thumb and path arithmetic: to the nearest integer,
// halves to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

inline int64_t NearestEven(double v) {
  return int64_t(std::nearbyint(v));
}
