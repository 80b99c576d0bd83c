// The falling-ball computer: its choice of column, its one-column steps at the move interval
// and its pushes over the chosen column.
#include "games/action/ball_computer.h"

#include <gtest/gtest.h>

#include "games/action/ball_board.h"

namespace {

void PutBall(BallBoard& board, int32_t row, int32_t col, uint8_t colour) {
  board.At(row, col).occupied = true;
  board.At(row, col).colour = colour;
}

TEST(BallComputerTest, OnAnEmptyBoardItWalksToColumnZeroAndPushesThere) {
  BallBoard board;
  board.column = 3;
  BallComputer computer;
  uint32_t now = 1000;
  computer.lastMove = computer.lastDrop = now;
  int32_t steps = 0;
  while (board.column != 0 && steps < 10) {
    now += 501;
    ComputerStep(board, computer, now);
    ++steps;
  }
  EXPECT_EQ(steps, 3) << "one column per move interval";
  EXPECT_EQ(board.offset, 9) << "the arriving step pushes once";
  EXPECT_EQ(board.score, 1);
  now += 100;
  ComputerStep(board, computer, now);
  EXPECT_EQ(board.offset, 9) << "not before 100 ms";
  now += 1;
  ComputerStep(board, computer, now);
  EXPECT_EQ(board.offset, 18);
  EXPECT_EQ(board.score, 2);
}

TEST(BallComputerTest, ItChoosesAColumnBesideABallOfItsColour) {
  const struct {
    const char* name;
    int32_t ballCol, otherCol;
    uint8_t otherColour;
    int32_t target;
  } cases[] = {
      {"between two free cells: the left neighbour", 4, -1, 0, 3},
      {"the gap between two of its colour", 2, 4, 5, 3},
      {"left edge: the right neighbour", 0, -1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BallBoard board;
    board.fallingColour = 5;
    PutBall(board, 14, c.ballCol, 5);
    if (c.otherCol >= 0) PutBall(board, 14, c.otherCol, c.otherColour);
    EXPECT_EQ(ChooseBallTarget(board), c.target);
  }
  // A ball of its colour walled in on both sides, with a ball on top: the lowest free cell.
  BallBoard walled;
  walled.fallingColour = 5;
  for (int32_t col = 0; col < 3; ++col) PutBall(walled, 14, col, col == 1 ? 5 : 2);
  PutBall(walled, 13, 1, 2);
  EXPECT_EQ(ChooseBallTarget(walled), 3);
  // No colour match: the lowest free cell, leftmost.
  BallBoard other;
  other.fallingColour = 6;
  PutBall(other, 14, 0, 1);
  EXPECT_EQ(ChooseBallTarget(other), 1);
}

}  // namespace
