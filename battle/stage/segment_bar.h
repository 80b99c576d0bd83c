// A fighter's gauge as a bar of at most 35 pixels, copied from the battle's gauge pictures into
// the frame picture.
#pragma once

#include <cstdint>

// The bar's length is the value (at least 0) in units of the maximum / 35 (rounded, at least 1),
// at most 35. Styles 0 and 1: a strip 3 pixels high of the "Chip2" set at (x - 116, y - 18) and
// (x - 112, y - 18); any other style: the "Bar1" set's frame with a strip 6 pixels high and one
// pixel longer inside it.
void DrawSegmentBar(int32_t maximum, int32_t style, int32_t y, int32_t x, int32_t value);
