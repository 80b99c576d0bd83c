// A scene's battle area becomes the battle's field: its size, its shift in the scene and its
// cell flags.
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_files.h"
#include "world/scene/scene_handle.h"

namespace {

// The field picture's height stays within what the battle screen can draw.
constexpr int32_t kMaxFieldHeight = 4096;

const char* AreaFault(const SceneBattlePlace& area) {
  if (area.side == 0) return "has no cells";
  if (area.side > kGridSide) return "has more than 251 cells a side";
  if (area.cells.size() < size_t(area.side) * area.side) return "lacks cells";
  if (area.secondX < area.anchorX || area.secondY < area.anchorY) return "has crossed edges";
  if (area.secondY - area.anchorY + 100 >= kMaxFieldHeight) return "is 4096 pixels high or more";
  return nullptr;
}

}  // namespace

void ClearBattleField(TLUMEK_Fight& state) {
  for (int32_t r = 0; r < kGridSide; ++r)
    for (int32_t c = 0; c < kGridSide; ++c) state.CellFlagsAt(r, c) = CellFlags{};
  state.GridSize = 0;
}

bool TakeBattleArea(TLUMEK_Fight& state, const SceneBattlePlace& area) {
  if (const char* fault = AreaFault(area)) {
    WriteClientLog(std::string("The battle area ") + fault + ": the field has no cells");
    ClearBattleField(state);
    return false;
  }
  state.FieldWidth = area.secondX - area.anchorX + 100;
  state.FieldHeight = area.secondY - area.anchorY + 100;
  state.AreaShiftX = -area.anchorX;
  state.AreaShiftY = -area.anchorY;
  state.GridSize = uint8_t(area.side - 1);
  const size_t side = area.side;
  for (size_t r = 0; r < side; ++r) {
    for (size_t c = 0; c < side; ++c) {
      const auto& entry = area.cells[c * side + r];
      CellFlags& flags = state.CellFlagsAt(int32_t(r), int32_t(c));
      flags = CellFlags{entry[0], entry[1], entry[2], entry[3]};
    }
  }
  return true;
}
