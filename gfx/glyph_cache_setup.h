// The glyph caches' off-screen surfaces and their numbers of cells in use, chosen by the
// video-memory class when the display's surfaces are set up (the application shell calls
// CreateGlyphCacheSurfaces before it creates the text renderer, and frees both together).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "platform/surface.h"

// The six caches in the order of the renderer's cell records.
enum GlyphCacheId : int {
  kSmallSingleCache,
  kMediumSingleCache,
  kLargeSingleCache,
  kSmallDoubleCache,
  kMediumDoubleCache,
  kLargeDoubleCache,
  kGlyphCacheCount
};

struct GlyphCacheShape {
  int32_t capacity;  // cell records
  int32_t cellWidth, cellHeight;
  int32_t glyphWidth, glyphHeight;
};

inline constexpr std::array<GlyphCacheShape, kGlyphCacheCount> kGlyphCacheShapes{{
    {100, 10, 17, 8, 15},
    {100, 12, 21, 10, 19},
    {100, 18, 26, 16, 24},
    {800, 18, 17, 16, 15},
    {400, 22, 21, 20, 19},
    {240, 26, 26, 24, 24},
}};
inline constexpr int32_t kGlyphCellsPerRow = 20;

struct GlyphCacheSurfaces {
  std::array<int32_t, kGlyphCacheCount> cellsInUse{};
  std::array<std::unique_ptr<platform::Surface>, kGlyphCacheCount> surfaces;
};

inline Global<GlyphCacheSurfaces> GlyphCaches;

// Video class 0, 1 or 2 (other values count as 0). The surfaces are 20 cells wide, as many rows
// high as the cells need, transparent colour 0, in the display's pixel format. The medium caches
// always get 100 and 400 cells.
GlyphCacheSurfaces& CreateGlyphCacheSurfaces(int32_t videoClass);
