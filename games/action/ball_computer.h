// The computer player of the falling-ball puzzle: it steers the right board's ball one column at
// a time toward a place beside a ball of its colour (or the lowest free cell) and pushes it down
// once it stands over that column.
#pragma once

#include <cstdint>

struct BallBoard;

struct BallComputer {
  uint32_t lastMove = 0, lastDrop = 0;
  uint16_t moveInterval = 500, dropInterval = 100;
  uint8_t target = 0;
};

// The column the computer aims the board's falling ball at.
int32_t ChooseBallTarget(const BallBoard& board);
// One tick of the computer on its board while the game is being played.
void ComputerStep(BallBoard& board, BallComputer& computer, uint32_t now);
