// A scene's battle area becomes the battle's field: its size, its shift in the scene and its
// cell flags.
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_files.h"
#include "world/scene/scene_handle.h"

namespace {

// Returns the first fault as the tail of a log sentence, or null when the area can be used. The
// side is checked before the cell count, which depends on it.
const char* AreaFault(const SceneBattlePlace& area) {
  if (area.side == 0) return "has no cells";
  if (area.side > kGridSide) return "has more than 251 cells a side";
  if (area.cells.size() < size_t(area.side) * area.side) return "lacks cells";
  if (area.secondX < area.anchorX || area.secondY < area.anchorY) return "has crossed edges";
  // Edges 3995 apart give a height of 4095 and pass; 3996 apart gives 4096 and is refused.
  if (area.secondY - area.anchorY + 100 >= kMaxFieldHeight) return "is 4096 pixels high or more";
  return nullptr;
}

}  // namespace

void ClearBattleField(TLUMEK_Fight& state) {
  for (int32_t r = 0; r < kGridSide; ++r)
    for (int32_t c = 0; c < kGridSide; ++c) state.CellFlagsAt(r, c) = CellFlags{};
  // No size either, so that the set-up's grid from the field's height stays one cell.
  state.FieldWidth = state.FieldHeight = 0;
  state.GridSize = 0;
}

bool TakeAreaEdges(TLUMEK_Fight& state, const SceneBattlePlace& area) {
  if (const char* fault = AreaFault(area)) {
    WriteClientLog(std::string("The battle area ") + fault + ": the field has no cells");
    ClearBattleField(state);
    return false;
  }
  // The shift moves the anchor corner to zero: anchorX 200 and secondX 1000 give a width of 900
  // and a shift of -200.
  state.FieldWidth = area.secondX - area.anchorX + 100;
  state.FieldHeight = area.secondY - area.anchorY + 100;
  state.AreaShiftX = -area.anchorX;
  state.AreaShiftY = -area.anchorY;
  return true;
}

// lastCell is an inclusive index, not a count; rows or columns beyond the area's side receive
// empty flags through AreaCell.
void CopyAreaCells(TLUMEK_Fight& state, const SceneBattlePlace& area, int32_t lastCell) {
  for (int32_t r = 0; r <= lastCell; ++r) {
    for (int32_t c = 0; c <= lastCell; ++c) state.CellFlagsAt(r, c) = AreaCell(area, r, c);
  }
}

CellFlags AreaCell(const SceneBattlePlace& area, int32_t cellY, int32_t cellX) {
  const int32_t side = area.side;
  if (cellY < 0 || cellX < 0 || cellY >= side || cellX >= side) return {};
  // Cells are stored column after column: with side 10, row 3 of column 2 is entry 2 * 10 + 3 =
  // 23.
  const auto& entry = area.cells[size_t(cellX) * size_t(side) + size_t(cellY)];
  return CellFlags{entry[0], entry[1], entry[2], entry[3]};
}

bool TakeBattleArea(TLUMEK_Fight& state, const SceneBattlePlace& area) {
  if (!TakeAreaEdges(state, area)) return false;
  // GridSize is the last cell index, so a side of 251 is kept as 250. TakeAreaEdges has already
  // refused sides of 0 and above 251, which keeps the subtraction and the narrowing exact.
  state.GridSize = uint8_t(area.side - 1);
  CopyAreaCells(state, area, state.GridSize);
  return true;
}
