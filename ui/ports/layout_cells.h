// The cells of a diamond layout (a home interior or an organisation zone) as the map control's
// placement and reachability searches see them.
#pragma once

#include <cstdint>

struct LayoutCell {
  int32_t a = 0, b = 0;
  friend bool operator==(const LayoutCell&, const LayoutCell&) = default;
};

struct MapPoint {
  int32_t x = 0, y = 0;
};

class LayoutCells {
 public:
  virtual LayoutCell PixelToCell(int32_t x, int32_t y) const = 0;
  // The map point of a cell, in the same geometry PixelToCell cuts.
  virtual MapPoint CellToPixel(const LayoutCell& cell) const = 0;
  // True for a blocked cell and for every cell outside the layout.
  virtual bool IsCellBlocked(int32_t a, int32_t b) const = 0;

 protected:
  ~LayoutCells() = default;
};
