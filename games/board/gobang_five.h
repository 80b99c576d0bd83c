// The five-in-a-row test: the lines of nine points through a new stone and the first window of
// five of its colour among them.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t kGoBangSize = 19;

// Stones by column, then row: 0 empty, 1 or 2 the colour.
using GoBangStones = std::array<std::array<uint8_t, kGoBangSize>, kGoBangSize>;

struct GoBangPoint {
  int32_t column = 0, row = 0;
};

// direction: 0 vertical (same column), 1 rising (column falling as the row grows), 2 horizontal,
// 3 falling (column and row growing together). stones: the winning five.
struct GoBangFive {
  bool found = false;
  uint8_t direction = 0;
  std::array<GoBangPoint, 5> stones{};
};

// Looks in the directions 0 to 3 for the first window of five that holds the new stone at
// (column, row) and only stones of its colour; six or more in a line also hold one.
GoBangFive CheckFive(const GoBangStones& stones, int32_t column, int32_t row, uint8_t colour);
