/*
 * Tests whether a new stone completes five, by sliding a window of five along each line through
 * it; it reads only the board handed in and keeps no state.
 */
#include "games/board/gobang_five.h"

#include <algorithm>

namespace {

constexpr int32_t kGoBangLineLength = 9;

// Column and row steps of the four lines, each centred on the new stone at index 4.
constexpr std::array<GoBangPoint, 4> kGoBangLineSteps{{{0, 1}, {-1, 1}, {1, 0}, {1, 1}}};

bool GoBangOnBoard(const GoBangPoint& p) {
  return p.column >= 0 && p.column < kGoBangSize && p.row >= 0 && p.row < kGoBangSize;
}

}  // namespace

// The new stone must already be in stones, because its own point is tested like the others.
GoBangFive CheckFive(const GoBangStones& stones, int32_t column, int32_t row, uint8_t colour) {
  GoBangFive result;
  for (uint8_t direction = 0; direction < kGoBangLineSteps.size(); ++direction) {
    const GoBangPoint step = kGoBangLineSteps[direction];
    std::array<GoBangPoint, kGoBangLineLength> line{};
    for (int32_t j = 0; j < kGoBangLineLength; ++j) {
      line[j] = {column + step.column * (j - 4), row + step.row * (j - 4)};
    }
    // Starts 0 to 4 are all the windows that contain index 4, the new stone.
    for (int32_t start = 0; start + 5 <= kGoBangLineLength; ++start) {
      bool wins = true;
      for (int32_t i = start; i < start + 5 && wins; ++i) {
        // The board test comes first, since near an edge the line holds indices outside the
        // arrays.
        wins = GoBangOnBoard(line[i]) && stones[line[i].column][line[i].row] == colour;
      }
      if (!wins) continue;
      result.found = true;
      result.direction = direction;
      std::copy_n(line.begin() + start, result.stones.size(), result.stones.begin());
      return result;
    }
  }
  return result;
}
