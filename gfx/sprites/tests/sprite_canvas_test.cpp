/*
 * Decodes small 8-bit indexed frames through a palette into a 16-bit canvas and checks the result,
 * either in the canvas itself or after Draw has copied it onto an 800 x 600 picture. Render keeps
 * the frame's size and RenderSmall reduces it to about three quarters; a decoded pixel of 0 is
 * what Draw leaves out. Every test starts with a fresh 64 x 64 canvas and a palette whose entry 1
 * is white. The effect tables are shared by the suite, and the mouse-over test changes globals
 * that it resets at its end.
 */
#include "gfx/sprites/sprite_canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/colour_effects.h"
#include "gfx/mouse_over.h"
#include "gfx/tests/sprite_world.h"

namespace {

using sprite_test::CountColour;
using sprite_test::Scene;

constexpr uint16_t kWhite = 0xFFFF, kCanvasBackground = 0x1234;

class CanvasTest : public testing::Test {
 protected:
  // Runs once before the suite's first test; the expected colours are read from these tables, so
  // they must be filled by then.
  static void SetUpTestSuite() { FillEffectColourTables(); }
  CanvasTest() {
    canvas_.SetSize(64, 64);
    palette_[1] = kWhite;
  }

  // Index 1 is the default because the constructor makes that palette entry white; the other
  // entries start at 0, which Draw would leave out.
  static std::string Solid(int w, int h, char index = 1) {
    return std::string(size_t(w * h), index);
  }
  static const uint8_t* Data(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
  }
  // The row stride is the canvas's current Width, not 64. After the 9 x 9 reduced decode below it
  // is 6, so At(1, 2) reads Pixels[13].
  uint16_t At(int x, int y) const { return canvas_.Pixels[y * canvas_.Width + x]; }
  static uint16_t Pixel(const Twb_PlainPic& pic, int x, int y) { return pic.Pixels[y * 800 + x]; }

  Tquilmem8bit canvas_;
  uint16_t palette_[256] = {};
};

TEST_F(CanvasTest, EffectNumbersChooseTableAndCheckerboard) {
  // Effects 14 and 34 use the tables ten below them, 4 and 24, and add the checkerboard. Effect 40
  // uses table 20, although effect 20 itself keeps the plain colours. A negative effect falls back
  // to the plain palette.
  const struct {
    int effect, checker;
    int table;  // 0: the palette's own colours
    bool checkered;
  } cases[] = {
      {0, 0, 0, false},  {0, 1, 0, true},    {4, 0, 4, false},  {4, 1, 4, true},
      {14, 0, 4, true},  {20, 0, 0, true},   {10, 0, 0, true},  {24, 0, 24, false},
      {34, 0, 24, true}, {29, 0, 29, false}, {40, 0, 20, true}, {-3, 0, 0, false},
  };
  const std::string frame = Solid(2, 2);
  for (const auto& c : cases) {
    canvas_.Render(0, 0, c.checker, 2, 2, Data(frame), palette_, c.effect);
    const uint16_t colour = c.table ? EffectColourTable(c.table)[kWhite] : kWhite;
    SCOPED_TRACE(testing::Message() << "effect " << c.effect << " checker " << c.checker);
    EXPECT_EQ(At(1, 0), colour);  // x + y odd: always kept
    EXPECT_EQ(At(0, 0), c.checkered ? 0 : colour);
    EXPECT_EQ(At(1, 1), c.checkered ? 0 : colour);
  }
}

TEST_F(CanvasTest, CheckerboardFollowsThePositionOnTheTarget) {
  const std::string frame = Solid(3, 3);
  for (int x : {10, 11}) {
    auto pic = Scene(kCanvasBackground);
    // Render needs the target position as well as Draw, because the checkerboard is cut while
    // decoding. At x = 10 the corner sum is 30, even, and the corner is cleared; at x = 11 it is
    // 31 and the corner stays.
    canvas_.Render(x, 20, 1, 3, 3, Data(frame), palette_, 0);
    canvas_.Draw(x, 20, nullptr, 1, *pic);
    SCOPED_TRACE(x);
    const bool cornerClear = (x + 20) % 2 == 0;
    EXPECT_EQ(Pixel(*pic, x, 20), cornerClear ? kCanvasBackground : kWhite);
    EXPECT_EQ(Pixel(*pic, x + 1, 20), cornerClear ? kWhite : kCanvasBackground);
    EXPECT_EQ(Pixel(*pic, x, 21), cornerClear ? kWhite : kCanvasBackground);
  }
}

// What counts is the colour after the effect table, not the palette entry: 0x0001 shows with
// effect 0 but vanishes with effect 1.
TEST_F(CanvasTest, DrawLeavesOutExactlyTheColoursThatBecomeBlack) {
  palette_[1] = 0x0000;
  palette_[2] = 0x0001;  // dark, but not black
  const std::string frame = std::string("\x01\x02", 2);
  const struct {
    int effect;
    bool darkShows;
  } cases[] = {{0, true}, {1, false}};  // table 1 turns 0x0001 black
  for (const auto& c : cases) {
    auto pic = Scene(kCanvasBackground);
    canvas_.Render(0, 0, 0, 2, 1, Data(frame), palette_, c.effect);
    canvas_.Draw(5, 5, nullptr, 1, *pic);
    EXPECT_EQ(Pixel(*pic, 5, 5), kCanvasBackground) << c.effect;
    EXPECT_EQ(Pixel(*pic, 6, 5) != kCanvasBackground, c.darkShows) << c.effect;
  }
}

TEST_F(CanvasTest, ReducedDecodeDropsEveryFourthRowAndColumn) {
  // 9 x 9 distinct pixels: rows and columns 0, 4 and 8 go.
  std::string frame(81, '\0');
  // Source pixel (column c, row r) gets colour 100 + r * 9 + c, so a decoded colour tells where it
  // came from. At(3, 1) must be source column 5, row 2: 100 + 18 + 5 = 123.
  for (int i = 0; i < 81; ++i) {
    frame[size_t(i)] = char(i + 1);
    palette_[i + 1] = uint16_t(100 + i);
  }
  canvas_.RenderSmall(0, 1, 0, 9, 9, Data(frame), palette_, 0);
  ASSERT_EQ(canvas_.Width, 6);
  ASSERT_EQ(canvas_.Height, 6);
  const int kept[] = {1, 2, 3, 5, 6, 7};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(At(c, r), 100 + kept[r] * 9 + kept[c]) << r << c;

  // A canvas of its own, since 100 x 80 pixels would not fit in the fixture's 64 x 64 block. 25
  // columns and 20 rows go, leaving 75 x 60.
  Tquilmem8bit large;
  large.SetSize(100, 80);
  const std::string big = Solid(100, 80);
  large.RenderSmall(0, 0, 0, 100, 80, Data(big), palette_, 0);
  EXPECT_EQ(large.Width, 75);
  EXPECT_EQ(large.Height, 60);

  // The only row is row 0, which is dropped, so the height becomes 0 and Draw must cope with an
  // empty canvas.
  const std::string flat = Solid(8, 1);
  canvas_.RenderSmall(0, 0, 0, 8, 1, Data(flat), palette_, 0);
  EXPECT_EQ(canvas_.Height, 0);
  auto pic = Scene(kCanvasBackground);
  canvas_.Draw(0, 0, nullptr, 1, *pic);
  EXPECT_EQ(CountColour(*pic, kCanvasBackground), 800 * 600);
}

TEST_F(CanvasTest, ReducedDecodeKnowsOnlyEffectTenAsCheckerboard) {
  const struct {
    int effect, checker;
    uint16_t kept;  // the pixel at reduced (1, 0), which the checkerboard never clears here
    bool checkered;
  } cases[] = {
      {14, 0, 0, false},                             // an all-zero table: nothing shows
      {10, 0, kWhite, true},  {4, 1, kWhite, true},  // checkerboard without tint
      {4, 0, 0, false},                              // filled below from table 4
      {50, 0, kWhite, false},                        // no table: plain colours
  };
  const std::string frame = Solid(8, 8);
  for (const auto& c : cases) {
    canvas_.RenderSmall(0, 0, c.checker, 8, 8, Data(frame), palette_, c.effect);
    // Effect 4 is tinted only without the checker argument. With checker 1 the reduced decode
    // gives plain white, where the full-size one keeps the tint.
    const uint16_t kept = c.effect == 4 && !c.checker ? EffectColourTable(4)[kWhite] : c.kept;
    SCOPED_TRACE(c.effect);
    EXPECT_EQ(At(1, 0), kept);
    EXPECT_EQ(At(0, 0), c.checkered ? 0 : kept);
  }
}

TEST_F(CanvasTest, SetSizeKeepsTheBlockWhileItsByteSizeStays) {
  Tquilmem8bit canvas;
  canvas.SetSize(700, 700);
  const uint16_t* block = canvas.Pixels;
  canvas.SetSize(700, 700);
  EXPECT_EQ(canvas.Pixels, block);
  // 350 x 1400 is the same 490000 pixels as 700 x 700, so the block stays at 980008 bytes and only
  // its recorded shape changes.
  canvas.SetSize(350, 1400);
  EXPECT_EQ(canvas.Pixels, block);
  EXPECT_EQ(canvas.AllocBytes, 700 * 700 * 2 + 8);
  EXPECT_EQ(canvas.AllocWidth, 350);
}

TEST_F(CanvasTest, FrameLargerThanTheBlockIsSkipped) {
  const std::string frame = Solid(65, 64);
  canvas_.Render(0, 0, 0, 65, 64, Data(frame), palette_, 0);
  EXPECT_EQ(canvas_.Width * canvas_.Height, 0);
  // Reduced, this frame would be 48 x 48 and would fit, yet the canvas must still end up empty.
  canvas_.RenderSmall(0, 0, 0, 65, 64, Data(frame), palette_, 0);
  EXPECT_EQ(canvas_.Width * canvas_.Height, 0);
}

TEST_F(CanvasTest, DrawClaimsTheMouseOverOnlyOnADrawnPixel) {
  const std::string frame = Solid(3, 3);
  int owner = 0, previous = 0;
  const struct {
    int x, y;
    bool claims;
  } cases[] = {{11, 20, true}, {10, 20, false} /* cleared by the checkerboard */, {14, 20, false}};
  for (const auto& c : cases) {
    auto pic = Scene();
    // A previous owner is set first, so that a draw which does not claim is seen to leave it in
    // place. The third case, x = 14, lies right of the frame's columns 10 to 12.
    MouseOver = &previous;
    HitTestX = c.x;
    HitTestY = c.y;
    canvas_.Render(10, 20, 1, 3, 3, Data(frame), palette_, 0);
    canvas_.Draw(10, 20, &owner, 1, *pic);
    EXPECT_EQ(MouseOver, c.claims ? static_cast<void*>(&owner) : &previous) << c.x;
  }
  MouseOver = nullptr;
  HitTestX = HitTestY = 0;
}

}  // namespace
