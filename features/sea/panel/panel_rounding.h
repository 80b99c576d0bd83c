// Rounding of the sailing power: a ratio rounded to the nearest whole number, halves to even.
#pragma once

#include <cstdint>

// numerator / denominator (denominator > 0) rounded half to even, in whole numbers so that
// 27.5 becomes 28 and 26.5 becomes 26 exactly.
inline int32_t RoundHalfEven(int64_t numerator, int64_t denominator) {
  const bool negative = numerator < 0;
  const int64_t magnitude = negative ? -numerator : numerator;
  int64_t quotient = magnitude / denominator;
  const int64_t twice = (magnitude % denominator) * 2;
  if (twice > denominator || (twice == denominator && quotient % 2 == 1)) ++quotient;
  return int32_t(negative ? -quotient : quotient);
}
