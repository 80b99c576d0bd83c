// A cell of the battle field that exists and lies on the screen, its corner at a map point.
#pragma once

#include <cstdint>

#include "battle/engine/battle_state.h"

inline CellRecord& ScreenCell(TLUMEK_Fight& fight, int32_t row, int32_t column, int32_t x,
                              int32_t y) {
  fight.CellFlagsAt(row, column).Exists = 1;
  CellRecord& c = fight.CellRecordAt(row, column);
  c.OnScreen = 1;
  c.BaseX = x;
  c.BaseY = y;
  return c;
}
