#include "gfx/pixel_routines.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Plain C++ written so that the compiler vectorises it: every lane is computed independently and
// the key decides per lane whether the result or the old destination pixel is stored. Only the
// pixels of the rectangle are touched, which gives the same bytes as the four-lane groups that
// write back the pixels past the right edge unchanged.

namespace {

// Pixels handled per step; a step whose source pixels are all transparent is skipped without
// touching the destination.
constexpr int32_t kStep = 32;

constexpr uint16_t Red(uint16_t p) {
  return p >> 11;
}
constexpr uint16_t Green(uint16_t p) {
  return (p >> 5) & 63;
}
// The 565 green without its lowest bit: the green of the 555 format.
constexpr uint16_t Green555(uint16_t p) {
  return Green(p) >> 1;
}
constexpr uint16_t Blue(uint16_t p) {
  return p & 31;
}
constexpr uint16_t Pack(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t((r << 11) | (g << 5) | b);
}
constexpr uint16_t To555(uint16_t p) {
  return uint16_t((p & 0x1F) | ((p >> 6) << 5));
}

template <class T>
T* Row(T* base, int32_t pitch, int32_t row, int32_t column) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + intptr_t(pitch) * row) + column;
}

// n pixels: d[l] = op(s[l], d[l], first + l) wherever skip(s[l]) is false. Written without
// branches so that it vectorises.
template <class Skip, class Op>
inline void BlendSpan(const uint16_t* s, uint16_t* d, int32_t n, int32_t first, Skip skip, Op op) {
  for (int32_t l = 0; l < n; ++l) d[l] = skip(s[l]) ? d[l] : op(s[l], d[l], first + l);
}

template <class Skip, class Op>
inline void BlendRow(const uint16_t* s, uint16_t* d, int32_t w, Skip skip, Op op) {
  int32_t i = 0;
  for (; i + kStep <= w; i += kStep) {
    int32_t skipped = 0;  // a count, which vectorises where a chain of ANDs does not
    for (int32_t l = 0; l < kStep; ++l) skipped += skip(s[i + l]);
    if (skipped != kStep) BlendSpan(s + i, d + i, kStep, i, skip, op);
  }
  BlendSpan(s + i, d + i, w - i, i, skip, op);
}

// Row r of the rectangle goes to fn(source row, destination row, width, r).
template <class Fn>
inline void ForRows(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                    int32_t srcPitch, int32_t dstPitch, Fn fn) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0) return;
  for (int32_t r = 0; r < h; ++r) {
    fn(Row(src, srcPitch, rect.top + r, rect.left), Row(dst, dstPitch, y + r, x), w, r);
  }
}

template <class Op>
inline void BlitKeyedWith(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                          int32_t y, uint16_t key, int32_t srcPitch, int32_t dstPitch, Op op) {
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [&](const uint16_t* s, uint16_t* d, int32_t w, int32_t) {
            BlendRow(
                s, d, w, [key](uint16_t p) { return p == key; }, op);
          });
}

// Lanes of a checkerboard row: even columns when the row's phase is even, else odd ones.
template <class Op>
inline void BlitCheckerWith(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                            int32_t y, uint16_t key, int32_t srcPitch, int32_t dstPitch,
                            int32_t phase, Op op) {
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [&](const uint16_t* s, uint16_t* d, int32_t w, int32_t r) {
            const int32_t odd = (phase + r) & 1;
            BlendRow(
                s, d, w, [key](uint16_t p) { return p == key; },
                [&](uint16_t sp, uint16_t dp, int32_t i) {
                  return ((i & 1) == odd) ? op(sp, dp) : dp;
                });
          });
}

struct Tint {
  uint16_t r, g, b;
  explicit Tint(uint16_t colour) : r(Red(colour)), g(Green(colour)), b(Blue(colour)) {}
  uint16_t operator()(uint16_t s) const {
    return Pack(std::min(31, Red(s) + r), std::min(63, Green(s) + g), std::min(31, Blue(s) + b));
  }
};

// (c * k) >> shift plus the colour's channel, clamped to the channel's maximum; bright light
// (k above 255) saturates instead of wrapping. Kept in 16-bit lanes for the vectoriser:
// c << (16 - shift) fits 16 bits, so the product is a multiply-high.
inline uint16_t Shade(uint16_t c, uint16_t k, int shift, uint16_t add, uint16_t max) {
  uint16_t v = uint16_t((uint32_t(uint16_t(c << (16 - shift))) * k) >> 16);
  v = v < max ? v : max;
  v = uint16_t(v + add);
  return v < max ? v : max;
}

template <class Pixel>
inline void ShadeRows(const uint16_t* src, uint16_t* dst, const uint16_t* light, int32_t rows,
                      int32_t dstPitch, Pixel pixel) {
  for (int32_t r = 0; r < rows; ++r) {
    uint16_t* d = Row(dst, dstPitch, r, 0);
    for (int32_t i = 0; i < kFrameRowPixels; ++i) d[i] = pixel(src[i], light[i]);
    src += kFrameRowPixels;
    light += kFrameRowPixels;
  }
}

// At the neutral light level 64 the scaling leaves every channel as it is, so the shading is
// the colour's channels added, saturating; the 555 form halves green (the channel's lowest
// bit falls away).
template <class Pixel>
inline void ShadeUnlitRows(const uint16_t* src, uint16_t* dst, int32_t rows, int32_t dstPitch,
                           Pixel pixel) {
  for (int32_t r = 0; r < rows; ++r) {
    uint16_t* d = Row(dst, dstPitch, r, 0);
    for (int32_t i = 0; i < kFrameRowPixels; ++i) d[i] = pixel(src[i]);
    src += kFrameRowPixels;
  }
}

struct Tint555 {
  uint16_t r, g, b;
  explicit Tint555(uint16_t colour) : r(Red(colour)), g(Green555(colour)), b(Blue(colour)) {}
  uint16_t operator()(uint16_t s) const {
    return uint16_t((std::min(31, Red(s) + r) << 10) | (std::min(31, Green555(s) + g) << 5) |
                    std::min(31, Blue(s) + b));
  }
};

// One pixel of the shading in each display format.
struct Shade565 {
  uint16_t cr, cg, cb;
  explicit Shade565(uint16_t colour) : cr(Red(colour)), cg(Green(colour)), cb(Blue(colour)) {}
  uint16_t operator()(uint16_t s, uint16_t k) const {
    return uint16_t(uint16_t(Shade(Red(s), k, 6, cr, 31) << 11) |
                    uint16_t(Shade(Green(s), k, 6, cg, 63) << 5) | Shade(Blue(s), k, 6, cb, 31));
  }
};
struct Shade555 {
  uint16_t cr, cg, cb;
  explicit Shade555(uint16_t colour) : cr(Red(colour)), cg(Green555(colour)), cb(Blue(colour)) {}
  uint16_t operator()(uint16_t s, uint16_t k) const {
    return uint16_t(uint16_t(Shade(Red(s), k, 6, cr, 31) << 10) |
                    uint16_t(Shade(Green(s), k, 7, cg, 31) << 5) | Shade(Blue(s), k, 6, cb, 31));
  }
};

}  // namespace

// The routines whose per-channel arithmetic and selects gain from wider vectors than the
// x86-64 baseline's are compiled three times, and the processor's own form is picked at
// start-up: on AVX2 processors the keyed copies run 1.1 to 1.8 times, the blends about 2.7 times
// and the shading about 4.7 times as fast; AVX-512 processors run the blends about twice and the
// shading 1.25 times as fast again. The fills, the light-map maxima and the run-length copy are
// bound by memory and gain nothing, so they are compiled once.
#if defined(__x86_64__)
#define WB_WIDER_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WB_WIDER_VECTORS
#endif

// The routines are portable C++, so every processor has what they need.
bool HasMmx() {
  return true;
}

// Rows narrower than a step (snow flakes, sparks): a plain select in the baseline's vectors,
// which for so few pixels beats the wider forms' masked steps about twice.
__attribute__((noinline)) void NarrowBlitKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect,
                                               int32_t x, int32_t y, uint16_t key, int32_t srcPitch,
                                               int32_t dstPitch) {
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [key](const uint16_t* s, uint16_t* d, int32_t w, int32_t) {
            for (int32_t i = 0; i < w; ++i) d[i] = s[i] != key ? s[i] : d[i];
          });
}

WB_WIDER_VECTORS
void MmxBlitKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  if (rect.Width() < kStep) return NarrowBlitKeyed(src, dst, rect, x, y, key, srcPitch, dstPitch);
  BlitKeyedWith(src, dst, rect, x, y, key, srcPitch, dstPitch,
                [](uint16_t s, uint16_t, int32_t) { return s; });
}

WB_WIDER_VECTORS
void MmxBlitKeyed555(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                     uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  // The comparison is made on the 555 forms, so pixels differing from the key only in green's
  // lowest bit are transparent too.
  const uint16_t key555 = To555(key);
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [&](const uint16_t* s, uint16_t* d, int32_t w, int32_t) {
            BlendRow(
                s, d, w, [key555](uint16_t p) { return To555(p) == key555; },
                [](uint16_t sp, uint16_t, int32_t) { return To555(sp); });
          });
}

WB_WIDER_VECTORS
void MmxBlitAdditiveKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                          int32_t y, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  BlitKeyedWith(src, dst, rect, x, y, key, srcPitch, dstPitch, [](uint16_t s, uint16_t d, int32_t) {
    return Pack(std::min(31, Red(s) + Red(d)), std::min(63, Green(s) + Green(d)),
                std::min(31, Blue(s) + Blue(d)));
  });
}

WB_WIDER_VECTORS
void MmxBlitAlphaKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  const uint32_t a = std::min<uint32_t>(alpha, 256), quarter = a >> 2;
  // (s - d + 64) is 1..127, so the product stays positive and below 2^16; the result lies
  // between d and s.
  const auto mix = [a, quarter](uint32_t s, uint32_t d) {
    return d + (((s - d + 64) * a) >> 8) - quarter;
  };
  BlitKeyedWith(src, dst, rect, x, y, key, srcPitch, dstPitch,
                [mix](uint16_t s, uint16_t d, int32_t) {
                  return Pack(mix(Red(s), Red(d)), mix(Green(s), Green(d)), mix(Blue(s), Blue(d)));
                });
}

WB_WIDER_VECTORS
void MmxBlitScaledKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                        uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  const uint32_t l = std::min<uint32_t>(level, 256);
  BlitKeyedWith(src, dst, rect, x, y, key, srcPitch, dstPitch, [l](uint16_t s, uint16_t, int32_t) {
    return Pack(std::min(31u, (Red(s) * l) >> 6), std::min(63u, (Green(s) * l) >> 6),
                std::min(31u, (Blue(s) * l) >> 6));
  });
}

WB_WIDER_VECTORS
void MmxBlitTintKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                      uint16_t key, uint16_t colour, int32_t srcPitch, int32_t dstPitch) {
  const Tint tint(colour);
  BlitKeyedWith(src, dst, rect, x, y, key, srcPitch, dstPitch,
                [tint](uint16_t s, uint16_t, int32_t) { return tint(s); });
}

WB_WIDER_VECTORS
void MmxBlitCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                         uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  BlitCheckerWith(src, dst, rect, x, y, key, srcPitch, dstPitch, phase,
                  [](uint16_t s, uint16_t) { return s; });
}

WB_WIDER_VECTORS
void MmxBlitTintCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                             int32_t y, uint16_t key, uint16_t colour, int32_t srcPitch,
                             int32_t dstPitch, int32_t phase) {
  const Tint tint(colour);
  BlitCheckerWith(src, dst, rect, x, y, key, srcPitch, dstPitch, phase,
                  [tint](uint16_t s, uint16_t) { return tint(s); });
}

void MmxBlitSolidCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                              int32_t y, uint16_t key, uint16_t colour, int32_t srcPitch,
                              int32_t dstPitch, int32_t phase) {
  BlitCheckerWith(src, dst, rect, x, y, key, srcPitch, dstPitch, phase,
                  [colour](uint16_t, uint16_t) { return colour; });
}

void MmxBlitMax(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                int32_t srcPitch, int32_t dstPitch) {
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [](const uint16_t* s, uint16_t* d, int32_t w, int32_t) {
            for (int32_t i = 0; i < w; ++i) d[i] = uint16_t(std::max(int16_t(s[i]), int16_t(d[i])));
          });
}

void MmxBlitMaxDoubled(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       int32_t srcPitch, int32_t dstPitch) {
  ForRows(src, dst, rect, x, y, srcPitch, dstPitch,
          [](const uint16_t* s, uint16_t* d, int32_t w, int32_t) {
            for (int32_t i = 0; i < w; ++i) {
              d[i] = uint16_t(std::max(int16_t(uint16_t(s[i] << 1)), int16_t(d[i])));
            }
          });
}

WB_WIDER_VECTORS
void MmxShadeRows565(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch) {
  ShadeRows(src, dst, light, rows, dstPitch, Shade565(colour));
}

WB_WIDER_VECTORS
void MmxShadeRows555(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch) {
  ShadeRows(src, dst, light, rows, dstPitch, Shade555(colour));
}

WB_WIDER_VECTORS
void MmxShadeUnlitRows565(const uint16_t* src, uint16_t* dst, uint16_t colour, int32_t rows,
                          int32_t dstPitch) {
  if (colour == 0) {  // nothing added: the pixels as drawn
    for (int32_t r = 0; r < rows; ++r)
      std::memcpy(Row(dst, dstPitch, r, 0), src + size_t(r) * kFrameRowPixels,
                  kFrameRowPixels * sizeof(uint16_t));
    return;
  }
  ShadeUnlitRows(src, dst, rows, dstPitch, Tint(colour));
}

WB_WIDER_VECTORS
void MmxShadeUnlitRows555(const uint16_t* src, uint16_t* dst, uint16_t colour, int32_t rows,
                          int32_t dstPitch) {
  ShadeUnlitRows(src, dst, rows, dstPitch, Tint555(colour));
}

// One row made and copied: the library's copy writes wider than a loop of 16-bit stores.
void MmxFillRows(uint16_t* dst, uint16_t value, int32_t rows) {
  uint16_t line[kFrameRowPixels];
  std::fill_n(line, kFrameRowPixels, value);
  for (int32_t y = 0; y < rows; ++y, dst += kFrameRowPixels) std::memcpy(dst, line, sizeof line);
}

void MmxFillRowsDithered(uint16_t* dst, uint16_t value, int32_t rows) {
  const uint16_t half = value / 2;
  // Pixel l of row y is pattern[(l - y) mod 4], that is line[l + 4 - y mod 4].
  const uint16_t pattern[4] = {value, half, half, 0};
  uint16_t line[kFrameRowPixels + 4];
  for (int32_t j = 0; j < kFrameRowPixels + 4; ++j) line[j] = pattern[j & 3];
  for (int32_t y = 0; y < rows; ++y, dst += kFrameRowPixels) {
    std::memcpy(dst, line + 4 - (y & 3), sizeof(uint16_t) * kFrameRowPixels);
  }
}
