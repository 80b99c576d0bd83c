/*
 * Draws strings of "A" in the fake font and finds the text again by scanning the frame picture and
 * the back surface for pixels that differ from the fill colour. From those pixels the tests work
 * out the target, the colours, the glyph size and the place where the line wraps. Both targets are
 * filled again before each mode, as leftover pixels would count as newly drawn.
 */
#include "battle/stage/battle_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

// Must differ from the colours the tests expect, 0x07E0, 0xF800 and 0xFFFF, or drawn pixels would
// go unseen.
constexpr uint16_t kTextFill = 0x0841;
constexpr int32_t kTextX = 10, kTextY = 20, kTextLine = 40;

struct TextPixel {
  int32_t x, y;
  uint16_t colour;
};

class BattleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateGlyphCacheSurfaces(0);
    TextRenderer.Create();
    FramePic.Create().SetSize(800, 600);
    BackSurface.Create(800, 600);
    Clear();
  }
  void TearDown() override { FreeAllGlobals(); }
  static void Clear() {
    for (int32_t i = 0; i < 800 * 600; ++i) FramePic->Pixels[i] = kTextFill;
    BackSurface->Fill(kTextFill);
  }

  // The pitch counts pixels, not bytes.
  static std::vector<TextPixel> Drawn(const uint16_t* pixels, int32_t pitch) {
    std::vector<TextPixel> out;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (pixels[y * pitch + x] != kTextFill) out.push_back({x, y, pixels[y * pitch + x]});
    return out;
  }
  static std::vector<TextPixel> FrameDrawn() { return Drawn(FramePic->Pixels, 800); }
  static std::vector<TextPixel> ScreenDrawn() {
    const platform::LockedPixels p = BackSurface->Lock();
    // The locked pitch is in bytes and a pixel takes two, hence the halving.
    std::vector<TextPixel> out = Drawn(p.pixels, p.pitch / 2);
    BackSurface->Unlock();
    return out;
  }

  TempDir dir_;
  // Built from dir_, so it must stay declared after it.
  FakeFontRoot fonts_{dir_};
};

// One character more than fits on a line: the last one starts the second line at kTextX.
TEST_F(BattleTextTest, EachModePicksTargetFontWrapBoxAndColour) {
  struct Case {
    uint8_t mode;
    bool onScreen;
    int32_t advance;  // 8 normal font, 12 large
    int32_t bottomRow;
    int32_t fit;  // characters that fit on a line: the wrap width over the advance
    std::set<uint16_t> colours;
  };
  // The fit rounds down: 468 / 8 = 58.5 gives 58, and 468 / 12 gives 39 in mode 4.
  const Case cases[] = {
      {1, false, 8, 14, 58, {0x07E0}},          // 468 wide
      {2, true, 8, 14, 56, {0x07E0}},           // 448 wide
      {3, true, 8, 14, 58, {0x07E0, 0xF800}},   // on the red box
      {4, false, 12, 23, 39, {0xFFFF}},         // the colour is ignored
      {5, false, 12, 23, 50, {0x07E0}},         // 600 wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Clear();
    DrawBattleText(kTextX, kTextY, std::string(size_t(c.fit) + 1, 'A'), 0x07E0, c.mode, kTextLine);
    const std::vector<TextPixel> drawn = c.onScreen ? ScreenDrawn() : FrameDrawn();
    EXPECT_TRUE((c.onScreen ? FrameDrawn() : ScreenDrawn()).empty());
    ASSERT_FALSE(drawn.empty());
    std::set<uint16_t> colours;
    int32_t firstRight = -1, firstBottom = -1, secondRight = -1, secondRows = 0;
    for (const TextPixel& p : drawn) {
      colours.insert(p.colour);
      // The box reaches beyond the glyphs, so its red counts as a colour but not towards the
      // text's extent.
      if (p.colour == 0xF800) continue;
      EXPECT_GE(p.x, kTextX);
      if (p.y < kTextY + kTextLine) {
        firstRight = std::max(firstRight, p.x);
        firstBottom = std::max(firstBottom, p.y);
      } else {
        secondRight = std::max(secondRight, p.x);
        secondRows = std::max(secondRows, p.y - kTextY - kTextLine + 1);
      }
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(firstBottom - kTextY, c.bottomRow);
    // The rightmost pixel must lie in the last fitting character's cell: in mode 1 from 10 + 57 *
    // 8 = 466 up to 473.
    EXPECT_GE(firstRight, kTextX + (c.fit - 1) * c.advance);
    EXPECT_LT(firstRight, kTextX + c.fit * c.advance);
    // Without a wrap secondRows stays 0 and fails here, whereas the unset secondRight of -1 would
    // pass the next check.
    EXPECT_EQ(secondRows, c.bottomRow + 1);
    EXPECT_LT(secondRight, kTextX + c.advance);
  }
}

TEST_F(BattleTextTest, OtherModesDrawNothing) {
  // The neighbours of the valid range 1 to 5, and the largest value the type holds.
  for (uint8_t mode : {0, 6, 255}) {
    DrawBattleText(kTextX, kTextY, "AB", 0x07E0, mode, kTextLine);
    EXPECT_TRUE(FrameDrawn().empty());
    EXPECT_TRUE(ScreenDrawn().empty());
  }
}

}  // namespace
