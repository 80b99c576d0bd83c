#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

}  // namespace

// Rows start on 8-byte boundaries, as the display's surfaces do, so a pitch may exceed
// 2 x width and callers must use it.
Surface::Surface(int32_t width, int32_t height, PixelFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pitch_((width_ * 2 + 7) & ~7),
      format_(format),
      pixels_(new uint16_t[size_t(pitch_ / 2) * height_]()) {}

Surface::~Surface() = default;

LockedPixels Surface::Lock() {
  if (locked_) return {};
  locked_ = true;
  return {pixels_.get(), pitch_};
}

void Surface::Unlock() {
  locked_ = false;
}

bool Surface::Blit(int32_t x, int32_t y, const Surface& source, const Rect& sourceRect,
                   bool keyed) {
  if (locked_ || source.locked_ || format_ != source.format_) return false;
  // 64-bit arithmetic: positions far off the surface must not overflow.
  const Rect c = Intersect(sourceRect, Rect{0, 0, source.width_, source.height_});
  int64_t left = c.left, top = c.top, right = c.right, bottom = c.bottom;
  int64_t dx = int64_t(x) + left - sourceRect.left, dy = int64_t(y) + top - sourceRect.top;
  if (dx < 0) left -= dx, dx = 0;
  if (dy < 0) top -= dy, dy = 0;
  right = std::min(right, left + width_ - dx);
  bottom = std::min(bottom, top + height_ - dy);
  if (right <= left || bottom <= top) return true;
  const Rect s{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
  x = int32_t(dx);
  y = int32_t(dy);

  const int32_t w = s.Width();
  const uint16_t key = source.colorKey_;
  for (int32_t row = 0; row < s.Height(); ++row) {
    const uint16_t* from =
        source.pixels_.get() + size_t(source.pitch_ / 2) * (s.top + row) + s.left;
    uint16_t* to = pixels_.get() + size_t(pitch_ / 2) * (y + row) + x;
    if (!keyed) {
      std::memmove(to, from, size_t(w) * 2);
      continue;
    }
    for (int32_t i = 0; i < w; ++i) {
      if (from[i] != key) to[i] = from[i];
    }
  }
  return true;
}

bool Surface::Fill(const Rect& rect, uint16_t colour) {
  if (locked_) return false;
  const Rect r = Intersect(rect, Rect{0, 0, width_, height_});
  if (r.Empty()) return true;
  for (int32_t row = r.top; row < r.bottom; ++row) {
    std::fill_n(pixels_.get() + size_t(pitch_ / 2) * row + r.left, r.Width(), colour);
  }
  return true;
}

}  // namespace platform
