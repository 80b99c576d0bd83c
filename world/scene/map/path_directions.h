// The eight step directions shared by the path finders when they cut a path into straight runs:
// 0 up, then counter-clockwise through up-left, left, down-left, down, down-right, right and
// up-right (7).
#pragma once

#include <cstdint>

// The code of a step of one cell (dx, dy), rows and y growing downwards; a step that is none of
// the eight keeps `previous`.
constexpr int32_t StepDirection(int32_t dx, int32_t dy, int32_t previous) {
  constexpr int32_t kCodes[3][3] = {{1, 2, 3}, {0, -1, 4}, {7, 6, 5}};  // [dx + 1][dy + 1]
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return previous;
  const int32_t code = kCodes[dx + 1][dy + 1];
  return code < 0 ? previous : code;
}
