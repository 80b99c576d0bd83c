/*
 * Sets up the global state the widget tests run on, takes it down again, and reads the drawn back
 * surface as numbers. The drawing fixture builds on the logic fixture: the window manager comes
 * first, then fonts, glyph surfaces, text renderer and back surface, while pictures are opened by
 * the tests that need them. The checks lock BackSurface and compare its 16-bit pixels with a
 * colour or with a second surface.
 */
#include "ui/tests/kit_fixture.h"

#include "base/byte_order.h"
#include "base/globals.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"

void KitTest::SetUp() {
  MenuHandler.Create();
  MainLoopClock = 10000;
  MouseX = MouseY = 0;
  MouseOver = nullptr;
}

void KitTest::TearDown() {
  FreeAllGlobals();
  MainLoopClock = 0;
  MouseX = MouseY = 0;
  MouseOver = nullptr;
}

void KitTest::Frame() {
  Handler().FireMouseEnterLeave();
  Handler().DrawAll();
}

void KitDrawTest::SetUp() {
  KitTest::SetUp();
  savedDataRoot_ = DataRoot;
  savedMainRoot_ = MainRoot;
  // Both roots must point at the temporary directory before InitFonts runs, so that the font set
  // written next lies under them.
  DataRoot = MainRoot = dir_.Path();
  WriteFakeFontSet(dir_, ".jpc", 1, kFontScrambleKey);
  TraditionalTextSetting = 0;
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
}

void KitDrawTest::TearDown() {
  // Fonts go before the globals, and the roots are put back last, so the freeing still runs with
  // the test's own roots.
  FreeFonts();
  KitTest::TearDown();
  DataRoot = savedDataRoot_;
  MainRoot = savedMainRoot_;
}

void KitDrawTest::OpenPictures(const std::vector<FixturePicture>& pictures) {
  MrgWriter archive;
  for (const FixturePicture& p : pictures) {
    // An entry is a 12-byte header of width, height and pixel byte count, then 2 bytes a pixel: a
    // 4x3 picture takes 12 + 24 = 36 bytes and stores 24 as its count.
    std::string entry(12 + size_t(p.width) * p.height * 2, '\0');
    StoreLe32(&entry[0], uint32_t(p.width));
    StoreLe32(&entry[4], uint32_t(p.height));
    StoreLe32(&entry[8], uint32_t(p.width * p.height * 2));
    for (int32_t y = 0; y < p.height; ++y) {
      for (int32_t x = 0; x < p.width; ++x) {
        // Right and bottom lie outside the hole, so an empty rectangle cuts none; a split of 0
        // leaves the whole picture in the first colour.
        const bool hole =
            x >= p.hole.left && x < p.hole.right && y >= p.hole.top && y < p.hole.bottom;
        const uint16_t colour = p.split > 0 && x >= p.split ? p.colour2 : p.colour;
        StoreLe16(&entry[12 + size_t(y * p.width + x) * 2], hole ? 0 : colour);
      }
    }
    archive.Add(p.name, entry);
  }
  dir_.Write("pic/menu.mrg", archive.Build());
  CreateCachePicDB(2, 2);
}

uint16_t KitDrawTest::Pixel(int32_t x, int32_t y) const {
  const platform::LockedPixels p = BackSurface->Lock();
  // The pitch is in bytes, so the offset is added before the cast to pixels; x and y must lie
  // inside the surface.
  const uint16_t v = *reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p.pixels) +
                                                        y * p.pitch + x * 2);
  BackSurface->Unlock();
  return v;
}

int32_t KitDrawTest::Count(int32_t left, int32_t top, const Rect& area, uint16_t colour) const {
  int32_t n = 0;
  for (int32_t y = top + area.top; y < top + area.bottom; ++y) {
    for (int32_t x = left + area.left; x < left + area.right; ++x) n += Pixel(x, y) == colour;
  }
  return n;
}

void KitDrawTest::ExpectColours(int32_t left, int32_t top,
                                std::initializer_list<ColourCase> cases) const {
  for (const ColourCase& c : cases)
    EXPECT_EQ(Count(left, top, c.area, c.colour) > 0, c.shown) << c.what;
}

std::unique_ptr<platform::Surface> KitDrawTest::Blank(uint16_t colour) {
  auto s = std::make_unique<platform::Surface>(800, 600);
  s->Fill(colour);
  return s;
}

int32_t KitDrawTest::DifferingPixels(platform::Surface& expected) const {
  const platform::LockedPixels a = BackSurface->Lock();
  const platform::LockedPixels b = expected.Lock();
  int32_t differing = 0;
  for (int32_t y = 0; y < 600; ++y) {
    const auto* rowA =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(a.pixels) + y * a.pitch);
    const auto* rowB =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(b.pixels) + y * b.pitch);
    for (int32_t x = 0; x < 800; ++x) differing += rowA[x] != rowB[x];
  }
  expected.Unlock();
  BackSurface->Unlock();
  return differing;
}

// Draws the text alone on a surface of zeros and looks for its non-zero pixels on the back
// surface, so what was drawn around the letters does not matter. Text that lights no pixel gives
// false.
bool KitDrawTest::ShowsText(const std::string& text, uint16_t colour, int32_t x, int32_t y,
                            uint8_t style, int32_t width) const {
  auto expected = Blank(0);
  TextRenderer->DrawText(x, y, style, colour, 0, width, 16, text, *expected, 1);
  const platform::LockedPixels p = expected->Lock();
  int32_t lit = 0, differing = 0;
  for (int32_t py = 0; py < 600; ++py) {
    const auto* row =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p.pixels) + py * p.pitch);
    for (int32_t px = 0; px < 800; ++px) {
      if (row[px] == 0) continue;
      ++lit;
      differing += Pixel(px, py) != row[px];
    }
  }
  expected->Unlock();
  return lit > 0 && differing == 0;
}
