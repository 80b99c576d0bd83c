// The play area: the 640 x 480 part of the screen at (74, 4) that a hosted game fills. Games that
// draw pictures by source rectangle clip them to it; play-area coordinates are screen
// coordinates minus (74, 4).
#pragma once

#include <cstdint>

#include "platform/rect.h"

class Twb_MemSur;

inline constexpr int32_t kPlayAreaLeft = 74, kPlayAreaTop = 4;
inline constexpr int32_t kPlayAreaRight = 714, kPlayAreaBottom = 484;

// The part of `source` that shows inside the play area when the source's top-left pixel lands
// at (x, y). Moves x and y to where that part lands; an empty rectangle (x, y untouched) when
// nothing shows.
Rect ClipToPlayArea(int32_t& x, int32_t& y, const Rect& source);

// Draws the visible part of `source` of the picture at (x, y) into the frame picture, keyed on
// the picture's colour key unless `keyed` is false; nothing when it lies outside the play area
// or has no pixels.
void DrawInPlayArea(const Twb_MemSur& picture, const Rect& source, int32_t x, int32_t y,
                    bool keyed = true);
// The whole picture at (x, y), clipped to the play area, keyed unless `keyed` is false.
void DrawWholeInPlayArea(const Twb_MemSur& picture, int32_t x, int32_t y, bool keyed = true);
