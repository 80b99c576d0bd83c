/*
 * Writes small bitmaps into a temporary directory and checks the header fields, row order and
 * padding byte by byte, then the refusals.
 */
#include "platform/bmp_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// Goes through uint8_t because char may be signed, and a byte from 0x80 up would spread its sign
// over the higher bits.
uint32_t Le32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
         uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

TEST(BmpWriterTest, WritesRowsBottomUpPaddedToFourBytes) {
  TempDir dir;
  // 3 x 2: top row 1..9, bottom row 11..19.
  std::vector<uint8_t> bgr;
  for (uint8_t v = 1; v <= 9; ++v) bgr.push_back(v);
  for (uint8_t v = 11; v <= 19; ++v) bgr.push_back(v);
  ASSERT_TRUE(WriteBmp24(dir / "shot.bmp", 3, 2, bgr));
  const std::string file = dir.Read("shot.bmp");
  // Three pixels take 9 bytes, padded to 12, after 54 bytes of headers: 78 in all.
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(Le32(file, 2), file.size());
  EXPECT_EQ(Le32(file, 10), 54u);
  EXPECT_EQ(Le32(file, 18), 3u);
  EXPECT_EQ(Le32(file, 22), 2u);
  EXPECT_EQ(uint8_t(file[28]), 24);
  EXPECT_EQ(uint8_t(file[54]), 11);  // the bottom row comes first
  EXPECT_EQ(uint8_t(file[54 + 8]), 19);
  EXPECT_EQ(file.substr(54 + 9, 3), std::string(3, '\0'));
  EXPECT_EQ(uint8_t(file[54 + 12]), 1);
}

TEST(BmpWriterTest, RefusesAPixelBufferOfTheWrongSize) {
  TempDir dir;
  // 2 x 2 pixels need 12 bytes.
  EXPECT_FALSE(WriteBmp24(dir / "a.bmp", 2, 2, std::vector<uint8_t>(11)));
  EXPECT_FALSE(WriteBmp24(dir / "b.bmp", 0, 2, {}));
  // The buffer size is right here; the missing folder causes the failure.
  EXPECT_FALSE(WriteBmp24(dir / "missing/c.bmp", 1, 1, std::vector<uint8_t>(3)));
}

}  // namespace
}  // namespace platform
