// The poison mines of a battle: the mark value and owner of every cell of the battle grid, the
// list of marked cells and the flag that has the battle screen draw them anew.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct BattleMines {
  static constexpr int32_t kSide = 251;  // rows and columns 0 .. 250

  struct Mark {
    uint16_t value = 0;
    uint16_t owner = 0;  // the camp that laid it
  };
  struct MarkedCell {
    uint8_t column = 0, row = 0;
  };

  Mark& Cell(int32_t row, int32_t column) { return cells[size_t(row * kSide + column)]; }

  std::vector<Mark> cells = std::vector<Mark>(size_t(kSide * kSide));
  // Grows with every mark laid; a removed mark's entry is zeroed in place.
  std::vector<MarkedCell> marked;
  uint8_t refresh = 0;
};
