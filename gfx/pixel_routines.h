// The per-frame pixel work on 16-bit pixels: rectangle blits with a colour key and a per-pixel
// operation, the light map's stamps and the final shading of the frame, row fills.
//
// Rectangle blits take a source rectangle, already clipped by the caller, and the destination
// position; pitches are in bytes. Only the rectangle's pixels are touched. Source pixels equal
// to the key keep the destination pixel. Channels: red bits 11-15, green 5-10, blue 0-4.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rect.h"

// Width of the full-frame rows of the row routines.
inline constexpr int32_t kFrameRowPixels = 800;

// The processor's packed-integer support; every supported processor has it.
bool HasMmx();

void MmxBlitKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Writes the 555 form of each pixel; the 565 key is converted the same way before comparing.
void MmxBlitKeyed555(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                     uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, d + s).
void MmxBlitAdditiveKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                          int32_t y, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel d + (((s - d + 64) * a) >> 8) - (a >> 2), alpha above 256 taken as 256.
void MmxBlitAlphaKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, (s * level) >> 6), level above 256 taken as 256.
void MmxBlitScaledKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                        uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, s + colour's channel).
void MmxBlitTintKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                      uint16_t key, uint16_t colour, int32_t srcPitch, int32_t dstPitch);
// As the keyed copy and the tint on half the pixels: in the first row lanes 0 and 2 of each
// group when phase is even, lanes 1 and 3 when odd, inverted on every following row.
void MmxBlitCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                         uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase);
void MmxBlitTintCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                             int32_t y, uint16_t key, uint16_t colour, int32_t srcPitch,
                             int32_t dstPitch, int32_t phase);
// d = the larger of s (or s << 1) and d as signed 16-bit values; no key.
void MmxBlitMax(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                int32_t srcPitch, int32_t dstPitch);
void MmxBlitMaxDoubled(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       int32_t srcPitch, int32_t dstPitch);

// A picture's pixels that differ from its key, as runs along each row, with those pixels packed
// in run order: a keyed copy reads only the pixels it writes and skips the transparent ones
// without looking at them. A row of many short runs (a checkerboard) keeps its whole span
// instead, key pixels included, and is copied by one keyed select. The view reads runs kept
// anywhere (KeyRuns' vectors, or one block with a kept frame).
struct KeyRun {
  uint16_t start, length;
};
struct KeyRow {
  uint32_t run;    // the row's first run
  uint32_t pixel;  // and its first packed pixel
};
struct KeyRunsView {
  // Row r's runs are runs[rows[r].run] .. runs[rows[r + 1].run], its pixels from
  // pixels[rows[r].pixel].
  const KeyRow* rows = nullptr;
  const KeyRun* runs = nullptr;
  const uint16_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t key = 0;  // the transparent colour the runs leave out
};
struct KeyRuns {
  using Run = KeyRun;
  std::vector<KeyRow> rows;  // height + 1, or none for no picture
  std::vector<Run> runs;
  std::vector<uint16_t> pixels;
  int32_t width = 0;
  uint16_t key = 0;
  bool Empty() const { return rows.empty(); }
  operator KeyRunsView() const {
    return {rows.data(), runs.data(), pixels.data(), width,
            rows.empty() ? 0 : int32_t(rows.size() - 1), key};
  }
};
// The runs of a w x h picture (w up to 65,535) with pitch in bytes.
KeyRuns MakeKeyRuns(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, uint16_t key);
// The same pixels as MmxBlitKeyed of the picture the runs were made from, with their key.
void RunBlitKeyed(const KeyRunsView& runs, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  int32_t dstPitch);
// Whether the picture's pixel (x, y) differs from the key; false outside the picture.
bool RunsCover(const KeyRunsView& runs, int64_t x, int64_t y);

// Full-frame rows: src and light are packed 800-pixel rows; dst advances dstPitch bytes a row
// and is only written. Per channel min(max, ((s * k) >> 6) + colour's channel), k the pixel's
// light level; the 555 form halves green's scale and takes the colour's green as 555.
void MmxShadeRows565(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch);
void MmxShadeRows555(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch);
// rows x 800 consecutive pixels.
void MmxFillRows(uint16_t* dst, uint16_t value, int32_t rows);
// A diagonal pattern of value, value / 2 and 0 moving one pixel right every row.
void MmxFillRowsDithered(uint16_t* dst, uint16_t value, int32_t rows);
