#include "games/host/play_area.h"

#include <gtest/gtest.h>

namespace {

struct ClipCase {
  Rect source;
  int32_t x, y;
  Rect expected;
  int32_t expectedX, expectedY;
};

TEST(ClipToPlayAreaTest, KeepsOnlyWhatShowsInsideThePlayArea) {
  const ClipCase cases[] = {
      // Crossing the left edge: the source loses its first 34 columns.
      {{0, 0, 100, 50}, 40, 0, {34, 4, 100, 50}, 74, 4},
      // Crossing the right edge: narrowed to end at x 714.
      {{0, 0, 100, 50}, 660, 100, {0, 0, 54, 50}, 660, 100},
      // Wholly left of the play area: empty, the position kept.
      {{0, 0, 100, 50}, -30, 100, {0, 0, 0, 0}, -30, 100},
      // Below the play area.
      {{0, 0, 10, 10}, 100, 484, {0, 0, 0, 0}, 100, 484},
      // A cell of a strip, wholly inside.
      {{48, 0, 96, 48}, 100, 100, {48, 0, 96, 48}, 100, 100},
      // A cell cut at the bottom edge keeps its left.
      {{48, 10, 96, 58}, 300, 460, {48, 10, 96, 34}, 300, 460},
  };
  for (const ClipCase& c : cases) {
    int32_t x = c.x, y = c.y;
    const Rect r = ClipToPlayArea(x, y, c.source);
    EXPECT_EQ(r.left, c.expected.left) << c.x << "," << c.y;
    EXPECT_EQ(r.top, c.expected.top) << c.x << "," << c.y;
    EXPECT_EQ(r.right, c.expected.right) << c.x << "," << c.y;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.x << "," << c.y;
    EXPECT_EQ(x, c.expectedX);
    EXPECT_EQ(y, c.expectedY);
  }
}

}  // namespace
