/*
 * Compares the MMX pixel routines, pixel for pixel, with plain C++ models that work on one channel
 * at a time. KeyedCases pairs a routine with a function for a single pixel; ReferenceBlit applies
 * that function to a copy of the destination, the routine then runs on the destination itself, and
 * the two buffers are compared whole, padding and spare pixels included. The run-length copy is
 * held against MmxBlitKeyed instead, and unlit shading against lit shading at level 64. Random
 * input comes from generators with fixed seeds, so a failing trial repeats on the next run.
 */
#include "gfx/pixel_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// A pixel buffer whose rows may be longer than the picture (pitch) and which ends with the
// four spare pixels the routines are allowed to touch.
struct Buffer {
  // The extra pixels lengthen each row without belonging to the picture, so a routine that mixes
  // up width and pitch lands on the wrong pixels. Buffer(5, 3, 2) has a stride of 7 and holds 7 *
  // 3 + 4 = 25 pixels.
  Buffer(int w, int h, int extra = 0) : width(w), height(h), stride(w + extra) {
    px.assign(size_t(stride) * h + 4, 0);
  }
  uint16_t* data() { return px.data(); }
  // The routines take the pitch in bytes, while stride counts 16-bit pixels.
  int pitch() const { return stride * 2; }
  // There is no bounds check: x up to stride - 1 stays in the row, and a larger x reaches into the
  // next one.
  uint16_t& at(int x, int y) { return px[size_t(y) * stride + x]; }
  void Randomise(std::mt19937& rng, uint16_t key) {
    // Plenty of key pixels, so that whole groups of four are transparent.
    for (auto& p : px) p = rng() % 3 == 0 ? key : uint16_t(rng());
  }
  int width, height, stride;
  std::vector<uint16_t> px;
};

// Channel helpers of the reference model, written per channel with signed arithmetic.
struct Channels {
  int r, g, b;
};
// Red and blue come out as 0..31 and green as 0..63; 0x4208 gives 8, 16, 8.
Channels Split(uint16_t p) {
  return {p >> 11, (p >> 5) & 63, p & 31};
}
// Nothing is masked here, so each channel must already be in range. A green of 64 would carry into
// red, and a red of 32 would be cut off by the cast.
uint16_t Join(Channels c) {
  return uint16_t((c.r << 11) | (c.g << 5) | c.b);
}
// The third argument given to f is the channel's maximum, 31 or 63, so that one function can
// saturate all three channels. What f returns must stay within 0 and that maximum, as Join needs.
template <class F>
uint16_t PerChannel(uint16_t s, uint16_t d, F f) {
  const Channels a = Split(s), b = Split(d);
  return Join({f(a.r, b.r, 31), f(a.g, b.g, 63), f(a.b, b.b, 31)});
}
// Green drops its lowest bit to fit five bits and red moves down one place, so 0xFFFF becomes
// 0x7FFF, and 0x0020 becomes 0, the same as black.
uint16_t To555(uint16_t p) {
  const Channels c = Split(p);
  return uint16_t((c.r << 10) | ((c.g >> 1) << 5) | c.b);
}

using Lane = std::function<uint16_t(uint16_t s, uint16_t d)>;

// The routines' frame as the four-lane groups do it: g full groups, a final group masked to the
// rectangle, all-key groups skipped, key lanes kept; checkerboard lanes by phase and row.
enum class KeyTest { kRaw, k555, kNone };

// The rectangle excludes its right and bottom edges and must lie inside src, and its copy at (x,
// y) inside dst, because at() does not check. The lane function receives the old destination
// value, and each pixel is visited once, so a blend is never applied twice.
void ReferenceBlit(Buffer& src, Buffer& dst, Rect r, int x, int y, uint16_t key, KeyTest keyTest,
                   const Lane& lane, int phase) {
  const int w = r.Width(), h = r.Height();
  if (w == 0 || h == 0) return;
  for (int row = 0; row < h; ++row) {
    for (int group = 0; group * 4 < w; ++group) {
      for (int l = 0; l < 4; ++l) {
        const int i = group * 4 + l;
        if (i >= w) break;  // past the right edge: written back unchanged
        const uint16_t s = src.at(r.left + i, r.top + row);
        uint16_t& d = dst.at(x + i, y + row);
        // With k555 both sides are converted before comparing, so two source values that differ
        // only in green's lowest bit count as the same key.
        const bool transparent = keyTest == KeyTest::k555   ? To555(s) == To555(key)
                                 : keyTest == KeyTest::kRaw ? s == key
                                                            : false;
        // Phase 0 draws lanes 0 and 2 on even rows and lanes 1 and 3 on odd rows; phase 1 swaps
        // them, and 2 and 3 repeat 0 and 1. Lanes and rows count from the rectangle's corner, so
        // moving the destination does not shift the pattern. A negative phase switches the test
        // off.
        const bool checkerOff = phase >= 0 && ((l & 1) != ((phase + row) & 1));
        if (!transparent && !checkerOff) d = lane(s, d);
      }
    }
  }
}

// The routine member gives blits with different parameters one common signature, and lane states
// what one visible pixel must become. Key test and phase are kept as data because ReferenceBlit
// applies them outside the lane function.
struct KeyedCase {
  const char* name;
  std::function<void(Buffer&, Buffer&, Rect, int, int, uint16_t)> routine;
  Lane lane;
  KeyTest keyTest = KeyTest::kRaw;
  int phase = -1;  // checkerboard phase, -1 for none
};

// Its channels are 9, 19 and 9, so a tinted red or blue saturates from 22 upwards and a green from
// 44.
constexpr uint16_t kTint = 0x4A69;

// Both the lane model test and the empty rectangle test walk this list, so a routine added here is
// covered by both.
std::vector<KeyedCase> KeyedCases() {
  std::vector<KeyedCase> cases;
  cases.push_back({"Keyed",
                   [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                     MmxBlitKeyed(s.data(), d.data(), r, x, y, k, s.pitch(), d.pitch());
                   },
                   [](uint16_t s, uint16_t) { return s; }});
  cases.push_back({"Keyed555",
                   [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                     MmxBlitKeyed555(s.data(), d.data(), r, x, y, k, s.pitch(), d.pitch());
                   },
                   [](uint16_t s, uint16_t) { return To555(s); }, KeyTest::k555});
  // The comparison takes the whole pixel as one signed 16-bit number, not channel by channel, so a
  // source with its top bit set counts as negative and loses to 0x0001.
  cases.push_back(
      {"Max",
       [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t) {
         MmxBlitMax(s.data(), d.data(), r, x, y, s.pitch(), d.pitch());
       },
       [](uint16_t s, uint16_t d) { return uint16_t(std::max(int16_t(s), int16_t(d))); },
       KeyTest::kNone});
  // Doubling wraps to 16 bits before the signed comparison: 0x4000 turns into 0x8000, which is
  // negative and loses to a small destination value.
  cases.push_back({"MaxDoubled",
                   [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t) {
                     MmxBlitMaxDoubled(s.data(), d.data(), r, x, y, s.pitch(), d.pitch());
                   },
                   [](uint16_t s, uint16_t d) {
                     return uint16_t(std::max(int16_t(uint16_t(s * 2)), int16_t(d)));
                   },
                   KeyTest::kNone});
  cases.push_back({"Additive",
                   [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                     MmxBlitAdditiveKeyed(s.data(), d.data(), r, x, y, k, s.pitch(), d.pitch());
                   },
                   [](uint16_t s, uint16_t d) {
                     return PerChannel(s, d,
                                       [](int a, int b, int m) { return std::min(m, a + b); });
                   }});
  // Values above 256 are expected to act as 256, which gives the source unchanged. The lambdas
  // capture alpha by copy because they are called after this loop has ended.
  for (int alpha : {0, 1, 77, 128, 255, 256, 300, 65535}) {
    cases.push_back(
        {"Alpha",
         [alpha](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
           MmxBlitAlphaKeyed(s.data(), d.data(), r, x, y, uint16_t(alpha), k, s.pitch(), d.pitch());
         },
         [alpha](uint16_t s, uint16_t d) {
           const int a = std::min(alpha, 256);
           // Adding 64 keeps the product positive, so the division rounds down even when the
           // source is darker; a / 4 then takes the bias out again. For source 0, destination 31
           // and alpha 128 this is 31 + 33 * 128 / 256 - 32 = 15, whereas dividing the negative
           // difference directly would give 16.
           return PerChannel(
               s, d, [a](int sc, int dc, int) { return dc + (sc - dc + 64) * a / 256 - a / 4; });
         }});
  }
  // Level 64 leaves a channel as it is and 256, the cap, multiplies it by four; level 33 turns 31
  // into 31 * 33 / 64 = 15.
  for (int level : {0, 1, 33, 64, 128, 256, 999}) {
    cases.push_back({"Scaled",
                     [level](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                       MmxBlitScaledKeyed(s.data(), d.data(), r, x, y, uint16_t(level), k,
                                          s.pitch(), d.pitch());
                     },
                     [level](uint16_t s, uint16_t d) {
                       const int l = std::min(level, 256);
                       return PerChannel(
                           s, d, [l](int sc, int, int m) { return std::min(m, sc * l / 64); });
                     }});
  }
  // The destination plays no part: the tint is added to the source and the sum replaces the pixel.
  // Checkered tinting below reuses the same function, as only the choice of pixels differs.
  const Lane tint = [](uint16_t s, uint16_t) {
    return PerChannel(s, kTint, [](int sc, int cc, int m) { return std::min(m, sc + cc); });
  };
  cases.push_back({"Tint",
                   [](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                     MmxBlitTintKeyed(s.data(), d.data(), r, x, y, k, kTint, s.pitch(), d.pitch());
                   },
                   tint});
  for (int phase : {0, 1, 2, 3}) {
    cases.push_back({"Checker",
                     [phase](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                       MmxBlitCheckerKeyed(s.data(), d.data(), r, x, y, k, s.pitch(), d.pitch(),
                                           phase);
                     },
                     [](uint16_t s, uint16_t) { return s; }, KeyTest::kRaw, phase});
    cases.push_back({"TintChecker",
                     [phase](Buffer& s, Buffer& d, Rect r, int x, int y, uint16_t k) {
                       MmxBlitTintCheckerKeyed(s.data(), d.data(), r, x, y, k, kTint, s.pitch(),
                                               d.pitch(), phase);
                     },
                     tint, KeyTest::kRaw, phase});
  }
  return cases;
}

// Every keyed routine against the lane model on random pictures, rectangles of every width
// remainder, different pitches and keys; pixels outside the rectangle, including those right
// of it, must keep their values.
TEST(PixelRoutinesTest, KeyedBlitsMatchTheLaneModel) {
  std::mt19937 rng(20240611);
  for (const KeyedCase& c : KeyedCases()) {
    for (int trial = 0; trial < 60; ++trial) {
      // Every third trial uses key 0, so black as the transparent colour is tested often and not
      // left to chance.
      const uint16_t key = trial % 3 == 0 ? 0 : uint16_t(rng());
      const int w = 1 + int(rng() % 41), h = 1 + int(rng() % 4);
      // The margins match the random offsets: left is at most 7 and top at most 3, so the
      // rectangle stays inside the source. The destination has 9 columns and 2 rows to spare for x
      // and y.
      Buffer src(w + 7, h + 3, int(rng() % 5));
      Buffer dst(w + 9, h + 2, int(rng() % 5));
      src.Randomise(rng, key);
      dst.Randomise(rng, key);
      const Rect r{int(rng() % 8), int(rng() % 4), 0, 0};
      const Rect rect{r.left, r.top, r.left + w, r.top + h};
      const int x = int(rng() % (dst.width - w + 1)), y = int(rng() % (dst.height - h + 1));
      // The copy must be taken before the routine runs, since the blending lanes read the old
      // destination pixels.
      Buffer expected = dst;
      ReferenceBlit(src, expected, rect, x, y, key, c.keyTest, c.lane, c.phase);
      c.routine(src, dst, rect, x, y, key);
      ASSERT_EQ(dst.px, expected.px) << c.name << " trial " << trial << " w " << w;
    }
  }
}

// The run-length copy against the keyed copy on random pictures, keys, pitches and clipped
// rectangles, from single pixels (rows kept whole as a span) to runs longer than every size class
// of the copy; the runs' hit test against the pixels, inside and around the picture.
TEST(PixelRoutinesTest, RunBlitMatchesTheKeyedBlit) {
  std::mt19937 rng(1906);
  for (int trial = 0; trial < 450; ++trial) {
    const bool longRuns = trial % 3 == 2;
    const int w = 1 + int(rng() % (longRuns ? 200 : 90)), h = 1 + int(rng() % 40);
    const uint16_t key = trial % 3 == 0 ? 0 : uint16_t(rng());
    Buffer src(w, h, int(rng() % 5));
    const uint32_t longest = longRuns ? 150 : trial % 2 ? 3 : 30;
    for (size_t i = 0; i < src.px.size();) {
      const bool clear = rng() % 2 == 0;
      // An opaque pixel gets a lowest bit opposite to the key's, so it can never equal the key by
      // chance. With an odd key, rng() | 1 sets the bit and the exclusive or clears it again. Runs
      // are laid over the buffer without regard to row ends, so they can cross from one row into
      // the next.
      for (uint32_t run = 1 + rng() % longest; run > 0 && i < src.px.size(); --run)
        src.px[i++] = clear ? key : uint16_t(rng() | 1) ^ (key & 1);
    }
    const KeyRuns runs = MakeKeyRuns(src.data(), w, h, src.pitch(), key);
    Buffer keyed(240, 60, 3), run(240, 60, 3);
    // Both destinations need the same background, or pixels left alone under transparent runs
    // would differ.
    keyed.Randomise(rng, 1);
    run.px = keyed.px;
    const int left = int(rng() % uint32_t(w)), top = int(rng() % uint32_t(h));
    // Right is at least left + 1 and at most w, and likewise for the bottom, so the rectangle is
    // never empty and never leaves the picture.
    const Rect rect{left, top, left + 1 + int(rng() % uint32_t(w - left)),
                    top + 1 + int(rng() % uint32_t(h - top))};
    const int x = int(rng() % uint32_t(240 - rect.Width() + 1));
    const int y = int(rng() % uint32_t(60 - rect.Height() + 1));
    MmxBlitKeyed(src.data(), keyed.data(), rect, x, y, key, src.pitch(), keyed.pitch());
    RunBlitKeyed(runs, run.data(), rect, x, y, run.pitch());
    ASSERT_EQ(run.px, keyed.px) << "trial " << trial;
    for (int probe = 0; probe < 20; ++probe) {
      // Probes range from -2 to two columns or rows past the edge; inside is tested first so that
      // at() is not called with such coordinates.
      const int px = int(rng() % uint32_t(w + 4)) - 2, py = int(rng() % uint32_t(h + 4)) - 2;
      const bool inside = px >= 0 && py >= 0 && px < w && py < h;
      const bool shown = inside && src.at(px, py) != key;
      ASSERT_EQ(RunsCover(runs, px, py), shown) << "trial " << trial << " at " << px << "," << py;
    }
  }
}

TEST(PixelRoutinesTest, EmptyRectangleTouchesNothing) {
  Buffer src(8, 4), dst(8, 4);
  std::fill(dst.px.begin(), dst.px.end(), 0x1234);
  const std::vector<uint16_t> before = dst.px;
  for (const KeyedCase& c : KeyedCases()) {
    // The first rectangle has no width and the second no height. The source is all zero and the
    // key 0xFFFF, so no pixel is skipped as transparent, and a stray plain copy would show as 0
    // over 0x1234.
    c.routine(src, dst, Rect{2, 1, 2, 3}, 0, 0, 0xFFFF);
    c.routine(src, dst, Rect{2, 1, 5, 1}, 0, 0, 0xFFFF);
  }
  EXPECT_EQ(dst.px, before);
}

// One pixel per row for a width-1 rectangle, four for width 4; the canaries to the right (and
// the spare pixels after the last row) keep their values.
TEST(PixelRoutinesTest, NarrowRectanglesWriteOnlyTheirPixels) {
  for (int w : {1, 2, 3, 4, 5}) {
    Buffer src(w, 3), dst(w, 3);  // the rectangle ends exactly at the rows' end
    std::fill(src.px.begin(), src.px.end(), 0x0841);
    std::fill(dst.px.begin(), dst.px.end(), 0xCAFE);
    MmxBlitKeyed(src.data(), dst.data(), Rect{0, 0, w, 3}, 0, 0, 0, src.pitch(), dst.pitch());
    for (size_t i = 0; i < dst.px.size(); ++i) {
      EXPECT_EQ(dst.px[i], i < size_t(w) * 3 ? 0x0841 : 0xCAFE) << "width " << w << " pixel " << i;
    }
    // Three more columns per row give the blending routine neighbours on the right that a group of
    // four would reach.
    Buffer wide(w + 3, 3);
    std::fill(wide.px.begin(), wide.px.end(), 0xCAFE);
    MmxBlitAdditiveKeyed(src.data(), wide.data(), Rect{0, 0, w, 3}, 0, 0, 0, src.pitch(),
                         wide.pitch());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < w + 3; ++x) {
        // 0x0841 has channels 1, 2, 1 and 0xCAFE has 25, 23, 30; their sums 26, 25, 31 join to
        // 0xD33F.
        EXPECT_EQ(wide.at(x, y), x < w ? 0xD33F : 0xCAFE) << "width " << w;
      }
    }
  }
}

struct PixelCase {
  const char* name;
  uint16_t source, dest, expected;
};

TEST(PixelRoutinesTest, SinglePixelResults) {
  // The result is returned by value, which matters because dst is gone once the call ends.
  auto one = [](auto routine, uint16_t s, uint16_t d) {
    Buffer src(1, 1), dst(1, 1);
    src.at(0, 0) = s;
    dst.at(0, 0) = d;
    routine(src, dst);
    return dst.at(0, 0);
  };
  const Rect r{0, 0, 1, 1};
  auto additive = [&](Buffer& s, Buffer& d) {
    MmxBlitAdditiveKeyed(s.data(), d.data(), r, 0, 0, 0, s.pitch(), d.pitch());
  };
  auto scaled = [&](uint16_t level) {
    // Capturing by copy is needed here, as the returned routine is called after the level
    // parameter has gone.
    return [=](Buffer& s, Buffer& d) {
      MmxBlitScaledKeyed(s.data(), d.data(), r, 0, 0, level, 0, s.pitch(), d.pitch());
    };
  };
  auto alpha = [&](uint16_t a) {
    return [=](Buffer& s, Buffer& d) {
      MmxBlitAlphaKeyed(s.data(), d.data(), r, 0, 0, a, 0, s.pitch(), d.pitch());
    };
  };
  auto keyed555 = [&](uint16_t key) {
    return [=](Buffer& s, Buffer& d) {
      MmxBlitKeyed555(s.data(), d.data(), r, 0, 0, key, s.pitch(), d.pitch());
    };
  };
  auto max = [&](Buffer& s, Buffer& d) {
    MmxBlitMax(s.data(), d.data(), r, 0, 0, s.pitch(), d.pitch());
  };
  auto maxDoubled = [&](Buffer& s, Buffer& d) {
    MmxBlitMaxDoubled(s.data(), d.data(), r, 0, 0, s.pitch(), d.pitch());
  };
  EXPECT_EQ(one(additive, 0x0821, 0x0821), 0x1042);
  EXPECT_EQ(one(additive, 0xFFFF, 0x0821), 0xFFFF);
  EXPECT_EQ(one(additive, 0x0000, 0x0821), 0x0821);  // key 0: black is transparent
  EXPECT_EQ(one(scaled(64), 0x4208, 0x1111), 0x4208);
  EXPECT_EQ(one(scaled(64), 0xFFFF, 0x1111), 0xFFFF);
  // Level 128 doubles channels 8, 16, 8 to 16, 32, 16; doubling once more passes 31 and 63, so the
  // next case saturates to white.
  EXPECT_EQ(one(scaled(128), 0x4208, 0x1111), 0x8410);
  EXPECT_EQ(one(scaled(128), 0x8410, 0x1111), 0xFFFF);
  EXPECT_EQ(one(scaled(256), 0x0841, 0x1111), 0x2104);
  EXPECT_EQ(one(alpha(0), 0xF800, 0x001F), 0x001F);
  EXPECT_EQ(one(alpha(256), 0xF800, 0x001F), 0xF800);
  EXPECT_EQ(one(alpha(300), 0xF800, 0x001F), 0xF800);
  EXPECT_EQ(one(keyed555(0x1234), 0xFFFF, 0x1111), 0x7FFF);
  // The key is compared in 555 form: green's lowest bit does not count.
  EXPECT_EQ(one(keyed555(0x0000), 0x0020, 0x1111), 0x1111);
  EXPECT_EQ(one(max, 0x8000, 0x0001), 0x0001);
  EXPECT_EQ(one(max, 0x0002, 0x0001), 0x0002);
  EXPECT_EQ(one(maxDoubled, 0x0030, 0x0050), 0x0060);
  EXPECT_EQ(one(maxDoubled, 0x4000, 0x0001), 0x0001);  // doubled to 0x8000, negative
}

TEST(PixelRoutinesTest, ShadeRows) {
  constexpr int kRows = 3, kPitchPixels = 808;
  std::mt19937 rng(7);
  // Source and light rows are packed at 800 pixels, while destination rows follow the pitch of
  // 808.
  std::vector<uint16_t> src(kRows * 800), light(kRows * 800);
  for (auto& p : src) p = uint16_t(rng());
  struct Case {
    uint16_t light, colour;
    bool is555;
  };
  for (const Case& c :
       {Case{64, 0, false}, Case{0, 0x8A51, false}, Case{0, 0x8A51, true}, Case{37, 0x0841, false},
        Case{200, 0x18E3, false}, Case{255, 0, true}, Case{64, 0, true}, Case{510, 0x0020, false},
        Case{4000, 0, false}, Case{65535, 0, true}}) {
    std::fill(light.begin(), light.end(), c.light);
    std::vector<uint16_t> dst(size_t(kRows) * kPitchPixels, 0xBEEF);
    (c.is555 ? MmxShadeRows555 : MmxShadeRows565)(src.data(), dst.data(), light.data(), c.colour,
                                                  kRows, kPitchPixels * 2);
    for (int y = 0; y < kRows; ++y) {
      for (int i = 0; i < kPitchPixels; ++i) {
        const uint16_t got = dst[size_t(y) * kPitchPixels + i];
        if (i >= 800) {
          ASSERT_EQ(got, 0xBEEF);  // past the row: not written
          continue;
        }
        const Channels s = Split(src[y * 800 + i]), col = Split(c.colour);
        const int k = c.light;
        // The product is scaled down before the colour is added, and only the sum is capped:
        // channel 20 at light 37 with colour 1 gives (740 >> 6) + 1 = 12. Even 65535 * 63 fits an
        // int, so the model itself cannot overflow.
        auto shade = [](int ch, int k, int shift, int add, int max) {
          return std::min(max, (ch * k >> shift) + add);
        };
        const int r = shade(s.r, k, 6, col.r, 31), b = shade(s.b, k, 6, col.b, 31);
        // The 555 green shifts by 7 rather than 6 to halve a six-bit channel into five bits: 63 at
        // light 64 gives 4032 >> 7 = 31. The colour's green likewise loses its lowest bit.
        const uint16_t want =
            c.is555 ? uint16_t((r << 10) | (shade(s.g, k, 7, (c.colour >> 6) & 31, 31) << 5) | b)
                    : Join({r, shade(s.g, k, 6, col.g, 63), b});
        ASSERT_EQ(got, want) << "light " << c.light << " pixel " << i;
      }
    }
    // The 555 case is left out because its result is converted and so need not equal the source
    // value.
    if (c.light == 64 && c.colour == 0 && !c.is555) {
      EXPECT_EQ(dst[5], src[5]);  // light 64 and no colour copies
    }
    if (c.light == 0 && !c.is555) {
      EXPECT_EQ(dst[5], c.colour);  // light 0 writes the colour
    }
  }
}

// Without a light layer every pixel is shaded as at the neutral level 64: every 16-bit value,
// with colours that add nothing, a little and enough to saturate, in both formats.
TEST(PixelRoutinesTest, ShadeUnlitRowsAsAtTheNeutralLevel) {
  constexpr int kRows = 82, kPitchPixels = 803;  // 82 rows of 800 hold every value
  std::vector<uint16_t> src(kRows * 800), neutral(kRows * 800, 64);
  // There are 65600 pixels, so the last 64 wrap round and repeat the values 0 to 63.
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i);
  for (const bool is555 : {false, true}) {
    for (const uint16_t colour : {0x0000, 0x0841, 0x8A51, 0x18E3, 0x0020, 0xFFFF}) {
      // Starting both buffers from the same filler lets one comparison also catch a write into the
      // three padding pixels that only one of the two routines makes.
      std::vector<uint16_t> lit(size_t(kRows) * kPitchPixels, 0xBEEF), unlit = lit;
      (is555 ? MmxShadeRows555 : MmxShadeRows565)(src.data(), lit.data(), neutral.data(), colour,
                                                  kRows, kPitchPixels * 2);
      (is555 ? MmxShadeUnlitRows555 : MmxShadeUnlitRows565)(src.data(), unlit.data(), colour, kRows,
                                                            kPitchPixels * 2);
      EXPECT_EQ(unlit, lit) << (is555 ? "555 " : "565 ") << colour;
    }
  }
}

TEST(PixelRoutinesTest, Fills) {
  std::vector<uint16_t> rows(5 * 800 + 1, 0xAAAA);
  MmxFillRows(rows.data(), 0x1234, 5);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 0x1234), 5 * 800);
  EXPECT_EQ(rows.back(), 0xAAAA);

  std::fill(rows.begin(), rows.end(), 0xAAAA);
  MmxFillRowsDithered(rows.data(), 7, 5);
  // Each row is the one above moved right by one pixel, and the pattern repeats every four rows
  // and columns. The fifth row checks that it starts again from the first.
  const uint16_t patterns[4][4] = {{7, 3, 3, 0}, {0, 7, 3, 3}, {3, 0, 7, 3}, {3, 3, 0, 7}};
  for (int y = 0; y < 5; ++y) {
    for (int i = 0; i < 800; ++i) {
      ASSERT_EQ(rows[y * 800 + i], patterns[y % 4][i % 4]) << "row " << y << " pixel " << i;
    }
  }
  EXPECT_EQ(rows.back(), 0xAAAA);
}

// The other tests call the routines without asking HasMmx() first, so a processor without MMX is
// reported here by name.
TEST(PixelRoutinesTest, MmxIsPresent) {
  EXPECT_TRUE(HasMmx());
}

}  // namespace
