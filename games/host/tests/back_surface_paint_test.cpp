/*
 * Paints three rectangles on a 20 x 10 surface in each of two pixel formats and reads back pixels
 * inside and just outside them.
 */
#include "games/host/back_surface_paint.h"

#include <gtest/gtest.h>

#include "gfx/surface_copy.h"
#include "platform/surface.h"

namespace {

uint16_t PixelAt(platform::Surface& surface, int32_t x, int32_t y) {
  // The pitch counts bytes and a pixel takes two, hence the half.
  const platform::LockedPixels locked = surface.Lock();
  const uint16_t pixel = locked.pixels[y * (locked.pitch / 2) + x];
  surface.Unlock();
  return pixel;
}

}  // namespace

TEST(BackSurfacePaintTest, FillsInTheSurfacesFormatClippedToItsEdges) {
  const struct {
    platform::PixelFormat format;
    // The top green bit is 0x0400 in 565 and 0x0200 in 555.
    uint16_t written;
  } cases[] = {{platform::PixelFormat::kRgb565, 0x0400}, {platform::PixelFormat::kRgb555, 0x0200}};
  for (const auto& c : cases) {
    platform::Surface surface(20, 10, c.format);
    surface.Fill(0);
    {
      // The inner scope destroys this lock before PixelAt locks the same surface.
      const SurfaceLock lock(surface);
      ASSERT_TRUE(lock);
      // Runs past every edge: only the surface's own pixels change.
      FillBackSurface(lock, {-5, -5, 3, 2}, 0x0400);
      FillBackSurface(lock, {18, 8, 40, 30}, 0x0400);
      FillBackSurface(lock, {5, 5, 5, 9}, 0x0400);  // empty
    }
    // Clipped, the first rectangle covers columns 0-2 and rows 0-1, the second columns 18-19 and
    // rows 8-9.
    EXPECT_EQ(PixelAt(surface, 0, 0), c.written);
    EXPECT_EQ(PixelAt(surface, 2, 1), c.written);
    EXPECT_EQ(PixelAt(surface, 3, 1), 0);
    EXPECT_EQ(PixelAt(surface, 2, 2), 0);
    EXPECT_EQ(PixelAt(surface, 19, 9), c.written);
    EXPECT_EQ(PixelAt(surface, 17, 9), 0);
    EXPECT_EQ(PixelAt(surface, 5, 5), 0);
  }
}
