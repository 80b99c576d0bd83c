// The siege tests' buildings: a standing building of a camp put straight into the battle
// objects, as the set-up would leave it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

#include "battle/engine/battle_state.h"
#include "ui/ports/housing_port.h"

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

// The headquarters layout whose hit list the battle asks which buildings cover a cell: it lists,
// in index order, the objects laid out here whose rectangle holds the cell.
struct SiegeLayout : HousingPort {
  struct Rect {
    int32_t row, column, rows, columns;
  };
  // Object n's layout rectangle; laying it again replaces it.
  void Lay(int32_t n, int32_t row, int32_t column, int32_t rows, int32_t columns) {
    rects[int16_t(n)] = {row, column, rows, columns};
  }
  void Lay(int32_t n, const BattleObject& o) { Lay(n, o.Row, o.Col, o.Rows, o.Cols); }
  LayoutHitList CollectObjectsAt(int32_t row, int32_t column) const override {
    LayoutHitList hits;
    for (const auto& [n, r] : rects) {
      const bool covers = row > r.row - r.rows && row <= r.row && column > r.column - r.columns &&
                          column <= r.column;
      if (covers && hits.count < LayoutHitList::kMost) hits.objects[hits.count++] = n;
    }
    return hits;
  }
  std::map<int16_t, Rect> rects;
};
