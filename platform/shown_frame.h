// The pixels a window shows, kept so that a new frame is compared with them: only the parts
// that differ need converting and sending to the display again, and a frame equal to the shown
// one nothing at all.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

namespace platform {

class ShownFrame {
 public:
  // Pieces the comparison works in: a piece differs when one of its pixels does. A row of a
  // piece is 64 bytes of a window of four-byte pixels: narrower pieces convert and send fewer
  // unchanged pixels around small moving things (snow), for more rectangles.
  static constexpr int32_t kPieceWidth = 16;
  static constexpr int32_t kPieceHeight = 8;

  // The shown picture is no longer known (the window was uncovered, resized or made anew): the
  // next frame differs everywhere.
  void Forget() { known_ = false; }
  // Fills changed with the rectangles of the frame that differ from the shown picture (the
  // whole frame while that is not known; none when the frame is the same), runs of pieces
  // side by side, a run continued by the same run in the bands below, and keeps their pixels
  // as the shown picture from then on.
  void Take(const PixelView& frame, std::vector<Rect>& changed);

 private:
  std::vector<uint16_t> pixels_;
  std::vector<uint8_t> differs_;  // of the pieces of one band
  // The changed rectangles that reach down to the band being compared, and those that reach
  // below it, left to right.
  std::vector<size_t> open_, reaching_;
  int32_t width_ = 0, height_ = 0;
  bool known_ = false;
};

}  // namespace platform
