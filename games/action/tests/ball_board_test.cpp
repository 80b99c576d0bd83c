// The falling-ball board's rules: which groups are removed and what they score, the balls
// closing the gaps, the grey rows pushed into the other board, the chain scan and the move test.
#include "games/action/ball_board.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Ball {
  int32_t row, col;
  uint8_t colour;
};

// Adds balls without clearing the board first, so a second call extends the position left by a
// search. It gives every ball look 2, which lets a test tell its own balls from cells that the
// board code has rewritten with another look.
void Put(BallBoard& board, const std::vector<Ball>& balls) {
  for (const Ball& b : balls) {
    BallCell& cell = board.At(b.row, b.col);
    cell.occupied = true;
    cell.colour = b.colour;
    cell.look = 2;
  }
}

int32_t Occupied(const BallBoard& board) {
  int32_t n = 0;
  for (const auto& row : board.cells)
    for (const BallCell& cell : row) n += cell.occupied;
  return n;
}

// Each case searches once from a given ball on a fresh pair of boards. The score follows the
// number of queued entries rather than the balls removed: four balls in a line queue four and give
// 300, while the square's four balls queue five and give 500. Neither size is enough to raise the
// other board, so that one must stay empty.
TEST(BallBoardTest, GroupsOfFourOrMoreAreRemovedAndScore) {
  const struct {
    const char* name;
    std::vector<Ball> balls;
    Ball from;
    bool removed;
    int32_t score, left;
  } cases[] = {
      {"three in a row", {{14, 0, 1}, {14, 1, 1}, {14, 2, 1}}, {14, 2, 1}, false, 0, 3},
      {"four in a row", {{14, 0, 1}, {14, 1, 1}, {14, 2, 1}, {14, 3, 1}}, {14, 3, 1}, true, 300, 0},
      // One corner of the square is queued from two sides: it counts five.
      {"square of four", {{13, 0, 2}, {13, 1, 2}, {14, 0, 2}, {14, 1, 2}}, {14, 0, 2}, true, 500,
       0},
      {"grey never joins", {{14, 0, kBallGrey}, {14, 1, kBallGrey}, {14, 2, kBallGrey},
                            {14, 3, kBallGrey}}, {14, 0, kBallGrey}, false, 0, 4},
      // Row 0 is never reached from below.
      {"row 0 from below", {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}}, {3, 0, 3}, false, 0, 4},
      {"another colour breaks", {{14, 0, 1}, {14, 1, 1}, {14, 2, 4}, {14, 3, 1}}, {14, 0, 1},
       false, 0, 4},
      {"a column searched from its top", {{11, 6, 4}, {12, 6, 4}, {13, 6, 4}, {14, 6, 4}},
       {11, 6, 4}, true, 300, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BallBoard board, other;
    Put(board, c.balls);
    BallSound sound;
    EXPECT_EQ(SearchBallGroup(board, other, c.from.row, c.from.col, sound, 0), c.removed);
    EXPECT_EQ(board.score, c.score);
    EXPECT_EQ(Occupied(board), c.left);
    EXPECT_EQ(Occupied(other), 0);
    EXPECT_EQ(sound.name, c.removed ? "sg16" : "");
  }
}

// In column 1 the group takes only row 14, so colour 5 drops from row 13 to 14 and colour 6 from
// row 12 to 13.
TEST(BallBoardTest, BallsAboveARemovedGroupFallAndKeepTheirOrder) {
  BallBoard board, other;
  Put(board, {{14, 0, 1}, {14, 1, 1}, {14, 2, 1}, {14, 3, 1}, {13, 1, 5}, {12, 1, 6}});
  board.At(12, 1).look = 3;
  BallSound sound;
  ASSERT_TRUE(SearchBallGroup(board, other, 14, 0, sound, 0));
  EXPECT_TRUE(board.HoldsColour(14, 1, 5));
  EXPECT_TRUE(board.HoldsColour(13, 1, 6));
  EXPECT_EQ(board.At(13, 1).look, 3) << "a fallen ball keeps its look";
  EXPECT_FALSE(board.Holds(12, 1));
  // This cell held look 3 before the search, so reading 2 shows that the fall reset the vacated
  // cell as well as moving the ball.
  EXPECT_EQ(board.At(12, 1).look, 2);
  // Four bursts at the removed balls' places, shifted up and left.
  EXPECT_EQ(board.burstIndex, 4);
  // The search began at row 14, column 0, so the first burst belongs to that cell; in column 0 the
  // x position has no column part, leaving just the shift of 58.
  EXPECT_EQ(board.bursts[0].x, board.left - 58);
  EXPECT_EQ(board.bursts[0].y, board.top + 14 * kBallCell - 76);
}

// Rows 10 to 13 go, and rows 1 to 9 were already empty. The ball from row 0 must therefore drop 13
// rows to rest on the ball in row 14; moving it down by the four removed cells would leave it
// hanging in row 4.
TEST(BallBoardTest, AColumnClosesOverItsWholeHeightKeepingTheBallsBelowTheGroup) {
  BallBoard board, other;
  Put(board, {{14, 1, 5}, {13, 1, 2}, {12, 1, 2}, {11, 1, 2}, {10, 1, 2}, {0, 1, 6}});
  BallSound sound;
  ASSERT_TRUE(SearchBallGroup(board, other, 10, 1, sound, 0));
  EXPECT_TRUE(board.HoldsColour(14, 1, 5));
  EXPECT_TRUE(board.HoldsColour(13, 1, 6)) << "the ball of row 0 fell too";
  EXPECT_EQ(Occupied(board), 2);
}

// The second search starts at the new fourth ball and has to walk back over the three cells the
// first one visited. A visited mark left behind on any of them would cut the group short of four.
TEST(BallBoardTest, ASearchLeavesNoCellMarkedSoAGroupOfThreeCompletesLater) {
  BallBoard board, other;
  Put(board, {{14, 0, 3}, {14, 1, 3}, {14, 2, 3}});
  BallSound sound;
  EXPECT_FALSE(SearchBallGroup(board, other, 14, 0, sound, 0));
  Put(board, {{14, 3, 3}});
  EXPECT_TRUE(SearchBallGroup(board, other, 14, 3, sound, 0));
  EXPECT_EQ(Occupied(board), 0);
}

// The group is the whole bottom row plus one ball above its last column. In the other board the
// ball of column 0 climbs from row 14 to 12, while the one in column 5 climbs only to 13.
TEST(BallBoardTest, AGroupOfNineRaisesTheOtherBoardOnceAndItsFirstColumnTwice) {
  BallBoard board, other;
  std::vector<Ball> nine;
  for (int32_t col = 0; col < 8; ++col) nine.push_back({14, col, 7});
  nine.push_back({13, 7, 7});
  Put(board, nine);
  Put(other, {{14, 0, 3}, {14, 5, 4}});
  BallSound sound;
  ASSERT_TRUE(SearchBallGroup(board, other, 14, 0, sound, 0));
  EXPECT_EQ(sound.name, "390903b");
  EXPECT_EQ(sound.repeat, 2);
  EXPECT_EQ(board.score, 13) << "nine times 1.5, truncated";
  EXPECT_TRUE(other.HoldsColour(12, 0, 3)) << "column 0 rose twice";
  EXPECT_TRUE(other.HoldsColour(13, 0, kBallGrey));
  EXPECT_TRUE(other.HoldsColour(13, 5, 4)) << "the other columns rose once";
  for (int32_t col = 0; col < 8; ++col) {
    EXPECT_TRUE(other.HoldsColour(14, col, kBallGrey)) << col;
    // The two balls placed in this row had look 2, so look 1 here belongs to the grey row that
    // replaced them.
    EXPECT_EQ(other.At(14, col).look, 1);
  }
  EXPECT_FALSE(other.Holds(12, 1));
}

// Rows start at 1 because a search coming from below does not enter row 0. One colour everywhere
// else makes a group larger than the queue can hold.
TEST(BallBoardTest, AGroupTooBigForTheQueueStopsGrowingWithoutOverrunningIt) {
  BallBoard board, other;
  std::vector<Ball> all;
  for (int32_t row = 1; row < kBallRows; ++row)
    for (int32_t col = 0; col < kBallColumns; ++col) all.push_back({row, col, 2});
  Put(board, all);
  BallSound sound;
  EXPECT_TRUE(SearchBallGroup(board, other, 14, 0, sound, 0));
  EXPECT_TRUE(board.queueFull);
  // The tail stops on the last valid index, so even a full queue leaves it pointing inside the
  // array.
  EXPECT_EQ(board.tail, kBallQueueSize - 1);
  EXPECT_EQ(board.burstIndex, kBallBursts - 1) << "later bursts reuse the last one";
  EXPECT_GT(Occupied(other), 0);
}

TEST(BallBoardTest, TheChainScanStopsAtTheFirstRemovalAndElseReportsNone) {
  BallBoard board, other;
  Put(board, {{14, 2, 3}, {14, 3, 3}, {14, 4, 3}, {14, 5, 3}, {14, 0, kBallGrey}});
  BallSound sound;
  EXPECT_TRUE(ScanBallChains(board, other, sound, 0));
  // Only the grey ball is left after the first scan, and grey forms no group, so a caller that
  // repeats the scan until it returns false comes to an end.
  EXPECT_FALSE(ScanBallChains(board, other, sound, 0));
  EXPECT_EQ(Occupied(board), 1);
}

// Rows are 25 pixels high, so an offset of 225 puts the falling ball exactly in row 9, resting on
// the ball in row 10. One pixel more would overlap that ball from the side, and the move is
// refused. Column 3 is empty and stays open at each offset.
TEST(BallBoardTest, AMoveIsRefusedIntoAColumnWhoseBallLiesAboveTheFallingBall) {
  BallBoard board;
  Put(board, {{10, 4, 1}});  // top of row 9 is 225
  const struct {
    int32_t offset;
    bool allowed;
  } cases[] = {{0, true}, {225, true}, {226, false}, {350, false}};
  for (const auto& c : cases) {
    board.offset = c.offset;
    EXPECT_EQ(board.MoveAllowed(4), c.allowed) << c.offset;
    EXPECT_TRUE(board.MoveAllowed(3));
  }
  // The landing row is the one just above the highest ball of the current column: 9 over a ball in
  // row 10, 14 in an empty column, and 0 once a ball lies in row 1.
  board.column = 4;
  EXPECT_EQ(board.LandingRow(), 9);
  board.column = 0;
  EXPECT_EQ(board.LandingRow(), 14);
  Put(board, {{1, 0, 2}});
  EXPECT_EQ(board.LandingRow(), 0);
}

}  // namespace
