/*
 * Choosing a cell and drawing the fighter there are separate steps: TakeFirstStartCell changes
 * only the cell fields, so StandOnCell has to run after it to bring the pixel position in line.
 */
#include "battle/protocol/fighter_placing.h"

#include "battle/engine/battle_state.h"
#include "battle/protocol/fighter_lookups.h"

void StandOnCell(const TLUMEK_Fight& state, Human& fighter) {
  fighter.PosX = CellPixelX(state, fighter.CellX, fighter.CellY);
  fighter.PosY = CellPixelY(state, fighter.CellX, fighter.CellY);
  // With the destination equal to the position, no distance is left to walk.
  fighter.DestX = fighter.PosX;
  fighter.DestY = fighter.PosY;
}

bool TakeFirstStartCell(const TLUMEK_Fight& state, Human& fighter, uint8_t zoneCamp) {
  const int32_t last = state.LastCell();
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t column = 0; column <= last; ++column) {
      const CellFlags& flags = state.CellFlagsAt(row, column);
      if (!flags.Exists || flags.StartSide != zoneCamp) continue;
      if (!state.IsStartCellAllowed(row, column)) continue;
      fighter.CellY = uint8_t(row);
      fighter.CellX = uint8_t(column);
      return true;
    }
  }
  return false;
}
