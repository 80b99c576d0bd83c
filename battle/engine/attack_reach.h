// Which cells an action may be aimed at and which it covers: pure tests over the grid.
#pragma once

#include <cstdint>

struct GridPoint {
  int32_t row = 0, column = 0;
};

// P lies 1..n steps along the main diagonal (both ways) from T.
bool OnMainDiagonal(int32_t n, GridPoint p, GridPoint t);
// P lies 1..n div 2 + 1 steps along the cross diagonal (both ways) from T.
bool OnCrossDiagonal(int32_t n, GridPoint p, GridPoint t);
// P, T and O share a row or a column with P and O on the same side of T.
bool OnBeam(GridPoint p, GridPoint t, GridPoint o);
