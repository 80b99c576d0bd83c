#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace platform {

void ShownFrame::Take(const PixelView& frame, std::vector<Rect>& changed) {
  changed.clear();
  auto frameRow = [&](int32_t y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(frame.pixels) +
                                             ptrdiff_t(y) * frame.pitch);
  };
  auto shownRow = [&](int32_t y) { return pixels_.data() + size_t(y) * size_t(frame.width); };
  auto keep = [&](const Rect& rect) {
    const size_t bytes = size_t(rect.Width()) * sizeof(uint16_t);
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
      std::memcpy(shownRow(y) + rect.left, frameRow(y) + rect.left, bytes);
    }
    changed.push_back(rect);
  };
  if (!known_ || frame.width != width_ || frame.height != height_) {
    pixels_.resize(size_t(frame.width) * size_t(frame.height));
    width_ = frame.width;
    height_ = frame.height;
    known_ = true;
    keep(Rect{0, 0, frame.width, frame.height});
    return;
  }
  const size_t rowBytes = size_t(frame.width) * sizeof(uint16_t);
  const int32_t pieces = (frame.width + kPieceWidth - 1) / kPieceWidth;
  std::vector<uint8_t>& differs = differs_;
  for (int32_t top = 0; top < frame.height; top += kPieceHeight) {
    const int32_t bottom = std::min(top + kPieceHeight, frame.height);
    differs.assign(size_t(pieces), 0);
    bool any = false;
    for (int32_t y = top; y < bottom; ++y) {
      // Most rows of a frame at rest are the same whole.
      if (std::memcmp(frameRow(y), shownRow(y), rowBytes) == 0) continue;
      any = true;
      for (int32_t piece = 0; piece < pieces; ++piece) {
        if (differs[size_t(piece)]) continue;
        const int32_t left = piece * kPieceWidth;
        const int32_t width = std::min(kPieceWidth, frame.width - left);
        differs[size_t(piece)] = std::memcmp(frameRow(y) + left, shownRow(y) + left,
                                             size_t(width) * sizeof(uint16_t)) != 0;
      }
    }
    if (!any) continue;
    for (int32_t piece = 0; piece < pieces;) {
      if (!differs[size_t(piece)]) {
        ++piece;
        continue;
      }
      const int32_t first = piece;
      while (piece < pieces && differs[size_t(piece)]) ++piece;
      keep(Rect{first * kPieceWidth, top, std::min(piece * kPieceWidth, frame.width), bottom});
    }
  }
}

}  // namespace platform
