// The war heroes' effect animation ("twelve_5".."twelve_7"): 42 frames of 194 x 410 side by side,
// 0..11 in the first picture, 12..21 in the second, 22..41 in the third.
#pragma once

#include <cstdint>

class BattleCanvas;
class TLUMEK;

inline constexpr int32_t kWarPictureFrames = 42;

// One frame over the cell whose corner is (x, y): colour-keyed, 50 pixels left of and 380 above
// it. A frame outside 0..41, or one whose picture is not loaded, draws nothing.
void DrawWarPictureFrame(const TLUMEK& stage, BattleCanvas& canvas, int32_t frame, int32_t x,
                         int32_t y);
