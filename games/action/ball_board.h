// The rules of one falling-ball board: 15 rows by 8 columns of 25-pixel cells, the ball falling
// into it, the group search that removes four or more touching balls of a colour and the rows
// of grey balls pushed up from below.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t kBallRows = 15, kBallColumns = 8, kBallCell = 25;
inline constexpr int32_t kBallFloor = 350;  // the falling offset of row 14
inline constexpr uint8_t kBallGrey = 10;
inline constexpr int32_t kBallQueueSize = 120, kBallBursts = 20;

struct BallCell {
  uint8_t colour = 1;
  uint8_t look = 2;  // 1 fresh, 2 settled, 3 grouped
  bool occupied = false;
  bool searched = false;  // only while a group search runs
  uint8_t frame = 1;      // a grouped ball's blinking cell, 1 or 2
  uint32_t frameTime = 0;
};

struct BallBurst {
  uint8_t colour = 1;  // 1-4
  int32_t x = 0, y = 0;
  uint32_t frameTime = 0;
  uint8_t frame = 1;  // 1-6
  bool active = true;
};

// What the board asks to be played: a name and how many ticks it is played on.
struct BallSound {
  std::string name;
  int8_t repeat = 0;
  void Set(const char* sound, int8_t times) {
    name = sound;
    repeat = times;
  }
};

struct BallBoard {
  // 1 falling, 2 clearing, 3 needs a new ball
  enum State : uint8_t { kFalling = 1, kClearing = 2, kNeedsBall = 3 };

  std::array<std::array<BallCell, kBallColumns>, kBallRows> cells{};
  int32_t left = 0, top = 0;  // screen point of cell (0, 0)
  std::array<BallBurst, kBallBursts> bursts{};
  int32_t burstIndex = 0;
  // The falling and the next ball.
  uint8_t fallingColour = 1, nextColour = 1;
  bool fallingShown = false, nextShown = false;
  int32_t column = 3, offset = 0;  // the falling ball's column and its y below the board's top
  uint16_t fallInterval = 150;
  uint8_t fallStep = 1;
  uint32_t lastFall = 0;
  uint8_t state = kFalling;
  uint32_t clearStart = 0;
  int32_t score = 0;
  std::array<std::array<uint8_t, 2>, kBallQueueSize> queue{};  // (row, column)
  int32_t head = 0, tail = 0, toExpand = 0;
  bool queueFull = false;  // this search's queue ran full (logged once)
  std::array<uint8_t, kBallColumns> columnMarks{};

  BallCell& At(int32_t row, int32_t col) { return cells[size_t(row)][size_t(col)]; }
  const BallCell& At(int32_t row, int32_t col) const { return cells[size_t(row)][size_t(col)]; }
  bool Holds(int32_t row, int32_t col) const { return At(row, col).occupied; }
  bool HoldsColour(int32_t row, int32_t col, uint8_t colour) const {
    return Holds(row, col) && At(row, col).colour == colour;
  }
  // Refused when a ball of column t lies in a row whose top is above the falling ball's offset.
  bool MoveAllowed(int32_t t) const;
  // The row the falling ball of its column comes to rest in (14 in an empty column).
  int32_t LandingRow() const;
  // Columns 0 to n - 1 move up one row; row 14 of each takes a fresh grey ball.
  void RaiseColumns(int32_t n);
};

// Searches the group of the ball at (row, col) of `board`, removes it when it holds more than
// three and pushes grey rows into `other` when it holds more than five; scores on the board.
// True when it removed a group.
bool SearchBallGroup(BallBoard& board, BallBoard& other, int32_t row, int32_t col,
                     BallSound& sound, uint32_t now);

// After the clearing pause: searches from every coloured ball, column by column, until one
// search removes a group. True when one did.
bool ScanBallChains(BallBoard& board, BallBoard& other, BallSound& sound, uint32_t now);
