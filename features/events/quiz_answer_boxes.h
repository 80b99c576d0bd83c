// Where both quiz windows put their four answers: the boxes a click picks from and the rows the
// answer texts are written on, relative to the window.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<int32_t, 4> kQuizAnswerTextY = {150, 185, 220, 258};
inline constexpr int32_t kQuizBoxX = 38, kQuizBoxPictureY = 155, kQuizBoxStep = 35;

// The answer box (0 to 3) holding the screen point of a window at (left, top), the first hit;
// -1 none.
inline int32_t QuizAnswerBoxAt(int32_t left, int32_t top, int32_t x, int32_t y) {
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t boxTop = top + 150 + kQuizBoxStep * i;
    if (x >= left + kQuizBoxX && x < left + 550 && y >= boxTop && y < boxTop + 32) return i;
  }
  return -1;
}
