// A battle state over an open square field: every cell of 0..GridSize exists, is walkable and
// has its screen anchor, as the set-up leaves them.
#pragma once

#include <memory>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/cell_blocks.h"

inline void OpenField(TLUMEK_Fight& fight, uint8_t gridSize = 30) {
  fight.FieldWidth = 1000;
  fight.FieldHeight = 800;
  fight.FieldOriginX = fight.FieldWidth / 2 - 96;
  fight.FieldOriginY = -(fight.FieldHeight / 2);
  fight.GridSize = gridSize;
  fight.BattleKind = 3;
  for (int32_t row = 0; row <= gridSize; ++row) {
    for (int32_t column = 0; column <= gridSize; ++column) {
      CellFlags& flags = fight.CellFlagsAt(row, column);
      flags.Exists = 1;
      flags.MoveCost = 1;
      CellRecord& r = fight.CellRecordAt(row, column);
      r.BaseX = fight.FieldOriginX + 48 * (column - row);
      r.BaseY = fight.FieldOriginY + 16 * (column + row);
      r.PixelX = r.BaseX + fight.ViewX;
      r.PixelY = r.BaseY + fight.ViewY;
    }
  }
}

inline std::unique_ptr<TLUMEK_Fight> MakeOpenField(uint8_t gridSize = 30) {
  auto fight = std::make_unique<TLUMEK_Fight>();
  OpenField(*fight, gridSize);
  return fight;
}
