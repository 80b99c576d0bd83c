/*
 * Plays one board by picking a target column from the resting balls, stepping toward it on one
 * timer and pushing the ball down on another. The target is chosen anew at each move and kept for
 * the pushes in between.
 */
#include "games/action/ball_computer.h"

#include "games/action/ball_board.h"

namespace {

constexpr int32_t kBallPush = 9;

// The target the ball of colour c at (y, x) suggests, or -1 when it suggests none.
int32_t TargetBeside(const BallBoard& board, int32_t y, int32_t x, uint8_t c) {
  // The order of preference is a gap between two balls of the colour, a free cell beside this one,
  // then its own column if nothing lies above.
  if (x >= 2 && board.HoldsColour(y, x - 2, c) && !board.Holds(y, x - 1)) return x - 1;
  if (x <= 5 && board.HoldsColour(y, x + 2, c) && !board.Holds(y, x + 1)) return x + 1;
  if (x >= 1 && !board.Holds(y, x - 1)) return x - 1;
  if (x <= 6 && !board.Holds(y, x + 1)) return x + 1;
  for (int32_t above = y - 1; above >= 0; --above) {
    if (board.Holds(above, x)) return -1;
  }
  return x;
}

}  // namespace

int32_t ChooseBallTarget(const BallBoard& board) {
  for (int32_t x = 0; x < kBallColumns; ++x) {
    for (int32_t y = kBallRows - 1; y >= 0; --y) {
      if (!board.HoldsColour(y, x, board.fallingColour)) continue;
      const int32_t target = TargetBeside(board, y, x, board.fallingColour);
      if (target >= 0) return target;
    }
  }
  for (int32_t y = kBallRows - 1; y >= 0; --y) {
    for (int32_t x = 0; x < kBallColumns; ++x) {
      if (!board.Holds(y, x)) return x;
    }
  }
  return board.column;
}

void ComputerStep(BallBoard& board, BallComputer& computer, uint32_t now) {
  if (now - computer.lastMove > computer.moveInterval) {
    const int32_t target = ChooseBallTarget(board);
    // The target is a column of the board, so a step toward it cannot leave the board.
    if (target > board.column && board.MoveAllowed(board.column + 1)) ++board.column;
    if (target < board.column && board.MoveAllowed(board.column - 1)) --board.column;
    computer.lastMove = now;
    computer.target = uint8_t(target);
  }
  if (now - computer.lastDrop > computer.dropInterval && computer.target == board.column) {
    board.offset += kBallPush;
    ++board.score;
    computer.lastDrop = now;
  }
}
