#include "platform/surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace platform {
namespace {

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
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(p.pixels) + p.pitch * y);
    for (int x = 0; x < s.Width(); ++x) row[x] = value(x, y);
  }
  s.Unlock();
}

TEST(SurfaceTest, LockGivesPixelsAndPitch) {
  Surface s(13, 4);
  EXPECT_EQ(s.Width(), 13);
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
  std::mt19937 rng(5);
  Surface source(9, 7);
  Paint(source, [](int x, int y) { return uint16_t((x + y) % 3 == 0 ? 0 : 100 + x + 16 * y); });
  source.SetColorKey(0);
  for (int trial = 0; trial < 300; ++trial) {
    Surface dest(11, 6);
    dest.Fill(0xEEEE);
    const Rect r{int(rng() % 12) - 2, int(rng() % 10) - 2, int(rng() % 12), int(rng() % 10)};
    const int x = int(rng() % 24) - 12, y = int(rng() % 16) - 8;
    const bool keyed = rng() % 2;
    ASSERT_TRUE(dest.Blit(x, y, source, r, keyed));
    for (int dy = 0; dy < 6; ++dy) {
      for (int dx = 0; dx < 11; ++dx) {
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
  EXPECT_TRUE(dest.Blit(INT_MAX, 0, source, Rect{INT_MIN, 0, INT_MAX, 4}, true));
  EXPECT_TRUE(dest.Blit(-3, -3, source, Rect{0, 0, 4, 4}, false));
  EXPECT_EQ(Get(dest, 0, 0), 7);
  EXPECT_EQ(Get(dest, 1, 0), 0);
}

TEST(SurfaceTest, FillIsClipped) {
  Surface s(5, 3);
  EXPECT_TRUE(s.Fill(Rect{-2, 1, 2, 9}, 0x1234));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Get(s, x, y), (y >= 1 && x < 2) ? 0x1234 : 0);
}

}  // namespace
}  // namespace platform
