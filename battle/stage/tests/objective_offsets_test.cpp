/*
 * Starts a sprite at (100, 200), lets the kind and level shift it in place, and compares both
 * coordinates with the expected sums, including kind and level pairs that must leave the point
 * where it was.
 */
#include "battle/stage/objective_offsets.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectiveOffsetsTest, EachKindShiftsByItsLevel) {
  struct Case {
    int32_t kind, level, dx, dy;
  } const cases[] = {
      {44003, 1, 60, 20}, {41391, 5, 60, 20}, {44005, 2, 40, 50}, {41392, 3, 20, 50},
      {44007, 1, 20, 70}, {44007, 3, 50, 60}, {41393, 5, 80, 40},
      {44006, 0, 0, 0},  // level 0: where it is
      {44007, 6, 0, 0},   {44008, 1, 0, 0},   {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t x = 100, y = 200;
    ObjectiveSpriteOffset(c.kind, c.level, x, y);
    EXPECT_EQ(x, 100 + c.dx) << c.kind << " level " << c.level;
    EXPECT_EQ(y, 200 + c.dy) << c.kind << " level " << c.level;
  }
}

}  // namespace
