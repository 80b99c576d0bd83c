/*
 * Builds small 16-bit pictures with known pixels, draws one into another and compares the outcome
 * pixel by pixel. Fill and Solid size a picture through SetSize and write it, the tests draw into
 * a Twb_PlainPic destination, and At or PicPixelsOf read the result back. Most expected values
 * come from mapping a destination pixel back to its source pixel, so a clipping, keying or
 * blending error shows at an exact position. The hit tests also go through the global MouseOver:
 * each case sets it before drawing, and each test resets it to null at the end, because it may
 * point at a local variable.
 */
#include "gfx/wb_pic.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "base/errors.h"
#include "gfx/mouse_over.h"
#include "gfx/pixel_routines.h"

namespace {

// A picture of w x h whose pixel (x, y) is value(x, y).
template <class F>
void Fill(Twb_PlainPic& pic, int w, int h, F value) {
  // SetSize must come first because it provides the buffer. The index y * w + x below relies on
  // rows being packed without padding.
  pic.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.Pixels[y * w + x] = uint16_t(value(x, y));
}

void Solid(Twb_PlainPic& pic, int w, int h, uint16_t value) {
  // The lambda ignores the coordinates, so every pixel gets the same value.
  Fill(pic, w, h, [=](int, int) { return value; });
}

uint16_t At(const Twb_MemSur& pic, int x, int y) {
  // No bounds check: callers must keep x and y inside the picture, as a wrong x would silently
  // read from a neighbouring row.
  return pic.Pixels[y * pic.Width + x];
}

std::vector<uint16_t> PicPixelsOf(const Twb_MemSur& pic) {
  // Copies the visible pixels only; the spare ones behind the last row are left out of
  // comparisons.
  return std::vector<uint16_t>(pic.Pixels, pic.Pixels + pic.Width * pic.Height);
}

TEST(WbPicTest, SetSizeAllocatesWithSpareBytes) {
  Twb_PlainPic pic;
  EXPECT_EQ(pic.Width, 0);
  EXPECT_EQ(pic.Pixels, nullptr);
  EXPECT_FALSE(pic.Allocated);
  pic.SetSize(7, 3);
  EXPECT_EQ(pic.Width, 7);
  EXPECT_EQ(pic.Height, 3);
  // Pitch counts bytes, not pixels: 7 pixels of 2 bytes give 14.
  EXPECT_EQ(pic.Pitch, 14);
  EXPECT_TRUE(pic.Allocated);
  // The picture has 21 pixels, indices 0 to 20. Index 24 is the fourth one behind them and fills
  // bytes 48 and 49, so the buffer needs 8 bytes beyond its 42.
  pic.Pixels[7 * 3 + 3] = 1;  // the last spare pixel is ours to touch
  pic.SetSize(2, 2);          // the old buffer is released (the leak checker would tell)
  EXPECT_EQ(pic.Pitch, 4);
  EXPECT_THROW(pic.SetSize(-1, 4), RangeError);
  // Each side is a valid int, but the product of 10,000,000,000 pixels does not fit in 32 bits, so
  // the size check must not be done on an overflowed product.
  EXPECT_THROW(pic.SetSize(100000, 100000), RangeError);
  EXPECT_EQ(pic.Width, 2);  // a refused size leaves the picture as it was
}

TEST(WbPicTest, FromBGR24) {
  Twb_PlainPic pic;
  pic.SetSize(2, 1);
  // Two pixels in blue, green, red byte order. The first is pure blue and lands in the low five
  // bits; the second gives 3 | 9 << 5 | 31 << 11 = 0xF923.
  const uint8_t bgr[] = {0xFF, 0x00, 0x00, 0x18, 0x24, 0xF8};
  pic.FromBGR24(bgr);
  EXPECT_EQ(pic.Pixels[0], 0x001F);
  EXPECT_EQ(pic.Pixels[1], (0x18 >> 3) | ((0x24 >> 2) << 5) | ((0xF8 >> 3) << 11));
}

TEST(WbPicTest, PixelTests) {
  Twb_PlainPic pic;
  Fill(pic, 4, 3, [](int x, int y) { return x + 10 * y; });
  // Outside the picture the answer is true whatever colour is asked for, on the left, right and
  // bottom edges alike.
  EXPECT_TRUE(pic.PixelIs(-1, 0, 0xBEEF));
  EXPECT_TRUE(pic.PixelIs(4, 0, 0xBEEF));
  EXPECT_TRUE(pic.PixelIs(0, 3, 0xBEEF));
  EXPECT_TRUE(pic.PixelIs(2, 1, 12));
  EXPECT_FALSE(pic.PixelIs(2, 1, 13));
  // Pixel (2, 2) holds 22, not 0xBEEF. On squares with an even sum the colour is not compared; on
  // odd ones such as (2, 1) the result is that of PixelIs.
  EXPECT_TRUE(pic.PixelIsChecker(2, 2, 0xBEEF));  // x + y even
  EXPECT_FALSE(pic.PixelIsChecker(2, 1, 0xBEEF));
  EXPECT_TRUE(pic.PixelIsChecker(2, 1, 12));
  EXPECT_TRUE(pic.PixelIsChecker(-1, 0, 0xBEEF));
}

TEST(WbPicTest, DrawingIntoAPictureWithoutPixelsThrows) {
  Twb_PlainPic empty, source;
  Solid(source, 2, 2, 5);
  const Rect r{0, 0, 1, 1};
  // The source, rectangle and runs are all valid, so the missing destination buffer is the one
  // thing left that can make a draw fail.
  const KeyRuns runs = MakeKeyRuns(source.Pixels, 2, 2, source.Pitch, 0);
  const std::vector<std::function<void()>> draws = {
      [&] { empty.DrawTo(0, 0, source, 1); },
      [&] { empty.DrawRectTo(0, 0, source, r, 1); },
      [&] { empty.DrawHitTo(&source, 0, 0, 0, 0, source, 1); },
      [&] { empty.DrawBrightTo(0, 0, source, 1); },
      [&] { empty.DrawBrightRectTo(0, 0, source, r, 1); },
      [&] { empty.DrawAdditiveTo(0, 0, source, 1); },
      [&] { empty.DrawAdditiveRectTo(0, 0, source, r, 1); },
      [&] { empty.DrawAlphaTo(0, 0, source, 128, 1); },
      [&] { empty.DrawAlphaRectTo(0, 0, source, 128, r, 1); },
      [&] { empty.DrawScaledTo(0, 0, source, 64, 1); },
      [&] { empty.DrawScaledRectTo(0, 0, source, 64, r, 1); },
      [&] { empty.DrawCheckerTo(0, 0, source); },
      [&] { empty.DrawCheckerBrightTo(0, 0, source, 1); },
      [&] { empty.DrawHitRectTo(&source, 0, 0, 0, 0, source, r, 1); },
      [&] { empty.DrawCheckerHitTo(&source, 0, 0, 0, 0, source); },
      [&] { empty.DrawRunsHitTo(&source, 0, 0, 0, 0, runs); },
  };
  for (size_t i = 0; i < draws.size(); ++i) {
    // Written out instead of using EXPECT_THROW because the message is checked too, and the index
    // tells which draw of the list went wrong.
    try {
      draws[i]();
      ADD_FAILURE() << "draw " << i << " did not throw";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "memory not load") << "draw " << i;
    }
  }
}

TEST(WbPicTest, ClippingAtEveryEdge) {
  Twb_PlainPic source;
  // Values start at 100 and differ for every source pixel, so neither the background 1 nor a
  // shifted copy can pass for the right pixel.
  Fill(source, 6, 4, [](int x, int y) { return 100 + x + 10 * y; });
  struct Case {
    int x, y;
  };
  // The cases cover partial overlap at edges and corners, pictures that just touch an edge from
  // outside, and one far away. At (-5, 0) only source column 5 shows, in destination column 0; at
  // (-6, 0) nothing is left.
  for (const Case& c : {Case{-5, 0}, Case{7, 2}, Case{-2, -3}, Case{3, 5}, Case{0, 0}, Case{-6, 0},
                        Case{10, 0}, Case{0, -4}, Case{0, 7}, Case{-100000, 3}}) {
    Twb_PlainPic dest;
    Solid(dest, 10, 7, 1);
    dest.DrawTo(c.x, c.y, source, 0);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 10; ++x) {
        // Maps the destination pixel back to the source: with the source at (7, 2), pixel (9, 3)
        // must hold source pixel (2, 1), which is 112.
        const int sx = x - c.x, sy = y - c.y;
        const bool inside = sx >= 0 && sx < 6 && sy >= 0 && sy < 4;
        ASSERT_EQ(At(dest, x, y), inside ? 100 + sx + 10 * sy : 1)
            << "at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(WbPicTest, SourceWithoutPixelsDrawsNothing) {
  Twb_PlainPic source, dest;
  // Setting the fields directly bypasses SetSize, so Pixels stays null while the size looks valid.
  // Draws must test the pointer and not rely on the size.
  source.Width = source.Height = 4;  // sized but never given pixels
  Solid(dest, 4, 4, 3);
  dest.DrawTo(0, 0, source, 0);
  dest.DrawAlphaTo(0, 0, source, 128, 0);
  EXPECT_EQ(PicPixelsOf(dest), std::vector<uint16_t>(16, 3));
}

TEST(WbPicTest, SourceRectangleLandsAtThePosition) {
  Twb_PlainPic source, dest;
  Fill(source, 8, 8, [](int x, int y) { return 100 + x + 10 * y; });
  Solid(dest, 5, 5, 1);
  // Rectangle (2, 3)-(6, 6) at (-1, 3): columns 3..5 and rows 3..4 of the source show.
  dest.DrawRectTo(-1, 3, source, Rect{2, 3, 6, 6}, 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Source column 2 would land at x = -1 and is cut off, so column 3 comes first. Pixel (0, 3)
      // must hold source (3, 3), which is 133.
      const bool inside = x < 3 && y >= 3;
      EXPECT_EQ(At(dest, x, y), inside ? 100 + (x + 3) + 10 * y : 1) << x << "," << y;
    }
  }
  // A rectangle reaching outside the source draws only the part inside it.
  Solid(dest, 5, 5, 1);
  // The 6 x 6 rectangle shrinks to the source's last 2 x 2 pixels, (6, 6) to (7, 7), and these
  // still land at (0, 0).
  dest.DrawRectTo(0, 0, source, Rect{6, 6, 12, 12}, 0);
  EXPECT_EQ(At(dest, 1, 1), 100 + 7 + 70);
  EXPECT_EQ(At(dest, 2, 2), 1);
  EXPECT_EQ(At(dest, 2, 0), 1);
}

// The key is honoured only when the mode and the source's key flag agree.
TEST(WbPicTest, KeyedCopyNeedsModeAndKeyFlag) {
  struct Case {
    uint8_t mode, keyFlag;
    bool keyed;
  };
  // The expected results follow mode & keyFlag: 2 & 3 leaves a bit set and the copy is keyed,
  // while 2 & 1 gives 0 and the key colour is copied like any other.
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}, Case{2, 3, true},
                        Case{2, 1, false}}) {
    Twb_PlainPic source, dest;
    // Odd columns hold the key colour, so pixel 0 shows that the draw took place and pixel 1 shows
    // whether the key was honoured.
    Fill(source, 5, 1, [](int x, int) { return x % 2 ? 0xF81F : 0x1234; });
    source.SetKeyFlag(c.keyFlag);
    source.SetColorKey(0xF81F);
    Solid(dest, 5, 1, 7);
    dest.DrawTo(0, 0, source, c.mode);
    EXPECT_EQ(At(dest, 0, 0), 0x1234);
    EXPECT_EQ(At(dest, 1, 0), c.keyed ? 7 : 0xF81F) << int(c.mode) << " " << int(c.keyFlag);
  }
}

// Additive, alpha and scaled draws that are not keyed still leave black source pixels out;
// keyed ones leave out the key instead.
TEST(WbPicTest, ArithmeticDrawsSkipBlackUnlessKeyed) {
  using Draw = std::function<void(Twb_PlainPic&, Twb_PlainPic&, uint8_t)>;
  // The two additive draws must stay first, since the expectations below recognise them by i < 2.
  // The rectangle variants cover the whole source and must give the same pixels as the plain ones.
  const std::vector<Draw> draws = {
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) { d.DrawAdditiveTo(0, 0, s, m); },
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) {
        d.DrawAdditiveRectTo(0, 0, s, Rect{0, 0, 3, 1}, m);
      },
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) { d.DrawAlphaTo(0, 0, s, 300, m); },
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) {
        d.DrawAlphaRectTo(0, 0, s, 300, Rect{0, 0, 3, 1}, m);
      },
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) { d.DrawScaledTo(0, 0, s, 64, m); },
      [](Twb_PlainPic& d, Twb_PlainPic& s, uint8_t m) {
        d.DrawScaledRectTo(0, 0, s, 64, Rect{0, 0, 3, 1}, m);
      },
  };
  for (size_t i = 0; i < draws.size(); ++i) {
    for (uint8_t mode : {0, 1}) {
      Twb_PlainPic source, dest;
      // One black pixel, one in the key colour set below, and one ordinary pixel that every draw
      // must write.
      const uint16_t pixels[3] = {0x0000, 0x0841, 0x4208};
      Fill(source, 3, 1, [&](int x, int) { return pixels[x]; });
      // The key flag is on in both rounds, so the mode alone decides whether the draw is keyed.
      source.SetKeyFlag(1);
      source.SetColorKey(0x0841);
      Solid(dest, 3, 1, 0x1000);
      draws[i](dest, source, mode);
      const bool additive = i < 2;
      // Black lands only in a keyed draw (where it adds nothing or replaces the pixel).
      EXPECT_EQ(At(dest, 0, 0), mode ? (additive ? 0x1000 : 0x0000) : 0x1000) << i;
      EXPECT_EQ(At(dest, 1, 0), mode ? 0x1000 : (additive ? 0x1841 : 0x0841)) << i;
      // Adding gives 0x1000 + 0x4208 = 0x5208, with no colour field overflowing. Alpha 300 and
      // scale 64 both put the source pixel down unchanged.
      EXPECT_EQ(At(dest, 2, 0), additive ? 0x5208 : 0x4208) << i;
    }
  }
}

TEST(WbPicTest, AlphaLevels) {
  Twb_PlainPic source, dest;
  Solid(source, 4, 1, 0xF800);
  Solid(dest, 4, 1, 0x001F);
  // Level 0 keeps the destination, and 300 gives the pure source colour, so levels beyond the full
  // one must not overshoot.
  dest.DrawAlphaTo(0, 0, source, 0, 0);
  EXPECT_EQ(At(dest, 0, 0), 0x001F);
  dest.DrawAlphaTo(0, 0, source, 300, 0);
  EXPECT_EQ(At(dest, 3, 0), 0xF800);
  // Half of full red over black: 0 + (31 + 64) * 128 / 256 - 128 / 4 = 15 for red, 0 elsewhere.
  Solid(dest, 4, 1, 0x0000);
  dest.DrawAlphaTo(0, 0, source, 128, 0);
  // Red 15 in the top five bits is 15 << 11 = 0x7800.
  EXPECT_EQ(At(dest, 2, 0), 0x7800);
}

TEST(WbPicTest, TintIsAlwaysKeyed) {
  Twb_PlainPic source, dest;
  Fill(source, 2, 1, [](int x, int) { return x ? 0x0841 : 0x1111; });
  source.SetColorKey(0x1111);  // KeyFlag stays 0
  Solid(dest, 2, 1, 9);
  // The last argument is the tint colour, not a mode, so the call cannot switch keying off. Adding
  // 0xFFFF to 0x0841 stops at full white instead of wrapping.
  dest.DrawBrightTo(0, 0, source, 0xFFFF);
  EXPECT_EQ(At(dest, 0, 0), 9);
  EXPECT_EQ(At(dest, 1, 0), 0xFFFF);
  // The rectangle holds just the key pixel, so the destination keeps the 0xFFFF from the draw
  // before.
  dest.DrawBrightRectTo(1, 0, source, Rect{0, 0, 1, 1}, 0x0020);
  EXPECT_EQ(At(dest, 1, 0), 0xFFFF);
}

// Only destination pixels whose x + y is even are written, so a picture moved by one pixel
// shows the other half of its pixels; black pixels are never written.
TEST(WbPicTest, CheckerboardIsFixedOnTheDestination) {
  Twb_PlainPic source;
  Fill(source, 5, 4, [](int x, int y) { return x == 2 && y == 1 ? 0 : 0x0841; });
  // Even and odd offsets select opposite halves of the source, and -1 combines the pattern with
  // clipping on the left.
  for (int x0 : {0, 1, -1, 2}) {
    for (bool bright : {false, true}) {
      Twb_PlainPic dest;
      Solid(dest, 8, 6, 5);
      if (bright) {
        dest.DrawCheckerBrightTo(x0, 1, source, 0x0841);
      } else {
        dest.DrawCheckerTo(x0, 1, source);
      }
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int sx = x - x0, sy = y - 1;
          const bool drawn =
              sx >= 0 && sx < 5 && sy >= 0 && sy < 4 && (x + y) % 2 == 0 && !(sx == 2 && sy == 1);
          // The bright variant adds the tint to the source pixel: 0x0841 + 0x0841 = 0x1082. The
          // destination's 5 plays no part in it.
          ASSERT_EQ(At(dest, x, y), drawn ? (bright ? 0x1082 : 0x0841) : 5)
              << "at " << x0 << " pixel " << x << "," << y;
        }
      }
    }
  }
}

struct HitCase {
  const char* name;
  uint8_t mode;
  int x, y;            // where the source is drawn
  int mouseX, mouseY;  // in destination coordinates
  bool claims;
};

TEST(WbPicTest, DrawHitToClaimsTheMouse) {
  // Source 4 x 2; its pixel (1, 0) is the key colour.
  const HitCase cases[] = {
      {"keyed on a pixel", 1, 2, 2, 2, 2, true},
      {"keyed on the key colour", 1, 2, 2, 3, 2, false},
      {"plain on the key colour", 0, 2, 2, 3, 2, true},
      {"beside the picture", 0, 2, 2, 6, 2, false},
      {"above the picture", 1, 2, 2, 2, 1, false},
      {"in the clipped-off part", 0, -2, 0, -1, 0, false},
      {"nothing drawn", 0, 20, 20, 21, 20, false},
  };
  Twb_PlainPic source;
  Fill(source, 4, 2, [](int x, int y) { return x == 1 && y == 0 ? 0xF81F : 0x1234; });
  source.SetKeyFlag(1);
  source.SetColorKey(0xF81F);
  // Only the addresses of these two matter; they stand for the object being drawn and the one the
  // mouse was over before.
  int owner = 0, previous = 0;
  for (const HitCase& c : cases) {
    Twb_PlainPic dest;
    Solid(dest, 8, 8, 0);
    // Starting from another owner shows that a miss leaves MouseOver alone instead of clearing it.
    MouseOver = &previous;
    dest.DrawHitTo(&owner, c.mouseX, c.mouseY, c.x, c.y, source, c.mode);
    EXPECT_EQ(MouseOver, c.claims ? static_cast<void*>(&owner) : &previous) << c.name;
  }
  // The pointer refers to a local variable and must not outlive the test.
  MouseOver = nullptr;
}

// The mouse point maps into the source rectangle: source pixel (mouse - x + left, mouse - y + top).
TEST(WbPicTest, DrawHitRectToTestsTheSourceRectangle) {
  Twb_PlainPic source;
  Fill(source, 6, 3, [](int x, int y) { return x == 4 && y == 1 ? 0xF81F : 0x1234; });
  source.SetKeyFlag(1);
  source.SetColorKey(0xF81F);
  struct Case {
    const char* name;
    uint8_t mode;
    int mouseX, mouseY;
    bool claims;
  };
  // Rectangle (2, 0)-(6, 3) drawn at (10, 10): source (4, 1) lies under (12, 11).
  const Case cases[] = {
      {"keyed on the key pixel", 1, 12, 11, false}, {"plain on the key pixel", 0, 12, 11, true},
      {"keyed beside it", 1, 13, 11, true},         {"left of the rectangle", 0, 9, 11, false},
      {"past the rectangle", 0, 14, 11, false},
  };
  int owner = 0;
  // At x = 9 the mouse would map to source column 1, which exists in the picture but lies outside
  // the rectangle. The right edge is exclusive: 10 + 4 = 14 already misses.
  for (const Case& c : cases) {
    Twb_PlainPic dest;
    Solid(dest, 20, 20, 0);
    MouseOver = nullptr;
    dest.DrawHitRectTo(&owner, c.mouseX, c.mouseY, 10, 10, source, Rect{2, 0, 6, 3}, c.mode);
    EXPECT_EQ(MouseOver, c.claims ? &owner : nullptr) << c.name;
    // Source pixel (2, 0) must be there in every case, since the picture is drawn whether or not
    // the mouse is hit.
    EXPECT_EQ(At(dest, 10, 10), 0x1234) << c.name;
  }
  MouseOver = nullptr;
}

// The checkerboard hit test takes only the source's squares with odd x + y, and not black ones.
TEST(WbPicTest, DrawCheckerHitToTestsTheSourceCheckerboard) {
  Twb_PlainPic source;
  Fill(source, 4, 4, [](int x, int y) { return x == 3 && y == 2 ? 0 : 0x0841; });
  struct Case {
    int mouseX, mouseY;
    bool claims;
  };
  // Subtracting the position (3, 3) gives source squares (2, 1) odd and claimed, (1, 1) even, (3,
  // 2) odd but black, (5, 1) past the right edge, and (-1, -1) before the corner.
  const Case cases[] = {{5, 4, true}, {4, 4, false}, {6, 5, false}, {8, 4, false}, {2, 2, false}};
  int owner = 0;
  for (const Case& c : cases) {
    Twb_PlainPic dest;
    Solid(dest, 10, 10, 0);
    MouseOver = nullptr;
    dest.DrawCheckerHitTo(&owner, c.mouseX, c.mouseY, 3, 3, source);  // (6, 5) is source (3, 2)
    EXPECT_EQ(MouseOver, c.claims ? &owner : nullptr) << c.mouseX << "," << c.mouseY;
  }
  MouseOver = nullptr;
}

TEST(WbPicTest, MakeShadowDarkensHalfTheOpaquePixels) {
  Twb_PlainPic source, shadow;
  Fill(source, 4, 3, [](int x, int y) { return x == 0 && y == 0 ? 0xF81F : 0x1234; });
  source.SetColorKey(0xF81F);
  // The filler 0x7777 is neither of the two expected values, so it proves that MakeShadow writes
  // every pixel, including those it leaves black.
  Solid(shadow, 4, 3, 0x7777);
  ASSERT_TRUE(Twb_PlainPic::MakeShadow(source, shadow));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Six of the twelve squares have an even sum; (0, 0) holds the key colour and drops out,
      // which leaves five dark ones.
      const bool dark = !(x == 0 && y == 0) && (x + y) % 2 == 0;
      EXPECT_EQ(At(shadow, x, y), dark ? 0x0841 : 0) << x << "," << y;
    }
  }
  // A shadow picture one row too short, or one without pixels, is refused with false.
  Twb_PlainPic small, none;
  Solid(small, 4, 2, 0);
  EXPECT_FALSE(Twb_PlainPic::MakeShadow(source, small));
  EXPECT_FALSE(Twb_PlainPic::MakeShadow(source, none));
}

}  // namespace
