// The cells of a formation: its layout's pattern in the 5 x 5 square around the leader, turned
// to his facing, marked with the formation's columns or cleared when it no longer covers them.
#include <cstdlib>

#include "battle/engine/battle_state.h"
#include "battle/engine/formation_table.h"

namespace {

constexpr int32_t kPatternHalf = 2;
constexpr uint8_t kClearedSlot = 10;

// Ground a formation cannot take when the flood found it unreachable.
bool BlockingTerrain(uint8_t terrain) {
  return (terrain >= 2 && terrain <= 7) || terrain == 9;
}

}  // namespace

bool TLUMEK_Fight::FormationCellKind(int32_t row, int32_t column, int32_t player) const {
  if (player < 0 || player >= kPlayerSlots) return false;
  const Human& p = Players[size_t(player)];
  if (std::abs(row - p.CellY) > kPatternHalf || std::abs(column - p.CellX) > kPatternHalf)
    return false;
  const int32_t layout = FormationColumnsOf(p.FormationSkill).layout;
  const int32_t dr = row - p.CellY + kPatternHalf, dc = column - p.CellX + kPatternHalf;
  switch (p.Direction) {
    case 0:
    case 1:
      return FormationPatternCell(layout, dc, dr);
    case 2:
    case 3:
      return FormationPatternCell(layout, 4 - dr, dc);
    case 4:
    case 5:
      return FormationPatternCell(layout, 4 - dc, 4 - dr);
    case 6:
    case 7:
      return FormationPatternCell(layout, dr, dc);
    default:
      return false;
  }
}

void TLUMEK_Fight::SetFormationCell(int32_t row, int32_t column, int32_t player) {
  if (player < 0 || player >= kPlayerSlots || !InGrid(row, column)) return;
  const Human& p = Players[size_t(player)];
  if (!CellFlagsAt(row, column).Exists || !p.InUse || p.Dead) return;
  CellRecord& cell = CellRecordAt(row, column);
  if (p.FormationSkill != 0 && FormationCellKind(row, column, player)) {
    if (cell.FormationMark != 0 ||
        (FloodCellAt(row, column).FloodCost >= kUnreachable && BlockingTerrain(cell.Terrain))) {
      FormationShort = 1;
      return;
    }
    const FormationColumns columns = FormationColumnsOf(p.FormationSkill);
    cell.FormationMark = 1;
    cell.FormationCamp = p.Camp;
    cell.FormationSkill = p.FormationSkill;
    cell.FormationNeed = uint8_t(columns.members);
    cell.FormationFamily = columns.family;
    cell.FormationSlotA = columns.slotA;
    cell.FormationSlotB = columns.slotB;
    FormationMarked = FormationOn = 1;
    return;
  }
  // A cell of the same formation skill, or of another camp, keeps its mark.
  if ((p.FormationSkill != 0 && p.FormationSkill == cell.FormationSkill) ||
      cell.FormationCamp != p.Camp)
    return;
  cell.FormationMark = cell.FormationCamp = cell.FormationNeed = 0;
  cell.FormationSkill = 0;
  cell.FormationFamily = 0;
  cell.FormationSlotA = cell.FormationSlotB = kClearedSlot;
}
