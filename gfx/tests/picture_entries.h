// Picture entries in the archives' formats, built for tests and benchmarks.
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/content_writer/eight_bit_writer.h"

namespace picture_fixtures {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string PixelBytes(const std::vector<uint16_t>& pixels) {
  Bytes b;
  for (uint16_t p : pixels) b.U16(p);
  return b.str();
}

// Width, height, pixels.
inline std::string PlainEntry(int32_t w, int32_t h, const std::vector<uint16_t>& pixels) {
  return Bytes().I32(w).I32(h).Raw(PixelBytes(pixels)).str();
}

// Width, height, byte count, pixels.
inline std::string CountedEntry(int32_t w, int32_t h, const std::vector<uint16_t>& pixels) {
  return Bytes().I32(w).I32(h).I32(int32_t(pixels.size() * 2)).Raw(PixelBytes(pixels)).str();
}

inline std::vector<uint16_t> Pattern(int32_t w, int32_t h, uint16_t seed) {
  std::vector<uint16_t> pixels(size_t(w) * h);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t(seed + i * 7919);
  return pixels;
}

// Run-coded 8-bit entries, from the content writer.
inline std::string EightBitCoded(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                                 const std::string& coded, int32_t headerA = 0,
                                 int32_t headerB = 0) {
  return EightBitCodedEntry(w, h, palette, coded, headerA, headerB);
}
using ::EightBitEntry;

// A colour JPEG of w x h whose pixel (x, y) has blue, green, red of bgr(x, y).
inline std::string JpegEntry(int32_t w, int32_t h, const std::function<uint32_t(int, int)>& bgr,
                             bool grey = false) {
  const int format = grey ? TJPF_GRAY : TJPF_BGR;
  const int size = tjPixelSize[format];
  std::vector<uint8_t> pixels(size_t(w) * h * size);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = bgr(x, y);
      for (int i = 0; i < size; ++i) pixels[(size_t(y) * w + x) * size + i] = uint8_t(c >> (8 * i));
    }
  }
  tjhandle tj = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long bytes = 0;
  tjCompress2(tj, pixels.data(), w, 0, h, format, &jpeg, &bytes, grey ? TJSAMP_GRAY : TJSAMP_444,
              100, 0);
  std::string out(reinterpret_cast<char*>(jpeg), bytes);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

// The RGB565 value the client shows for pixel (x, y) of a JPEG, from a reference decode.
inline uint16_t JpegPixel565(const std::string& jpeg, int x, int y) {
  tjhandle tj = tjInitDecompress();
  int w = 0, h = 0, sub = 0, space = 0;
  tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), &w, &h,
                      &sub, &space);
  std::vector<uint8_t> bgr(size_t(w) * h * 3);
  tjDecompress2(tj, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), bgr.data(), w,
                0, h, TJPF_BGR, 0);
  tjDestroy(tj);
  const uint8_t* p = bgr.data() + (size_t(y) * w + x) * 3;
  return uint16_t((p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11));
}

}  // namespace picture_fixtures
