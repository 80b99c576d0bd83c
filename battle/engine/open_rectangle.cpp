// The cells a destroyed building or scene element stood on.
#include <algorithm>

#include "battle/engine/battle_state.h"

void TLUMEK_Fight::OpenRectangle(int32_t row, int32_t column, int32_t rows, int32_t columns) {
  // Only the rows and columns down to 0 lie on the field: an extent past them costs nothing.
  rows = std::min(rows, row + 1);
  columns = std::min(columns, column + 1);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      if (InGrid(row - r, column - c)) CellFlagsAt(row - r, column - c).MoveCost = 1;
    }
  }
}
