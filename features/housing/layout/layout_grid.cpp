/*
 * Converts between map pixels and the cells of a diamond grid, and keeps a bit mask of the blocked
 * cells. Map points go through PixelToCell, screen points first gain the view offset in
 * ScreenToCell, and CellToPixel leads back. IsBlockedAt joins the two halves, from point to cell
 * to mask bit. DrawRecordOf uses the same conversion to give a piece the keys its layer is sorted
 * by.
 */
#include "features/housing/layout/layout_grid.h"

#include "battle/stage/diamond_grid.h"

namespace {

constexpr int32_t kGridHalfWidthFrom = 97;  // narrower pictures are not centred on their cell
constexpr int32_t kGridAnchorShift = 48;

}  // namespace

LayoutCell LayoutGrid::PixelToCell(int32_t x, int32_t y) const {
  const BattleCell cell = ::ScreenToCell(DiamondFrame{gridH, gridW, 0, 0}, x, y);
  return {cell.row, cell.column};
}

MapPoint LayoutGrid::CellToPixel(const LayoutCell& cell) const {
  return CellToScreen(DiamondFrame{gridH, gridW, 0, 0}, cell.a, cell.b);
}

bool LayoutGrid::IsCellBlocked(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) return true;
  // Each byte holds eight cells along x, the lowest x in the highest bit: cell (10, 3) is bit 0x20
  // of byte kMaskRows + 3.
  return (mask[size_t(x / 8 * kMaskRows + y)] & (0x80 >> (x % 8))) != 0;
}

bool LayoutGrid::IsBlockedAt(int32_t x, int32_t y) const {
  const LayoutCell cell = PixelToCell(x, y);
  return IsCellBlocked(cell.a, cell.b);
}

MapPoint LayoutGrid::SnapToCell(int32_t x, int32_t y) const {
  return CellToPixel(PixelToCell(x, y));
}

LayoutCell LayoutGrid::ScreenToCell(int32_t x, int32_t y) const {
  return PixelToCell(x + viewX, y + viewY);
}

LayoutCell LayoutGrid::ScreenOriginCell(int32_t originX, int32_t originY) const {
  return PixelToCell(originX, originY);
}

void LayoutGrid::SetCell(int32_t x, int32_t y, bool blocked) {
  // Cells outside the mask are skipped, so SetRect may be given a rectangle that hangs over the
  // edge.
  if (x < 0 || y < 0 || x >= kMaskColumns * 8 || y >= kMaskRows) return;
  uint8_t& byte = mask[size_t(x / 8 * kMaskRows + y)];
  const uint8_t bit = uint8_t(0x80 >> (x % 8));
  byte = blocked ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
}

void LayoutGrid::SetRect(const CellRect& rect, bool blocked) {
  for (int32_t x = rect.left; x <= rect.right; ++x)
    for (int32_t y = rect.top; y <= rect.bottom; ++y) SetCell(x, y, blocked);
}

LayoutDrawRecord LayoutGrid::DrawRecordOf(uint16_t piece, int32_t width,
                                          const LayoutPieceRecord& kind, int32_t cellX,
                                          int32_t cellY, int32_t record) const {
  // A width of 96 gives 0, 97 gives 48 and 200 gives 100.
  const int32_t half = width >= kGridHalfWidthFrom ? width / 2 : 0;
  const MapPoint p = CellToPixel(cellX, cellY);
  return {piece,
          cellX,
          cellY,
          p.x - half + (kind.anchorMode == 1 ? kGridAnchorShift : 0),
          p.y - kind.depthBias,
          uint16_t(record)};
}
