#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int32_t kPieceWidth = ShownFrame::kPieceWidth;

// A piece's row in one vector, which the compiler splits into the widest registers the processor
// has.
using PieceRow = uint16_t __attribute__((vector_size(kPieceWidth * sizeof(uint16_t))));

// Whether the pieces' pixels differ: one vector compare instead of a library call.
inline bool PieceDiffers(const uint16_t* a, const uint16_t* b) {
  PieceRow x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  const PieceRow d = x ^ y;
  uint64_t words[sizeof d / sizeof(uint64_t)];
  std::memcpy(words, &d, sizeof d);
  uint64_t any = 0;
  for (const uint64_t w : words) any |= w;
  return any != 0;
}

// Marks the pieces of one row whose pixels differ; answers whether any does.
#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
bool MarkChangedPieces(const uint16_t* row, const uint16_t* shown, int32_t width,
                       uint8_t* differs) {
  uint8_t any = 0;
  int32_t piece = 0;
  for (; (piece + 1) * kPieceWidth <= width; ++piece) {
    const uint8_t differ = PieceDiffers(row + piece * kPieceWidth, shown + piece * kPieceWidth);
    differs[piece] |= differ;
    any |= differ;
  }
  const int32_t left = piece * kPieceWidth;
  if (left < width &&
      std::memcmp(row + left, shown + left, size_t(width - left) * sizeof(uint16_t)) != 0)
    any = differs[piece] = 1;
  return any != 0;
}

}  // namespace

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
  };
  if (!known_ || frame.width != width_ || frame.height != height_) {
    pixels_.resize(size_t(frame.width) * size_t(frame.height));
    width_ = frame.width;
    height_ = frame.height;
    known_ = true;
    keep(Rect{0, 0, frame.width, frame.height});
    changed.push_back(Rect{0, 0, frame.width, frame.height});
    return;
  }
  const size_t rowBytes = size_t(frame.width) * sizeof(uint16_t);
  const int32_t pieces = (frame.width + kPieceWidth - 1) / kPieceWidth;
  std::vector<uint8_t>& differs = differs_;
  bool rowChanged = false;
  open_.clear();
  for (int32_t top = 0; top < frame.height; top += kPieceHeight) {
    const int32_t bottom = std::min(top + kPieceHeight, frame.height);
    differs.assign(size_t(pieces), 0);
    bool any = false;
    for (int32_t y = top; y < bottom; ++y) {
      // A row at rest is found fastest by the library's compare of the whole row; after a row
      // that changed, the next one most likely changed too and goes to its pieces at once.
      if (!rowChanged && std::memcmp(frameRow(y), shownRow(y), rowBytes) == 0) continue;
      rowChanged = MarkChangedPieces(frameRow(y), shownRow(y), frame.width, differs.data());
      any |= rowChanged;
    }
    reaching_.clear();
    size_t above = 0;  // the first rectangle of the band above that may continue
    for (int32_t piece = 0; piece < pieces && any;) {
      if (!differs[size_t(piece)]) {
        ++piece;
        continue;
      }
      const int32_t first = piece;
      while (piece < pieces && differs[size_t(piece)]) ++piece;
      const Rect run{first * kPieceWidth, top, std::min(piece * kPieceWidth, frame.width), bottom};
      keep(run);
      // The same run in the band above grows down instead of starting a rectangle of its own.
      while (above < open_.size() && changed[open_[above]].left < run.left) ++above;
      if (above < open_.size() && changed[open_[above]].left == run.left &&
          changed[open_[above]].right == run.right) {
        changed[open_[above]].bottom = bottom;
        reaching_.push_back(open_[above++]);
      } else {
        reaching_.push_back(changed.size());
        changed.push_back(run);
      }
    }
    std::swap(open_, reaching_);
  }
}

}  // namespace platform
