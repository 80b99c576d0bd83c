// The nine-row art lists of the practice and point-spending windows: their arrows move the first
// line shown by one, and a thumb on the track from 78 to 250 stands for it.
#pragma once

#include <cstdint>

inline constexpr int32_t kDrillShownRows = 9, kDrillThumbTop = 78, kDrillThumbBottom = 250;

// The first line shown after an arrow press (by -1 up, 1 down); a list that fits stays put.
int32_t DrillStep(int32_t first, int32_t count, int32_t by);
// The thumb's top for the first line shown; the track's top while the list fits.
int32_t DrillThumbTop(int32_t first, int32_t count);
// The first line shown for a dragged thumb's top; unchanged while the list fits.
int32_t DrillFirstOfThumb(int32_t first, int32_t thumbTop, int32_t count);
