/*
 * Clips a rectangle to the locked pixel area, converts the colour once and then fills row by row.
 */
#include "games/host/back_surface_paint.h"

#include <algorithm>

#include "gfx/surface_copy.h"

void FillBackSurface(const SurfaceLock& lock, Rect r, uint16_t colour565) {
  const platform::PixelArea& area = lock.Area();
  if (!area.pixels) return;
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, area.width);
  r.bottom = std::min(r.bottom, area.height);
  // Reversed ends would break std::fill; an empty height needs no test, as the row loop then runs
  // zero times.
  if (r.right <= r.left) return;
  // 555 has one green bit less, so red and green move down a bit while blue stays: 0x0400 becomes
  // 0x0200.
  const uint16_t pixel =
      lock.Is555() ? uint16_t(((colour565 >> 1) & 0x7FE0) | (colour565 & 0x1F)) : colour565;
  for (int32_t row = r.top; row < r.bottom; ++row) {
    uint16_t* line = area.pixels + size_t(row) * size_t(area.pitch / 2);
    std::fill(line + r.left, line + r.right, pixel);
  }
}
