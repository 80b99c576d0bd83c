// A picture's pixels that differ from its key, as runs along each row, with those pixels packed
// in run order: a keyed copy reads only the pixels it writes and skips the transparent ones
// without looking at them. A row of many short runs (a checkerboard) keeps its whole span
// instead, key pixels included, and is copied by one keyed select. The view reads runs kept
// anywhere (KeyRuns' vectors, or one block with a kept frame).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rect.h"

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
    return {
        rows.data(), runs.data(), pixels.data(), width, rows.empty() ? 0 : int32_t(rows.size() - 1),
        key};
  }
};
// The runs of a w x h picture (w up to 65,535) with pitch in bytes.
KeyRuns MakeKeyRuns(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, uint16_t key);
// The same, made again into runs' own memory, which a picture made anew after every change
// of its pixels keeps reusing.
void RemakeKeyRuns(KeyRuns& runs, const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch,
                   uint16_t key);
// The pixels a keyed copy of rect of the picture the runs were made from would write, with their
// key, the rectangle's top-left pixel landing at (x, y). rect lies inside the picture and the
// destination, whose pitch is in bytes.
void RunBlitKeyed(const KeyRunsView& runs, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  int32_t dstPitch);
// Whether the picture's pixel (x, y) differs from the key; false outside the picture.
bool RunsCover(const KeyRunsView& runs, int64_t x, int64_t y);
