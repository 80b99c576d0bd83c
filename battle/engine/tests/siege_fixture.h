// The siege tests' buildings: a standing building of a camp put straight into the battle
// objects, as the set-up would leave it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/engine/battle_state.h"

// Object n of the kind, anchored at (row, column) over rows x columns cells, with full health,
// number n + 1 and its id; ObjectCount takes it in.
inline BattleObject& PlaceObject(TLUMEK_Fight& fight, int32_t n, uint16_t kind, uint8_t camp,
                                 uint16_t row, uint16_t column, int32_t rows = 2,
                                 int32_t columns = 2) {
  BattleObject& o = fight.BattleObjects[size_t(n)];
  o = {};
  o.InUse = 1;
  o.Kind = kind;
  o.Number = uint16_t(n + 1);
  o.Id = o.Number + n * 100000 + 200000000;
  o.Camp = camp;
  o.Row = row;
  o.Col = column;
  o.Rows = rows;
  o.Cols = columns;
  o.Health = 35;
  fight.ObjectCount = std::max(fight.ObjectCount, n + 1);
  return o;
}
