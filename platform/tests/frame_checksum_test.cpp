/*
 * Checks that a surface's checksum depends on its visible pixels and on nothing else. The helpers
 * write pixels under a lock and release it before returning, which matters because a locked
 * surface yields no checksum.
 */
#include "platform/frame_checksum.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

void Fill(Surface& s, uint16_t colour) {
  const LockedPixels p = s.Lock();
  // Pitch counts bytes and may exceed the width, so a row is found through a byte pointer before
  // the pixels are indexed as 16-bit values.
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x)
      reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(p.pixels) + size_t(y) * p.pitch)[x] =
          colour;
  s.Unlock();
}

// Takes x as given, without a range check; the test of the bytes between rows relies on that to
// write beyond the width.
void Set(Surface& s, int32_t x, int32_t y, uint16_t colour) {
  const LockedPixels p = s.Lock();
  reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(p.pixels) + size_t(y) * p.pitch)[x] =
      colour;
  s.Unlock();
}

TEST(FrameChecksumTest, SamePixelsGiveTheSameSumAndOnePixelChangesIt) {
  Surface a(37, 5), b(37, 5);
  Fill(a, 0x1234);
  Fill(b, 0x1234);
  // Two missing results would compare equal as well, so the sum is first shown to exist.
  ASSERT_TRUE(FrameChecksum(a));
  EXPECT_EQ(FrameChecksum(a), FrameChecksum(b));
  Set(b, 36, 4, 0x1235);  // the last pixel, one bit
  EXPECT_NE(FrameChecksum(a), FrameChecksum(b));
  // Puts the last pixel back, so the next difference comes from the swapped bytes alone.
  Set(b, 36, 4, 0x1234);
  Set(b, 0, 1, 0x3412);  // the bytes of a pixel swapped
  EXPECT_NE(FrameChecksum(a), FrameChecksum(b));
}

TEST(FrameChecksumTest, TheBytesBetweenRowsDoNotCount) {
  Surface a(37, 5), b(37, 5);
  // 37 pixels take 74 bytes; without padding after them the write below would land in the next
  // row.
  ASSERT_GT(b.Pitch(), 37 * 2);
  Set(b, 37, 2, 0xFFFF);  // past the row's last pixel
  EXPECT_EQ(FrameChecksum(a), FrameChecksum(b));
}

TEST(FrameChecksumTest, ALockedSurfaceHasNone) {
  Surface s(8, 8);
  s.Lock();
  EXPECT_FALSE(FrameChecksum(s));
  s.Unlock();
  EXPECT_TRUE(FrameChecksum(s));
}

}  // namespace
}  // namespace platform
