// The cells of a rectangle of a layout's grid that are blocked (or open), x first, for the
// layout tests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "features/housing/layout/layout_grid.h"

namespace layout_cells {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

inline Cells CellsIn(const LayoutGrid& grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     bool blocked = true) {
  Cells cells;
  for (int32_t x = x0; x <= x1; ++x)
    for (int32_t y = y0; y <= y1; ++y)
      if (grid.IsCellBlocked(x, y) == blocked) cells.push_back({x, y});
  return cells;
}

}  // namespace layout_cells
