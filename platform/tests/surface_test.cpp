/*
 * Checks the pixel operations of Surface: locking, filling, blitting and stretching, with clipping
 * and colour keys. Most tests paint a small source with values that tell its pixels apart, draw it
 * onto a destination and compare the result with positions worked out by hand or by a simple
 * model. Pixels are read and written through Lock and Unlock, and a surface that is locked refuses
 * a second lock and any drawing tried here, so each helper releases its lock before returning. A
 * drawing call that is clipped away completely still succeeds; false is kept for locked surfaces
 * and differing formats.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace platform {
namespace {

// Takes its own lock, so the surface must not be locked by the caller. The pitch counts bytes,
// hence the char pointer and the 2 * x.
uint16_t Get(Surface& s, int x, int y) {
  const LockedPixels p = s.Lock();
  const uint16_t v = *reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(p.pixels) +
                                                        p.pitch * y + 2 * x);
  s.Unlock();
  return v;
}

void Paint(Surface& s, uint16_t (*value)(int x, int y)) {
  const LockedPixels p = s.Lock();
  for (int y = 0; y < s.Height(); ++y) {
    // The row is found in bytes through the pitch, because rows may be padded and lie further
    // apart than their width.
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(p.pixels) + p.pitch * y);
    for (int x = 0; x < s.Width(); ++x) row[x] = value(x, y);
  }
  s.Unlock();
}

TEST(SurfaceTest, LockGivesPixelsAndPitch) {
  Surface s(13, 4);
  EXPECT_EQ(s.Width(), 13);
  // 13 pixels of two bytes need 26 bytes; as the pitch is also a multiple of 8, it is at least 32.
  EXPECT_GE(s.Pitch(), 26);
  EXPECT_EQ(s.Pitch() % 8, 0);
  const LockedPixels p = s.Lock();
  ASSERT_NE(p.pixels, nullptr);
  EXPECT_EQ(p.pitch, s.Pitch());
  EXPECT_EQ(p.pixels[0], 0);            // starts black
  EXPECT_EQ(s.Lock().pixels, nullptr);  // already locked
  EXPECT_FALSE(s.Fill(1));
  Surface other(2, 2);
  EXPECT_FALSE(other.Blit(0, 0, s, Rect{0, 0, 2, 2}, false));
  // One Unlock is enough: the failed second Lock did not add to the first.
  s.Unlock();
  EXPECT_TRUE(other.Blit(0, 0, s, Rect{0, 0, 2, 2}, false));
}

TEST(SurfaceTest, BlitsBetweenFormatsAreRefused) {
  Surface a(4, 4, PixelFormat::kRgb565), b(4, 4, PixelFormat::kRgb555);
  EXPECT_EQ(b.Format(), PixelFormat::kRgb555);
  EXPECT_FALSE(a.Blit(0, 0, b, Rect{0, 0, 4, 4}, false));
}

// Keyed and opaque blits against a model, at positions clipping every edge and with source
// rectangles reaching outside the source.
TEST(SurfaceTest, ClippedBlitMatchesModel) {
  // The fixed seed repeats the same trials in each run, so a reported trial number can be
  // reproduced.
  std::mt19937 rng(5);
  Surface source(9, 7);
  // Every third diagonal is the key 0. The other values lie between 101 and 204 and differ from
  // pixel to pixel, so a copy from a wrong place shows.
  Paint(source, [](int x, int y) { return uint16_t((x + y) % 3 == 0 ? 0 : 100 + x + 16 * y); });
  source.SetColorKey(0);
  for (int trial = 0; trial < 300; ++trial) {
    Surface dest(11, 6);
    dest.Fill(0xEEEE);
    // Left and top start at -2, and right and bottom are drawn independently of them, so some
    // rectangles are empty or reversed and must draw nothing.
    const Rect r{int(rng() % 12) - 2, int(rng() % 10) - 2, int(rng() % 12), int(rng() % 10)};
    const int x = int(rng() % 24) - 12, y = int(rng() % 16) - 8;
    const bool keyed = rng() % 2;
    ASSERT_TRUE(dest.Blit(x, y, source, r, keyed));
    for (int dy = 0; dy < 6; ++dy) {
      for (int dx = 0; dx < 11; ++dx) {
        // The model runs backwards, from each destination pixel to the source pixel that would
        // land on it. With x = -3 and r.left = 2, destination column 0 comes from source column 5.
        const int sx = dx - x + r.left, sy = dy - y + r.top;
        const bool inRect = sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom &&
                            sx >= 0 && sx < 9 && sy >= 0 && sy < 7;
        uint16_t want = 0xEEEE;
        if (inRect) {
          const uint16_t s = Get(source, sx, sy);
          if (!keyed || s != 0) want = s;
        }
        ASSERT_EQ(Get(dest, dx, dy), want) << "trial " << trial << " at " << dx << "," << dy;
      }
    }
  }
}

TEST(SurfaceTest, FarPositionsDrawNothing) {
  Surface source(4, 4), dest(4, 4);
  source.Fill(7);
  EXPECT_TRUE(dest.Blit(INT_MIN, INT_MAX, source, Rect{0, 0, 4, 4}, false));
  // Source column 0 would land at INT_MAX - INT_MIN = 4294967295. In 32 bits that wraps to -1, so
  // the position has to be worked out in a wider type.
  EXPECT_TRUE(dest.Blit(INT_MAX, 0, source, Rect{INT_MIN, 0, INT_MAX, 4}, true));
  // Only the source's last pixel, (3, 3), reaches the destination, at (0, 0).
  EXPECT_TRUE(dest.Blit(-3, -3, source, Rect{0, 0, 4, 4}, false));
  EXPECT_EQ(Get(dest, 0, 0), 7);
  EXPECT_EQ(Get(dest, 1, 0), 0);
}

TEST(SurfaceTest, FillIsClipped) {
  Surface s(5, 3);
  // Clipping leaves columns 0 and 1 of rows 1 and 2.
  EXPECT_TRUE(s.Fill(Rect{-2, 1, 2, 9}, 0x1234));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Get(s, x, y), (y >= 1 && x < 2) ? 0x1234 : 0);
}

// Stretches pick the nearest source pixel by truncating division: doubling repeats every column,
// halving takes every other one. An empty or reversed rectangle on either side draws nothing.
TEST(SurfaceTest, StretchPicksNearestPixels) {
  Surface source(10, 1);
  // Values run from 1 to 10, so a 0 in an expected row is a pixel that was not drawn.
  Paint(source, [](int x, int) { return uint16_t(x + 1); });
  struct Case {
    Rect dest;
    std::vector<uint16_t> row;  // the destination's first 20 pixels
    Rect from = Rect{0, 0, 10, 1};
  };
  // The source column is from.left + (column - dest.left) * source width / dest width. For the
  // destination -4 to 16, column 0 gives 4 * 10 / 20 = 2, whose value is 3: clipping on the left
  // must not shift the samples.
  const Case cases[] = {
      {Rect{0, 0, 20, 1}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}},
      {Rect{0, 0, 5, 1}, {1, 3, 5, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {Rect{-4, 0, 16, 1}, {3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 0, 0, 0, 0}},
      {Rect{18, 0, 38, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
      {Rect{5, 0, 5, 1}, std::vector<uint16_t>(20, 0)},
      {Rect{10, 0, 5, 1}, std::vector<uint16_t>(20, 0)},
      {Rect{3, 0, 4, 1}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {Rect{0, 0, 20, 1}, std::vector<uint16_t>(20, 0), Rect{3, 0, 3, 1}},
      {Rect{0, 0, 20, 1}, std::vector<uint16_t>(20, 0), Rect{0, 0, 10, 0}},
      {Rect{0, 0, 20, 1}, std::vector<uint16_t>(20, 0), Rect{6, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    Surface dest(20, 1);
    ASSERT_TRUE(dest.StretchBlit(c.dest, source, c.from, false));
    std::vector<uint16_t> row;
    for (int x = 0; x < 20; ++x) row.push_back(Get(dest, x, 0));
    EXPECT_EQ(row, c.row) << c.dest.left << ".." << c.dest.right << " from " << c.from.left << ".."
                          << c.from.right;
  }
}

TEST(SurfaceTest, StretchKeysAndStaysInsideTheSource) {
  Surface source(4, 4);
  // Column 1 is 0, later used as the key; elsewhere the value names its place, as 23 does for (2,
  // 2).
  Paint(source, [](int x, int y) { return uint16_t(x == 1 ? 0 : 10 * y + x + 1); });
  Surface dest(8, 8);
  dest.Fill(0xEEEE);
  // A source rectangle reaching past the source: those samples are left out.
  ASSERT_TRUE(dest.StretchBlit(Rect{0, 0, 8, 8}, source, Rect{2, 2, 6, 6}, true));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Four source pixels spread over eight, so each is drawn twice: column 3 samples source
      // column 3, and column 4 samples column 4, which is outside and leaves the background.
      const int sx = 2 + x / 2, sy = 2 + y / 2;
      const uint16_t want = sx < 4 && sy < 4 ? uint16_t(10 * sy + sx + 1) : 0xEEEE;
      EXPECT_EQ(Get(dest, x, y), want) << x << "," << y;
    }
  }
  source.SetColorKey(0);
  dest.Fill(0xEEEE);
  ASSERT_TRUE(dest.StretchBlit(Rect{0, 0, 8, 2}, source, Rect{0, 0, 4, 1}, true));
  EXPECT_EQ(Get(dest, 2, 0), 0xEEEE);  // the key column
  // Column 4 samples source column 2 of row 0, whose value is 0 + 2 + 1 = 3.
  EXPECT_EQ(Get(dest, 4, 1), 3);
  // The destination is 4294967295 pixels wide and high, more than an int holds; the call still has
  // to clip it and succeed.
  EXPECT_TRUE(
      dest.StretchBlit(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, source, Rect{0, 0, 4, 4}, false));
  Surface other(4, 4, PixelFormat::kRgb555);
  EXPECT_FALSE(dest.StretchBlit(Rect{0, 0, 4, 4}, other, Rect{0, 0, 4, 4}, false));
  // Neither side may be drawn on or read while it is locked.
  source.Lock();
  // Here the source is locked, below the destination; either one alone is enough for a refusal.
  EXPECT_FALSE(dest.StretchBlit(Rect{0, 0, 4, 4}, source, Rect{0, 0, 4, 4}, false));
  source.Unlock();
  dest.Lock();
  EXPECT_FALSE(dest.StretchBlit(Rect{0, 0, 4, 4}, source, Rect{0, 0, 4, 4}, false));
  dest.Unlock();
}

TEST(SurfaceTest, StretchPixelsConvertsAfterTheKey) {
  const uint16_t from[2] = {0x0020, 0xFFFF};
  uint16_t to[2] = {7, 7};
  // The key is compared with the 565 value before conversion. Compared afterwards, the first pixel
  // would already be 0, be taken for the key and leave the 7 in place.
  StretchPixels(PixelView{from, 4, 2, 1}, Rect{0, 0, 2, 1}, PixelArea{to, 4, 2, 1},
                Rect{0, 0, 2, 1}, true, 0, true);
  EXPECT_EQ(to[0], 0x0000);  // 0x0020 is not the key, but is black in 555
  EXPECT_EQ(to[1], 0x7FFF);
}

}  // namespace
}  // namespace platform
