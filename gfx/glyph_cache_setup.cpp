/*
 * Creates one keyed off-screen surface per glyph cache, sized by the video class, and records how
 * many cells each may use. DisplayIs555 must be settled beforehand, because it fixes the pixel
 * format here.
 */
#include "gfx/glyph_cache_setup.h"

#include "gfx/display_mode.h"

namespace {

// Cells in use by video class, in cache order.
constexpr std::array<std::array<int32_t, kGlyphCacheCount>, 3> kCellsByVideoClass{{
    {100, 100, 40, 360, 400, 40},
    {100, 100, 60, 500, 400, 60},
    {100, 100, 100, 800, 400, 240},
}};

}  // namespace

GlyphCacheSurfaces& CreateGlyphCacheSurfaces(int32_t videoClass) {
  const auto& cells = kCellsByVideoClass[videoClass >= 0 && videoClass <= 2 ? videoClass : 0];
  const auto format =
      DisplayIs555 ? platform::PixelFormat::kRgb555 : platform::PixelFormat::kRgb565;
  GlyphCacheSurfaces& caches = GlyphCaches.Create();
  for (int id = 0; id < kGlyphCacheCount; ++id) {
    const GlyphCacheShape& shape = kGlyphCacheShapes[id];
    // Rounds up to whole rows: 360 cells at 20 per row need 18, so a 17-pixel cell height makes
    // the surface 306 high.
    const int32_t rows = (cells[id] + kGlyphCellsPerRow - 1) / kGlyphCellsPerRow;
    caches.cellsInUse[id] = cells[id];
    caches.surfaces[id] = std::make_unique<platform::Surface>(kGlyphCellsPerRow * shape.cellWidth,
                                                              rows * shape.cellHeight, format);
    caches.surfaces[id]->SetColorKey(0);
  }
  return caches;
}
