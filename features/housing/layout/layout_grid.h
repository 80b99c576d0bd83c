// The diamond grid both layouts lie on, a house interior and an organisation zone: 300 by 300
// cells of 96 by 32 pixels, neighbours 48 pixels across and 16 down, and a one-bit walk mask.
// Walking, path finding and the placing of men, children and pets ask it whether a cell is
// blocked; the pieces of the placed objects are stamped into draw records in its pixels.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/layout/layout_models.h"
#include "ui/ports/layout_cells.h"

struct CellRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// One stamped picture piece of a draw layer.
struct LayoutDrawRecord {
  uint16_t piece = 0;  // 0: free
  int32_t cellX = 0, cellY = 0;
  int32_t pixelX = 0;
  int32_t depth = 0;
  uint16_t record = 0;  // the placed object it belongs to
};

class LayoutGrid : public LayoutCells {
 public:
  static constexpr int32_t kGrid = 300;
  static constexpr int32_t kMaskColumns = 38, kMaskRows = 301;

  static bool InGrid(int64_t v) { return v >= 0 && v < kGrid; }

  LayoutCell PixelToCell(int32_t x, int32_t y) const override;
  MapPoint CellToPixel(const LayoutCell& cell) const override;
  MapPoint CellToPixel(int32_t x, int32_t y) const { return CellToPixel(LayoutCell{x, y}); }
  bool IsCellBlocked(int32_t x, int32_t y) const override;
  bool IsBlockedAt(int32_t x, int32_t y) const;
  MapPoint SnapToCell(int32_t x, int32_t y) const;
  LayoutCell ScreenToCell(int32_t x, int32_t y) const;
  LayoutCell ScreenOriginCell(int32_t viewX, int32_t viewY) const;
  void SetCell(int32_t x, int32_t y, bool blocked);
  void SetRect(const CellRect& rect, bool blocked);
  void FillMask(uint8_t value) { mask.fill(value); }

  // The draw record of a piece of the given picture width at a cell: pictures 97 pixels wide or
  // more are centred on the cell, anchor mode 1 moves half a cell right, and the table's depth
  // bias lifts the drawing depth.
  LayoutDrawRecord DrawRecordOf(uint16_t piece, int32_t width, const LayoutPieceRecord& kind,
                                int32_t cellX, int32_t cellY, int32_t record) const;

  std::array<uint8_t, kMaskColumns * kMaskRows> mask{};
  int32_t gridW = 0, gridH = 0;
  int32_t viewX = 0, viewY = 0;

 protected:
  ~LayoutGrid() = default;
};
