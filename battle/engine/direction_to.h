// The direction a fighter holds when turned from one point toward another.
#pragma once

#include <cstdint>

// The step direction (0 down .. 7 down-left) of the vector from (x2, y2), the point turned to,
// toward (x1, y1), the fighter; `current` for equal points.
uint8_t DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t current);
