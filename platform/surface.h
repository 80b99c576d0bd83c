// An off-screen 16-bit surface in ordinary memory, standing in for the display's off-screen
// surfaces: pixels are locked for writing and blitted, optionally colour-keyed, onto another
// surface with clipping. A surface that is blitted keyed keeps the runs of its pixels that
// differ from the key, so that such blits copy runs instead of looking at every pixel.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/key_runs.h"
#include "platform/rect.h"

namespace platform {

enum class PixelFormat : uint8_t { kRgb565, kRgb555 };

struct LockedPixels {
  uint16_t* pixels = nullptr;
  int32_t pitch = 0;  // bytes from one row to the next
};

// 16-bit pixel memory of width x height pixels whose rows lie pitch bytes apart.
struct PixelView {
  const uint16_t* pixels = nullptr;
  int32_t pitch = 0, width = 0, height = 0;
};
struct PixelArea {
  uint16_t* pixels = nullptr;
  int32_t pitch = 0, width = 0, height = 0;
};

// Nearest-pixel stretch of sourceRect over destRect: destination pixel (destRect.left + i,
// destRect.top + j) takes source pixel (sourceRect.left + i * sw / dw, sourceRect.top + j * sh /
// dh), truncating. Only destination pixels inside the area are written; source pixels outside
// the source are left out, and so are pixels equal to key when keyed. to555 writes each pixel in
// its RGB555 form (the key is compared before the conversion).
void StretchPixels(const PixelView& source, const Rect& sourceRect, const PixelArea& dest,
                   const Rect& destRect, bool keyed, uint16_t key, bool to555);

class Surface {
 public:
  // The contents start black. Width and height below 1 are taken as 1.
  Surface(int32_t width, int32_t height, PixelFormat format = PixelFormat::kRgb565);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Pitch() const { return pitch_; }
  PixelFormat Format() const { return format_; }

  // The source colour key used by keyed blits from this surface.
  void SetColorKey(uint16_t key);
  uint16_t ColorKey() const { return colorKey_; }

  // Direct access to the pixels until Unlock. Blits onto or from a locked surface are refused.
  LockedPixels Lock();
  void Unlock();
  bool Locked() const { return locked_; }

  // Copies sourceRect of source so that its top-left corner lands at (x, y), clipped to both
  // surfaces; when keyed, source pixels equal to the source's colour key are left out.
  // False when refused (a surface is locked or the formats differ). A surface blitted onto
  // itself copies the pixels as they were before the blit.
  bool Blit(int32_t x, int32_t y, const Surface& source, const Rect& sourceRect, bool keyed);
  // Stretches sourceRect of source over destRect as StretchPixels does. Refused as Blit is.
  bool StretchBlit(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool keyed);

  // Sets every pixel of the rectangle (clipped to the surface) to colour. False while locked.
  bool Fill(const Rect& rect, uint16_t colour);
  bool Fill(uint16_t colour) { return Fill(Rect{0, 0, width_, height_}, colour); }

 private:
  // Every way of writing the pixels or changing the key passes here: the runs no longer match.
  void Changed();
  // The runs for a keyed blit of area pixels, or null while a blit looking at every pixel is
  // cheaper: they are made once the keyed blits since the last change have read as many pixels
  // as making them reads, so that a surface changed between few small blits (a glyph cache)
  // costs at most twice its blits, and one blitted unchanged (a picture) copies runs.
  const KeyRuns* RunsFor(int64_t area) const;

  int32_t width_, height_, pitch_;
  PixelFormat format_;
  uint16_t colorKey_ = 0;
  bool locked_ = false;
  std::unique_ptr<uint16_t[]> pixels_;
  mutable KeyRuns runs_;
  mutable bool runsMade_ = false;
  mutable int64_t keyedSinceChange_ = 0;
};

}  // namespace platform
