/*
 * Pixel copying between 16-bit buffers by software: clipped blits, nearest-pixel stretches and
 * fills. Blit, StretchBlit and Fill first refuse locked surfaces, then clip, then write row by row
 * through byte pitches. Each path that writes pixels calls Changed on the destination, which drops
 * its cached key runs. Keyed blits count the pixels they read from a source in RunsFor, and once
 * enough have been read the source's runs are built and RunBlitKeyed takes over from the per-pixel
 * loop.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// Rectangles that don't overlap give right <= left or bottom <= top, so callers must test for
// emptiness.
Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// The pitch counts bytes, so the step is made on a char pointer; the conditional type keeps const
// pixels const.
template <class T>
T* RowOf(T* pixels, int32_t pitch, int64_t row) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(pixels) + pitch * row);
}

}  // namespace

void StretchPixels(const PixelView& source, const Rect& sourceRect, const PixelArea& dest,
                   const Rect& destRect, bool keyed, uint16_t key, bool to555) {
  const int64_t dw = int64_t(destRect.right) - destRect.left;
  const int64_t dh = int64_t(destRect.bottom) - destRect.top;
  const int64_t sw = int64_t(sourceRect.right) - sourceRect.left;
  const int64_t sh = int64_t(sourceRect.bottom) - sourceRect.top;
  // Also keeps dh and dw, the divisors below, from being zero.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // The destination rows and columns that land inside the area.
  const int64_t i0 = std::max<int64_t>(0, -int64_t(destRect.left));
  // With destRect from -10 to 110 over an area 100 wide, dw is 120 and i runs from 10 to 109,
  // which writes columns 0 to 99.
  const int64_t i1 = std::min<int64_t>(dw, int64_t(dest.width) - destRect.left);
  const int64_t j0 = std::max<int64_t>(0, -int64_t(destRect.top));
  const int64_t j1 = std::min<int64_t>(dh, int64_t(dest.height) - destRect.top);
  for (int64_t j = j0; j < j1; ++j) {
    // j still counts from the unclipped top, so clipping doesn't shift the sampling. Two source
    // rows over five give 0, 0, 0, 1, 1.
    const int64_t sy = sourceRect.top + j * sh / dh;
    if (sy < 0 || sy >= source.height) continue;
    const uint16_t* from = RowOf(source.pixels, source.pitch, sy);
    uint16_t* to = RowOf(dest.pixels, dest.pitch, destRect.top + j);
    for (int64_t i = i0; i < i1; ++i) {
      const int64_t sx = sourceRect.left + i * sw / dw;
      if (sx < 0 || sx >= source.width) continue;
      const uint16_t p = from[sx];
      if (keyed && p == key) continue;
      // Drops the lowest green bit and moves red and green down by one: 0x07E0 becomes 0x03E0. The
      // source must be RGB565.
      to[destRect.left + i] = to555 ? uint16_t((p & 0x1F) | ((p >> 6) << 5)) : p;
    }
  }
}

// Rows start on 8-byte boundaries, as the display's surfaces do, so a pitch may exceed
// 2 x width and callers must use it.
Surface::Surface(int32_t width, int32_t height, PixelFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pitch_((width_ * 2 + 7) & ~7),
      format_(format),
      pixels_(new uint16_t[size_t(pitch_ / 2) * height_]()) {}

Surface::~Surface() = default;

void Surface::SetColorKey(uint16_t key) {
  // The runs were made for the old key; setting the same key again keeps them.
  if (key != colorKey_) Changed();
  colorKey_ = key;
}

LockedPixels Surface::Lock() {
  // Locks don't nest: a second Lock gets null pixels and pitch 0, and a single Unlock releases the
  // surface.
  if (locked_) return {};
  locked_ = true;
  // Invalidated here and not in Unlock, so the pointer must not be written through once the
  // surface is unlocked.
  Changed();
  return {pixels_.get(), pitch_};
}

void Surface::Unlock() {
  locked_ = false;
}

void Surface::Changed() {
  runsMade_ = false;
  keyedSinceChange_ = 0;
}

const KeyRuns* Surface::RunsFor(int64_t area) const {
  if (runsMade_) return &runs_;
  // Counts the present blit too. On a 100 x 50 surface, blits of 1250 pixels get null three times
  // and the fourth makes the runs. This writes to a const surface, so keyed blits from one source
  // must not run concurrently.
  keyedSinceChange_ += area;
  // Runs start and end at 16-bit columns.
  if (keyedSinceChange_ < int64_t(width_) * height_ || width_ > UINT16_MAX) return nullptr;
  RemakeKeyRuns(runs_, pixels_.get(), width_, height_, pitch_, colorKey_);
  runsMade_ = true;
  return &runs_;
}

bool Surface::Blit(int32_t x, int32_t y, const Surface& source, const Rect& sourceRect,
                   bool keyed) {
  if (locked_ || source.locked_ || format_ != source.format_) return false;
  // 64-bit arithmetic: positions far off the surface must not overflow.
  const Rect c = Intersect(sourceRect, Rect{0, 0, source.width_, source.height_});
  int64_t left = c.left, top = c.top, right = c.right, bottom = c.bottom;
  // Moves the destination by what the source clip cut off: a sourceRect.left of -3 drawn at x = 10
  // starts at column 13.
  int64_t dx = int64_t(x) + left - sourceRect.left, dy = int64_t(y) + top - sourceRect.top;
  // left must move before dx is reset. Drawing columns 0 to 19 at x = -5 leaves columns 5 to 19,
  // landing at 0.
  if (dx < 0) left -= dx, dx = 0;
  if (dy < 0) top -= dy, dy = 0;
  right = std::min(right, left + width_ - dx);
  bottom = std::min(bottom, top + height_ - dy);
  // Nothing visible counts as success, and the destination keeps its runs.
  if (right <= left || bottom <= top) return true;
  const Rect s{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
  x = int32_t(dx);
  y = int32_t(dy);
  const int32_t w = s.Width(), h = s.Height();

  const uint16_t* from = RowOf(source.pixels_.get(), source.pitch_, s.top) + s.left;
  int32_t fromPitch = source.pitch_;
  std::vector<uint16_t> before;  // a self-blit's source pixels, read before any is written
  if (&source == this) {
    before.resize(size_t(w) * h);
    for (int32_t row = 0; row < h; ++row)
      std::memcpy(&before[size_t(w) * row], RowOf(from, fromPitch, row), size_t(w) * 2);
    from = before.data();
    fromPitch = w * 2;
  } else if (keyed && w * 4 >= source.width_) {
    // A narrow cut of a wide sheet (a spark, a glyph) is selected pixel by pixel below: the
    // runs of the sheet's whole rows would be walked for a few pixels each.
    if (const KeyRuns* runs = source.RunsFor(int64_t(w) * h)) {
      // Clears this surface's runs; the ones about to be walked belong to source, which is another
      // surface here.
      Changed();
      RunBlitKeyed(*runs, pixels_.get(), s, x, y, pitch_);
      return true;
    }
  }
  Changed();
  const uint16_t key = source.colorKey_;
  for (int32_t row = 0; row < h; ++row) {
    const uint16_t* f = RowOf(from, fromPitch, row);
    uint16_t* to = RowOf(pixels_.get(), pitch_, y + row) + x;
    if (!keyed) {
      std::memcpy(to, f, size_t(w) * 2);
      continue;
    }
    // A select rather than a conditional store, so that the loop vectorises.
    for (int32_t i = 0; i < w; ++i) to[i] = f[i] != key ? f[i] : to[i];
  }
  return true;
}

bool Surface::StretchBlit(const Rect& destRect, const Surface& source, const Rect& sourceRect,
                          bool keyed) {
  if (locked_ || source.locked_ || format_ != source.format_) return false;
  Changed();
  // The formats were found equal, so no conversion to RGB555 is asked for.
  StretchPixels(PixelView{source.pixels_.get(), source.pitch_, source.width_, source.height_},
                sourceRect, PixelArea{pixels_.get(), pitch_, width_, height_}, destRect, keyed,
                source.colorKey_, false);
  return true;
}

bool Surface::Fill(const Rect& rect, uint16_t colour) {
  if (locked_) return false;
  Changed();
  const Rect r = Intersect(rect, Rect{0, 0, width_, height_});
  if (r.Empty()) return true;
  for (int32_t row = r.top; row < r.bottom; ++row) {
    // pitch_ is a multiple of 8, so halving it gives an exact row step in pixels; the padding
    // after each row stays untouched.
    std::fill_n(pixels_.get() + size_t(pitch_ / 2) * row + r.left, r.Width(), colour);
  }
  return true;
}

}  // namespace platform
