/*
 * Checks the cells in the glyph cache surfaces against a plain reference that works out each pixel
 * by itself. KeyBits fetches a glyph's font bits, ReferenceCell turns them into an RGB565 cell,
 * and CellIn555 converts its pixels when the display uses that format. The test draws random
 * glyphs through the renderer, compares the target with the reference after each draw, and at
 * intervals compares the cache surfaces with their records. The display format, fonts, caches and
 * renderer are globals set up by the fixture, so the whole test runs once for each format.
 */
#include "gfx/glyph_cell_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/gb_big5.h"
#include "base/globals.h"
#include "gfx/display_mode.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/surface.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

// A pixel still holding this value was left alone by the draw. It differs from each font and back
// colour used below, in RGB565 as well as in RGB555.
constexpr uint16_t kCellCanvas = 0x0001;

// ---- The per-pixel renderer the cell maker replaced ----

constexpr uint8_t kRefMediumRows[19] = {0, 1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 12, 13, 13, 14};
// A repeated entry widens the glyph: 8 columns become 10 by showing columns 1 and 5 twice.
constexpr uint8_t kRefMediumSingle[10] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr uint8_t kRefMediumDouble[20] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

// The medium caches are stretched from the small glyph, so their rows and columns are mapped back
// to it first. In the medium double cache, row 3, column 10 reads source row 2, column 8, which is
// the top bit of byte 2 x 2 + 1 = 5.
bool GlyphBit(GlyphCacheId cache, const uint8_t* bits, int32_t r, int32_t c) {
  constexpr int32_t kRowBytes[kGlyphCacheCount] = {1, 1, 2, 2, 2, 3};
  int32_t sr = r, sc = c;
  if (cache == kMediumSingleCache || cache == kMediumDoubleCache) {
    sr = kRefMediumRows[r];
    sc = cache == kMediumSingleCache ? kRefMediumSingle[c] : kRefMediumDouble[c];
  }
  return (bits[sr * kRowBytes[cache] + sc / 8] >> (7 - sc % 8)) & 1;
}

// The RGB565 cell, cellWidth x cellHeight, pixel by pixel: bottom row first, right to left.
std::vector<uint16_t> ReferenceCell(GlyphCacheId cache, const uint8_t* bits, uint8_t style,
                                    uint16_t font, uint16_t back, uint16_t outline) {
  const GlyphCacheShape& s = kGlyphCacheShapes[cache];
  const uint16_t shadow = 0x1082;
  std::vector<uint16_t> cell(size_t(s.cellWidth * s.cellHeight), 0);
  const auto at = [&](int32_t r, int32_t c) -> uint16_t& { return cell[size_t(r * s.cellWidth + c)]; };
  if (style != 1 && style != 2) {
    for (int32_t r = 0; r < s.glyphHeight; ++r)
      for (int32_t c = 0; c < s.glyphWidth; ++c) at(r, c) = GlyphBit(cache, bits, r, c) ? font : back;
    return cell;
  }
  // Both styles write to the right of and below a dot, style 2 by one pixel and style 1 by up to
  // two, so the cell must be that much larger than the glyph.
  if (style == 1) std::fill(cell.begin(), cell.end(), back);
  // In this order the neighbours to the right and below already have their dots, so font colour
  // found there is kept.
  for (int32_t r = s.glyphHeight - 1; r >= 0; --r) {
    for (int32_t c = s.glyphWidth - 1; c >= 0; --c) {
      if (!GlyphBit(cache, bits, r, c)) continue;
      if (style == 2) {
        if (at(r + 1, c + 1) != font) at(r + 1, c + 1) = shadow;
      } else {
        for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 1}, {1, 0}})
          if (at(r + dr, c + dc) != font) at(r + dr, c + dc) = outline;
        // Shadow goes only where a pixel is 0, so a non-zero back colour leaves none on the
        // background.
        for (const auto& [dr, dc] : {std::pair{0, 2}, {1, 2}, {2, 2}, {2, 0}, {2, 1}})
          if (at(r + dr, c + dc) == 0) at(r + dr, c + dc) = shadow;
      }
      at(r, c) = font;
    }
  }
  return cell;
}

uint16_t CellIn555(uint16_t c) {
  // Red and green move down one bit and green loses its lowest, while blue stays: 0x0841 becomes
  // 0x0420 + 1 = 0x0421.
  return uint16_t(((c & 0xFFC0) >> 1) + (c & 0x1F));
}

// The font bits of a cache's key, zeros where the font does not hold them.
std::array<uint8_t, kMaxGlyphBytes> KeyBits(GlyphCacheId cache, uint16_t key) {
  const bool large = cache == kLargeSingleCache || cache == kLargeDoubleCache;
  const bool single = cache < kSmallDoubleCache;
  const int32_t bytes = FontBitsOf(cache).bytes;
  int32_t offset = key * bytes;
  if (!single) {
    // Keys from 20000 up count from the symbol base, so 20001 is the second glyph there.
    offset = key < 20000 ? (large ? 12288 : 3840) + key * bytes
                         : (large ? kLargeFontSymbolBase : kSmallFontSymbolBase) + (key - 20000) * bytes;
  }
  std::array<uint8_t, kMaxGlyphBytes> bits{};
  // The offset passed is that of the glyph's last byte, not its first.
  Twb_Chinese::GetGlyphBits(bits.data(), offset + bytes - 1, uint8_t(single ? (large ? 4 : 2) : (large ? 3 : 1)));
  return bits;
}

class GlyphCellsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The format is chosen before the surfaces are made, and the font files are written before
    // LoadFonts runs.
    DisplayIs555 = GetParam();
    std::mt19937 rng(3606);
    const auto randomFont = [&](size_t size) {
      std::string bytes(size, '\0');
      for (char& b : bytes) b = char(rng());
      return ScrambleFont(bytes, kFontScrambleKey);
    };
    dir_.Write("font/tatpc1.jpc", randomFont(kSmallFontFileSize));
    dir_.Write("font/tatpc2.jpc", randomFont(kLargeFontFileSize));
    LoadFonts();
    CreateGlyphCacheSurfaces(0);
    renderer_ = &TextRenderer.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    DisplayIs555 = false;
  }

  std::vector<uint16_t> Expected(GlyphCacheId cache, const Twb_Chinese::CellRecord& r) {
    const auto bits = KeyBits(cache, r.key);
    const uint16_t saved[] = {renderer_->FontColor(), renderer_->BackColor()};
    // OutlineColor is read while the record's colours are set; the renderer's own are then put
    // back, so that checking does not change its state.
    renderer_->SetColors(r.fontColor, r.backColor);
    std::vector<uint16_t> cell =
        ReferenceCell(cache, bits.data(), r.style, r.fontColor, r.backColor, renderer_->OutlineColor());
    renderer_->SetColors(saved[0], saved[1]);
    return cell;
  }

  // Every filled slot of every cache surface shows its record's cell, and nothing else was
  // written over it.
  testing::AssertionResult SurfacesHoldTheirCells() {
    for (int id = 0; id < kGlyphCacheCount; ++id) {
      const auto cache = GlyphCacheId(id);
      const GlyphCacheShape& s = kGlyphCacheShapes[id];
      platform::Surface& surface = *GlyphCaches->surfaces[id];
      const platform::LockedPixels p = surface.Lock();
      for (int32_t slot = 0; slot < renderer_->CellsInUse(cache); ++slot) {
        const Twb_Chinese::CellRecord& record = renderer_->Cell(cache, slot);
        // A key of 0xFFFF marks a slot without a cell.
        if (record.key == 0xFFFF) continue;
        const std::vector<uint16_t> cell = Expected(cache, record);
        for (int32_t y = 0; y < s.cellHeight; ++y) {
          for (int32_t x = 0; x < s.cellWidth; ++x) {
            const int32_t sx = slot % kGlyphCellsPerRow * s.cellWidth + x;
            const int32_t sy = slot / kGlyphCellsPerRow * s.cellHeight + y;
            const uint16_t want = cell[size_t(y * s.cellWidth + x)];
            // The pitch is in bytes, two to a pixel.
            const uint16_t got = p.pixels[sy * (p.pitch / 2) + sx];
            if (got != (GetParam() ? CellIn555(want) : want)) {
              surface.Unlock();
              return testing::AssertionFailure() << "cache " << id << " slot " << slot << " at "
                                                 << x << "," << y << ": " << got;
            }
          }
        }
      }
      surface.Unlock();
    }
    return testing::AssertionSuccess();
  }

  TempDir dir_;
  FakeFontRoot fonts_{dir_};
  Twb_Chinese* renderer_ = nullptr;
};

// Random glyphs of a random font in every size, style and a few colours, drawn one at a time onto
// pictures and surfaces with and without transparency, through caches small enough to evict
// and fill slots again: each draw shows the old renderer's cell, and so does every cache slot.
TEST_P(GlyphCellsTest, CellsAreThoseOfThePerPixelRenderer) {
  const bool is555 = GetParam();
  std::mt19937 rng(361);
  std::vector<std::string> pairs;  // GB pairs of valid double-byte glyphs, small and large
  while (pairs.size() < 700) {
    // Leads run from 0xA1 to 0xF7 and trails from 0xA1 to 0xFE; a pair whose glyph lies beyond the
    // large font's last one is passed over.
    const uint8_t lead = uint8_t(0xA1 + rng() % 87), trail = uint8_t(0xA1 + rng() % 94);
    const uint16_t big5 = GBPairToBig5Code(lead, trail);
    const int32_t g = Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5 & 0xFF));
    if (g <= kLargeFontLastGlyph) pairs.push_back({char(lead), char(trail)});
  }
  // 0x0020 holds only the lowest green bit, so it turns to 0 in RGB555 and a transparent draw onto
  // a surface leaves it out.
  const uint16_t colours[] = {0xFFFF, 0, 0xF800, 0x0841, 0x07E0, 0x0020, 0xC618};
  Twb_PlainPic pic;
  pic.SetSize(40, 30);
  platform::Surface target(40, 30, is555 ? platform::PixelFormat::kRgb555 : platform::PixelFormat::kRgb565);
  for (int step = 0; step < 2500; ++step) {
    const bool onPicture = rng() % 2 == 0;
    int size = int(rng() % 3);  // small, medium, large; pictures take small and large
    if (onPicture && size == 1) size = 2;
    // One time in eight the style is 3 to 252, which the reference draws like style 0.
    const uint8_t style = rng() % 8 == 0 ? uint8_t(3 + rng() % 250) : uint8_t(rng() % 3);
    const uint16_t font = colours[rng() % 7], back = colours[rng() % 7];
    const uint8_t transparent = uint8_t(rng() % 2);
    const bool single = rng() % 3 == 0;
    const std::string text = single ? std::string(1, char(rng() % 256)) : pairs[rng() % pairs.size()];
    const GlyphCacheId cache = GlyphCacheId(size + (single ? 0 : kSmallDoubleCache));
    uint16_t key = uint8_t(text[0]);
    if (!single) {
      const uint16_t big5 = GBPairToBig5Code(uint8_t(text[0]), uint8_t(text[1]));
      const int32_t g = Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5 & 0xFF));
      key = uint16_t(g < kSymbolBlockStart ? g : g - kSymbolBlockStart + 20000);
    }
    const GlyphCacheShape& s = kGlyphCacheShapes[cache];
    // Small, medium and large advance by 8, 10 and 12, one more in style 1, so a small pair in
    // that style shows 2 x 9 = 18 columns of its cell.
    const int32_t advance = 8 + 2 * size + (style == 1 ? 1 : 0);
    const int32_t drawnWidth = advance * (single ? 1 : 2);
    renderer_->SetColors(font, back);
    const std::vector<uint16_t> cell =
        ReferenceCell(cache, KeyBits(cache, key).data(), style, font, back, renderer_->OutlineColor());

    const auto check = [&](auto pixelAt, bool keyedOnBack) {
      for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
          uint16_t want = kCellCanvas;
          if (x < drawnWidth && y < s.glyphHeight) {
            const uint16_t c = cell[size_t(y * s.cellWidth + x)];
            const uint16_t shown = is555 && !keyedOnBack ? CellIn555(c) : c;
            // Pictures keep RGB565 and leave out the back colour; surfaces take the display's
            // format and leave out 0.
            if (!transparent || (keyedOnBack ? c != back : shown != 0)) want = shown;
          }
          ASSERT_EQ(pixelAt(x, y), want) << "step " << step << " cache " << cache << " key " << key
                                         << " style " << int(style) << " at " << x << "," << y;
        }
      }
    };
    if (onPicture) {
      std::fill_n(pic.Pixels, 40 * 30, kCellCanvas);
      if (size == 2) {
        renderer_->DrawTextLargeToPic(0, 0, style, font, back, 40, 30, text, pic, transparent);
      } else {
        renderer_->DrawTextToPic(0, 0, style, font, back, 40, 30, text, pic, transparent);
      }
      check([&](int32_t x, int32_t y) { return pic.Pixels[y * 40 + x]; }, true);
    } else {
      target.Fill(kCellCanvas);
      if (size == 0) renderer_->DrawText(0, 0, style, font, back, 40, 30, text, target, transparent);
      if (size == 1) renderer_->DrawTextMedium(0, 0, style, font, back, 40, 30, text, target, transparent);
      if (size == 2) renderer_->DrawTextLarge(0, 0, style, font, back, 40, 30, text, target, transparent);
      const platform::LockedPixels p = target.Lock();
      check([&](int32_t x, int32_t y) { return p.pixels[y * (p.pitch / 2) + x]; }, false);
      target.Unlock();
    }
    // A failed ASSERT inside the lambda leaves only the lambda, so the surface above is still
    // unlocked and the loop has to be ended here.
    if (HasFatalFailure()) return;
    // Steps 249 to 2499 make ten full checks, the last one after the final draw.
    if (step % 250 == 249) {
      ASSERT_TRUE(SurfacesHoldTheirCells()) << "step " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayFormats, GlyphCellsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Rgb555" : "Rgb565"; });

}  // namespace
