#include "gfx/glyph_cell_pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace {

// Medium glyphs copy the small-font pixel these maps name.
constexpr uint8_t kMediumRows[19] = {0, 1, 2,  2,  3,  4,  5,  6,  6, 7,
                                     8, 9, 10, 10, 11, 12, 13, 13, 14};
constexpr uint8_t kMediumSingleColumns[10] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr uint8_t kMediumDoubleColumns[20] = {0, 1, 2,  3,  3,  4,  5,  6,  7,  7,
                                              8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

struct GlyphSource {
  GlyphFontBits font;
  int32_t rowBytes;  // of one glyph row
  const uint8_t* rowMap;
  const uint8_t* columnMap;
};

constexpr std::array<GlyphSource, kGlyphCacheCount> kGlyphSources{{
    {{false, 15}, 1, nullptr, nullptr},
    {{false, 15}, 1, kMediumRows, kMediumSingleColumns},
    {{true, 48}, 2, nullptr, nullptr},
    {{false, 30}, 2, nullptr, nullptr},
    {{false, 30}, 2, kMediumRows, kMediumDoubleColumns},
    {{true, 72}, 3, nullptr, nullptr},
}};
static_assert(std::ranges::all_of(kGlyphSources,
                                  [](const GlyphSource& s) { return s.font.bytes <= kMaxGlyphBytes; }));
static_assert(std::ranges::all_of(kGlyphCacheShapes, [](const GlyphCacheShape& s) {
  return s.cellWidth >= 8 && s.cellWidth <= 32 && s.glyphWidth <= 32 &&
         s.cellHeight >= s.glyphHeight + 2 && s.cellWidth >= s.glyphWidth + 2;
}));

constexpr uint16_t kShadowColour = 0x1082;

uint16_t Rgb565To555(uint16_t c) {
  return static_cast<uint16_t>(((c & 0xFFC0) >> 1) + (c & 0x1F));
}

// Row r's set pixels as a mask holding column c at bit 31 - c.
template <GlyphCacheId kCache>
uint32_t RowMask(const uint8_t* bits, int32_t r) {
  constexpr GlyphSource source = kGlyphSources[kCache];
  constexpr int32_t glyphWidth = kGlyphCacheShapes[kCache].glyphWidth;
  int32_t sourceRow = r;
  if constexpr (source.rowMap != nullptr) sourceRow = source.rowMap[r];
  const uint8_t* row = bits + sourceRow * source.rowBytes;
  uint32_t mask = 0;
  if constexpr (source.columnMap != nullptr) {
    for (int32_t c = 0; c < glyphWidth; ++c) {
      const int32_t sc = source.columnMap[c];
      mask |= uint32_t((row[sc / 8] >> (7 - sc % 8)) & 1) << (31 - c);
    }
    return mask;
  }
  for (int32_t b = 0; b < source.rowBytes; ++b) mask |= uint32_t(row[b]) << (24 - 8 * b);
  return mask & ~0u << (32 - glyphWidth);
}

// A byte's bits as eight 16-bit lanes, the highest bit first: all ones where the bit is set.
constexpr auto kByteLanes = [] {
  std::array<std::array<uint16_t, 8>, 256> lanes{};
  for (size_t b = 0; b < lanes.size(); ++b)
    for (size_t i = 0; i < 8; ++i) lanes[b][i] = (b >> (7 - i)) & 1 ? 0xFFFF : 0;
  return lanes;
}();

using Lanes = uint16_t __attribute__((vector_size(16)));

// The eight columns from `column` on of a row mask, as lanes.
Lanes LanesOf(uint32_t mask, int32_t column) {
  Lanes lanes;
  std::memcpy(&lanes, &kByteLanes[(mask >> (24 - column)) & 0xFF], sizeof lanes);
  return lanes;
}

// A box: every pixel is the back or the font colour inside the glyph, 0 outside it, so each row
// is made eight pixels at a time as selects rather than branches (the bits are as good as
// random), and the colours can be converted before rather than each pixel after. The last
// eight pixels of a row overlap the group before them instead of passing the cell's edge.
// Made for each cache's shape, so that the groups and the glyph's columns are constants.
template <GlyphCacheId kCache>
void MakeBox(const uint8_t* bits, uint16_t font, uint16_t back, uint16_t* out, ptrdiff_t pitch) {
  constexpr GlyphCacheShape shape = kGlyphCacheShapes[kCache];
  constexpr int32_t kGroups = (shape.cellWidth + 7) / 8;
  constexpr auto kColumns = [] {
    std::array<int32_t, kGroups> columns{};
    for (int32_t g = 0; g < kGroups; ++g) columns[g] = std::min(8 * g, shape.cellWidth - 8);
    return columns;
  }();
  constexpr uint32_t kGlyphColumns = ~0u << (32 - shape.glyphWidth);
  const Lanes backs = Lanes{} + back, flips = Lanes{} + uint16_t(font ^ back);
  for (int32_t r = 0; r < shape.glyphHeight; ++r, out += pitch) {
    const uint32_t mask = RowMask<kCache>(bits, r);
    for (const int32_t c : kColumns) {
      const Lanes pixels = (backs ^ (flips & LanesOf(mask, c))) & LanesOf(kGlyphColumns, c);
      std::memcpy(out + c, &pixels, sizeof pixels);
    }
  }
  const Lanes clear{};
  for (int32_t r = shape.glyphHeight; r < shape.cellHeight; ++r, out += pitch) {
    for (const int32_t c : kColumns) std::memcpy(out + c, &clear, sizeof clear);
  }
}

using BoxMaker = void (*)(const uint8_t*, uint16_t, uint16_t, uint16_t*, ptrdiff_t);
constexpr auto kBoxMakers = []<size_t... kCaches>(std::index_sequence<kCaches...>) {
  return std::array<BoxMaker, kGlyphCacheCount>{&MakeBox<GlyphCacheId(kCaches)>...};
}(std::make_index_sequence<kGlyphCacheCount>());

constexpr auto kRowMasks = []<size_t... kCaches>(std::index_sequence<kCaches...>) {
  return std::array<uint32_t (*)(const uint8_t*, int32_t), kGlyphCacheCount>{
      &RowMask<GlyphCacheId(kCaches)>...};
}(std::make_index_sequence<kGlyphCacheCount>());

// Outlined and shadowed glyphs, in RGB565: bottom row first, right to left, so that a pixel's
// own colour wins over the outline and shadow of the pixels drawn before it.
void MakeDecorated(GlyphCacheId cache, const uint8_t* bits, const GlyphCellLook& look,
                   uint16_t* cell) {
  const GlyphCacheShape& shape = kGlyphCacheShapes[cache];
  const int32_t W = shape.cellWidth;
  const auto at = [&](int32_t r, int32_t c) -> uint16_t& { return cell[r * W + c]; };
  std::fill_n(cell, W * shape.cellHeight, look.style == 1 ? look.backColor : uint16_t{0});
  for (int32_t r = shape.glyphHeight - 1; r >= 0; --r) {
    for (uint32_t row = kRowMasks[cache](bits, r); row != 0; row &= row - 1) {
      const int32_t c = 31 - std::countr_zero(row);
      if (look.style == 2) {
        if (at(r + 1, c + 1) != look.fontColor) at(r + 1, c + 1) = kShadowColour;
      } else {
        for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 1}, {1, 0}}) {
          if (at(r + dr, c + dc) != look.fontColor) at(r + dr, c + dc) = look.outlineColor;
        }
        for (const auto& [dr, dc] : {std::pair{0, 2}, {1, 2}, {2, 2}, {2, 0}, {2, 1}}) {
          if (at(r + dr, c + dc) == 0) at(r + dr, c + dc) = kShadowColour;
        }
      }
      at(r, c) = look.fontColor;
    }
  }
}

}  // namespace

GlyphFontBits FontBitsOf(GlyphCacheId cache) {
  return kGlyphSources[cache].font;
}

void MakeGlyphCell(GlyphCacheId cache, const uint8_t* bits, const GlyphCellLook& look,
                   uint16_t* out, ptrdiff_t pitch, bool to555) {
  if (look.style != 1 && look.style != 2) {
    kBoxMakers[cache](bits, to555 ? Rgb565To555(look.fontColor) : look.fontColor,
                      to555 ? Rgb565To555(look.backColor) : look.backColor, out, pitch);
    return;
  }
  // The outline compares pixels with colours that the conversion may merge, so the cell is made
  // in RGB565 first.
  const GlyphCacheShape& shape = kGlyphCacheShapes[cache];
  uint16_t cell[32 * 32];
  MakeDecorated(cache, bits, look, cell);
  for (int32_t r = 0; r < shape.cellHeight; ++r, out += pitch) {
    const uint16_t* from = cell + r * shape.cellWidth;
    if (to555) {
      std::transform(from, from + shape.cellWidth, out, Rgb565To555);
    } else {
      std::memcpy(out, from, size_t(shape.cellWidth) * 2);
    }
  }
}
