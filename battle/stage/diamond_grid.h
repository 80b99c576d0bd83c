// The diamond grid of the battle field and of the home and headquarters layouts: cells 96 by 32
// pixels, stepping 48 across and 16 down, placed by a frame's origin and picture size.
#pragma once

#include <cstdint>

#include "ui/ports/layout_cells.h"

// Where a grid lies on the screen: its origin and the two size values it is centred by.
struct DiamondFrame {
  int32_t height = 0, width = 0, originY = 0, originX = 0;
};

struct BattleCell {
  int32_t row = 0, column = 0;
  friend bool operator==(const BattleCell&, const BattleCell&) = default;
};

// The top-left corner of a cell's 96 x 32 box.
MapPoint CellBoxCorner(const DiamondFrame& frame, int32_t row, int32_t column);
// The centre of a cell's diamond.
MapPoint CellToScreen(const DiamondFrame& frame, int32_t row, int32_t column);
// True when the point lies strictly inside the cell's diamond, its slanted edges cut with the
// factor 0.333 (so a point on the exact one-third edge is outside).
bool CellContainsPoint(const DiamondFrame& frame, int32_t row, int32_t column, int32_t sx,
                       int32_t sy);
// The cell under a screen point: the rounded estimate, or the first of its neighbours whose
// diamond holds the point; never negative, not bounded above.
BattleCell ScreenToCell(const DiamondFrame& frame, int32_t sx, int32_t sy);

// Whether a cell's picture box can show: its box top Y0 and the answer. `screens` is 2 on the
// tall headquarters maps, else 1; `extraRows` lengthens the visible band by 32 pixels each.
struct CellBoxView {
  int32_t top = 0;
  bool visible = false;
};
CellBoxView CellBoxVisible(const DiamondFrame& frame, int32_t row, int32_t column,
                           int32_t screens, int32_t extraRows);

// The grid size (cells per side minus one) of a field picture: its height div 16, kept within
// the byte the size is held in.
uint8_t GridSizeFromHeight(int32_t width, int32_t height);

// The geometry of a home or headquarters layout: map pixels are screen pixels of a frame whose
// origin is 0 (the layouts pass the negated view offsets and add them back). A cell is (cell x,
// cell y): a is the column, b the row, the order the layouts' blocked test takes too. Which
// cells are blocked is the layout's own.
class DiamondLayoutCells : public LayoutCells {
 public:
  DiamondLayoutCells(int32_t height, int32_t width) : frame_{height, width, 0, 0} {}
  LayoutCell PixelToCell(int32_t x, int32_t y) const override;
  MapPoint CellToPixel(const LayoutCell& cell) const override;

 protected:
  ~DiamondLayoutCells() = default;

 private:
  DiamondFrame frame_;
};
