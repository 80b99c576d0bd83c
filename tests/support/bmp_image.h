// The 24-bit bitmaps the event script's shots write, read back as RGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, top row first
  uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// A bottom-up 24-bit bitmap; empty when it is not one.
Image ReadBmp(const std::string& bytes);
// The 16-bit RGB565 colour a 24-bit pixel of a shot was made from.
uint16_t Rgb565Of(uint32_t rgb);
