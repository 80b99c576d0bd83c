// Cells as (row, column) pairs, and the block of rows top..bottom by columns left..right: what
// the marking and zone tests compare the field's cells with.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

using CellSet = std::set<std::pair<int32_t, int32_t>>;

inline CellSet Square(int32_t top, int32_t bottom, int32_t left, int32_t right) {
  CellSet cells;
  for (int32_t row = top; row <= bottom; ++row)
    for (int32_t column = left; column <= right; ++column) cells.insert({row, column});
  return cells;
}
