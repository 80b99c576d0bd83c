/*
 * Converts between the cells of a diamond grid and pixels. CellBoxCorner fixes where a cell lies,
 * and the centre, the hit test and the visibility test all build on it; ScreenToCell solves the
 * same equations backwards and uses the hit test to correct its rounding. A change to the corner
 * formula must be matched in ScreenToCell.
 */
#include "battle/stage/diamond_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// The neighbours ScreenToCell tries when the rounded estimate misses, in order.
constexpr BattleCell kEstimateNeighbours[8] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1},
                                             {1, -1}, {1, 1},  {1, 0},   {0, 1}};

// Rounds to the nearest integer, halves to the even one.
int32_t RoundHalfEven(double v) {
  return int32_t(std::nearbyint(v));
}

}  // namespace

// A column step moves 48 right and 16 down, a row step 48 left and 16 down. With origin 0, width
// 960 and height 640, row 2, column 5 has its corner at (528, -208).
MapPoint CellBoxCorner(const DiamondFrame& f, int32_t row, int32_t column) {
  return {f.originX + f.width / 2 - 96 + 48 * (column - row),
          f.originY - f.height / 2 + 16 * (column + row)};
}

MapPoint CellToScreen(const DiamondFrame& f, int32_t row, int32_t column) {
  const MapPoint corner = CellBoxCorner(f, row, column);
  return {corner.x + 48, corner.y + 16};
}

bool CellContainsPoint(const DiamondFrame& f, int32_t row, int32_t column, int32_t sx,
                       int32_t sy) {
  const MapPoint corner = CellBoxCorner(f, row, column);
  const int32_t dx = sx - corner.x, dy = sy - corner.y;
  if (dx <= 0 || dx >= 96 || dy <= 0 || dy >= 32) return false;
  // The slant bounds cut the upper left and lower right edges, the 3 * dy bounds the other two.
  // Because 0.333 is just under a third, (24, 8) gives 15.992 and is out, while (72, 24) gives
  // 47.976 and is in.
  const double slant = 0.333 * dx + dy;
  return slant > 16 && slant < 48 && 3 * dy - 48 < dx && dx < 3 * dy + 48;
}

BattleCell ScreenToCell(const DiamondFrame& f, int32_t sx, int32_t sy) {
  const int32_t column = RoundHalfEven(sy / 32.0 + sx / 96.0 - f.originY / 32.0 -
                                       f.width / 192.0 + f.height / 64.0 - f.originX / 96.0);
  // The row is worked out from the already rounded column, so a wrong column shifts the row too;
  // the neighbour search makes up for that. If no neighbour holds the point, the estimate stands.
  const int32_t row = RoundHalfEven(sy / 16.0 - f.originY / 16.0 + f.height / 32.0 - column - 1);
  BattleCell cell{row, column};
  if (!CellContainsPoint(f, row, column, sx, sy)) {
    for (const BattleCell& d : kEstimateNeighbours) {
      if (CellContainsPoint(f, row + d.row, column + d.column, sx, sy)) {
        cell = {row + d.row, column + d.column};
        break;
      }
    }
  }
  return {std::max(cell.row, 0), std::max(cell.column, 0)};
}

CellBoxView CellBoxVisible(const DiamondFrame& f, int32_t row, int32_t column, int32_t screens,
                           int32_t extraRows) {
  const MapPoint corner = CellBoxCorner(f, row, column);
  if (corner.x >= 1000 || corner.x < -296) return {corner.y, false};
  return {corner.y, corner.y >= -32 && corner.y < screens * 600 + extraRows * 32};
}

uint8_t GridSizeFromHeight(int32_t /*width*/, int32_t height) {
  // The clamp must precede the cast, or a height of 4096 would wrap to 0 instead of giving 255.
  return uint8_t(std::clamp(height / 16, 0, 255));
}

LayoutCell DiamondLayoutCells::PixelToCell(int32_t x, int32_t y) const {
  const BattleCell cell = ScreenToCell(frame_, x, y);
  // The axes swap here: LayoutCell takes the column first, BattleCell the row.
  return {cell.column, cell.row};
}

MapPoint DiamondLayoutCells::CellToPixel(const LayoutCell& cell) const {
  return CellToScreen(frame_, cell.b, cell.a);
}
