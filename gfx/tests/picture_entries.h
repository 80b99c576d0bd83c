// Picture entries in the archives' formats, built for tests and benchmarks.
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/bytes.h"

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

// A run-coded 8-bit entry whose coded rows are given as they are.
inline std::string EightBitCoded(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                                 const std::string& coded, int32_t headerA = 0,
                                 int32_t headerB = 0) {
  Bytes b;
  b.I32(w).I32(h).I32(headerA).I32(headerB).I32(int32_t(palette.size() * 2));
  b.Raw(PixelBytes(palette)).I32(int32_t(coded.size())).Raw(coded);
  return b.str();
}

// Codes rows of indices: runs of three or more as (n, index), single pixels as (1, index) while
// a run lies ahead in the row, the rest of the row as a literal tail (0, indices...).
inline std::string CodeRows(int32_t w, int32_t h, const std::vector<uint8_t>& indices) {
  std::string coded;
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* r = indices.data() + size_t(row) * w;
    const auto runAt = [&](int32_t x) {
      int32_t n = 1;
      while (x + n < w && r[x + n] == r[x] && n < 255) ++n;
      return n;
    };
    int32_t x = 0;
    while (x < w) {
      bool runAhead = false;
      for (int32_t i = x; i < w && !runAhead; i += runAt(i)) runAhead = runAt(i) >= 3;
      if (!runAhead) {
        coded += '\0';
        coded.append(reinterpret_cast<const char*>(r + x), size_t(w - x));
        break;
      }
      const int32_t n = runAt(x);
      coded += char(n);
      coded += char(r[x]);
      x += n;
    }
  }
  return coded;
}

inline std::string EightBitEntry(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                                 const std::vector<uint8_t>& indices, int32_t headerA = 0,
                                 int32_t headerB = 0) {
  return EightBitCoded(w, h, palette, CodeRows(w, h, indices), headerA, headerB);
}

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
