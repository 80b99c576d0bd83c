// A cell layer's screen test: the cell's screen point follows the view before it is tested.
#include "battle/engine/battle_state.h"
#include "battle/stage/cell_layers.h"

bool ShownCell(TLUMEK_Fight& fight, int32_t row, int32_t column) {
  if (row < 0 || column < 0 || row > fight.LastCell() || column > fight.LastCell()) return false;
  if (!fight.CellFlagsAt(row, column).Exists) return false;
  CellRecord& cell = fight.CellRecordAt(row, column);
  cell.PixelX = cell.BaseX + fight.ViewX;
  cell.PixelY = cell.BaseY + fight.ViewY;
  return fight.CellOnScreen(row, column);
}
