/*
 * Checks a bitmap's header fields, then copies its pixels into packed RGB values, and narrows such
 * a value to 16 bits.
 */
#include "tests/support/bmp_image.h"

namespace {

uint32_t Le32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace

Image ReadBmp(const std::string& b) {
  Image image;
  if (b.size() < 54 || b.compare(0, 2, "BM") != 0 || uint8_t(b[28]) != 24) return image;
  const int width = int(Le32(b, 18)), height = int(Le32(b, 22));
  // Rows are padded to a multiple of four bytes: width 3 has 9 pixel bytes and a pitch of 12.
  const size_t offset = Le32(b, 10), pitch = (size_t(width) * 3 + 3) / 4 * 4;
  if (width <= 0 || height <= 0 || b.size() < offset + pitch * size_t(height)) return image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    const size_t row = offset + pitch * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const size_t p = row + size_t(x) * 3;
      image.rgb.push_back(uint8_t(b[p + 2]) << 16 | uint8_t(b[p + 1]) << 8 | uint8_t(b[p]));
    }
  }
  return image;
}

uint16_t Rgb565Of(uint32_t rgb) {
  // Keeps the top 5, 6 and 5 bits: 0xFF8000 gives 31, 32 and 0, packed as 0xFC00.
  return uint16_t((rgb >> 19 & 31) << 11 | (rgb >> 10 & 63) << 5 | (rgb >> 3 & 31));
}
