// A full 251 x 251 battle field whose cells all exist, anchored as a diamond grid: cell
// (row, column) at ((column - row) * 48 + 400, (column + row) * 16 + shiftY). `mark` gives each
// cell its values.
#pragma once

#include <memory>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"

template <class Mark>
std::unique_ptr<TLUMEK_Fight> DiamondField(int32_t shiftY, Mark mark) {
  constexpr uint8_t kGrid = 250;
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField(kGrid);
  for (int32_t row = 0; row <= kGrid; ++row)
    for (int32_t column = 0; column <= kGrid; ++column) {
      fight->CellFlagsAt(row, column).Exists = 1;
      CellRecord& r = fight->CellRecordAt(row, column);
      r.BaseX = (column - row) * 48 + 400;
      r.BaseY = (column + row) * 16 + shiftY;
      mark(r, row, column);
    }
  return fight;
}
