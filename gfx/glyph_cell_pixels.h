// The pixels of a glyph cache's cell, made from the glyph's font bits: the glyph on a box of the
// back colour (style 0 and any style but 1 and 2), outlined (1) or with a drop shadow (2).
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/glyph_cache_setup.h"

// Where a cache's glyphs come from: the large or the small font, and the bytes of one glyph.
struct GlyphFontBits {
  bool largeFont;
  int32_t bytes;
};
GlyphFontBits FontBitsOf(GlyphCacheId cache);
inline constexpr int32_t kMaxGlyphBytes = 72;

struct GlyphCellLook {
  uint8_t style;
  uint16_t fontColor, backColor, outlineColor;
};

// Writes the cell of the cache's glyph with these font bits (FontBitsOf(cache).bytes of them):
// cellHeight rows of cellWidth pixels, row r at out + r * pitch, in RGB565 or, when to555, each
// pixel in its RGB555 form. Nothing outside those rows and columns is written.
void MakeGlyphCell(GlyphCacheId cache, const uint8_t* bits, const GlyphCellLook& look,
                   uint16_t* out, ptrdiff_t pitch, bool to555);
