/*
 * Fills an empty board from a list of stones, calls CheckFive for the last one placed, and
 * compares the line it reports. The search runs through the new stone only and returns a direction
 * with the five stones in order. The cases pin which line is chosen when several fit, and that a
 * line cannot wrap from one column into the next.
 */
#include "games/board/gobang_five.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Directions are 0 vertical, 1 rising, 2 horizontal and 3 falling. The first stone has the lowest
// row, or the lowest column in a horizontal line.
struct FiveCase {
  const char* what;
  std::initializer_list<GoBangPoint> stones;  // colour 1; the last is the new stone
  bool found;
  uint8_t direction;
  GoBangPoint firstOfFive;
};

TEST(GoBangFiveTest, FindsTheFirstWindowThroughTheNewStone) {
  const FiveCase cases[] = {
      {"horizontal five", {{6, 9}, {7, 9}, {8, 9}, {9, 9}, {10, 9}}, true, 2, {6, 9}},
      {"four only", {{7, 9}, {8, 9}, {9, 9}, {10, 9}}, false, 0, {}},
      {"six: the lowest window",
       {{5, 9}, {6, 9}, {7, 9}, {9, 9}, {10, 9}, {8, 9}},
       true,
       2,
       {5, 9}},
      {"vertical on the left edge",
       {{0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, 18}},
       true,
       0,
       {0, 14}},
      {"rising to the corner", {{4, 14}, {3, 15}, {2, 16}, {1, 17}, {0, 18}}, true, 1, {4, 14}},
      {"falling from the corner", {{4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}, true, 3, {0, 0}},
      // Points past a row's end are not the next column's first points.
      {"off the top is not the column before",
       {{4, 18}, {5, 0}, {5, 1}, {5, 2}, {5, 3}},
       false,
       0,
       {}},
      {"off the bottom is not the column after",
       {{6, 0}, {5, 18}, {5, 17}, {5, 16}, {5, 15}},
       false,
       0,
       {}},
      {"gap breaks the line", {{5, 5}, {6, 5}, {8, 5}, {9, 5}, {7, 4}}, false, 0, {}},
      {"vertical beats horizontal",
       {{9, 5}, {9, 6}, {9, 7}, {9, 8}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}},
       true,
       0,
       {9, 5}},
  };
  for (const FiveCase& c : cases) {
    GoBangStones stones{};
    GoBangPoint last{};
    for (const GoBangPoint& p : c.stones) {
      stones[p.column][p.row] = 1;
      last = p;
    }
    const GoBangFive five = CheckFive(stones, last.column, last.row, 1);
    EXPECT_EQ(five.found, c.found) << c.what;
    // A miss has no direction or stones worth comparing.
    if (!c.found || !five.found) continue;
    EXPECT_EQ(five.direction, c.direction) << c.what;
    EXPECT_EQ(five.stones[0].column, c.firstOfFive.column) << c.what;
    EXPECT_EQ(five.stones[0].row, c.firstOfFive.row) << c.what;
    // The same stones must not count for colour 2.
    EXPECT_EQ(CheckFive(stones, last.column, last.row, 2).found, false) << c.what;
  }
}

}  // namespace
