/*
 * Moves 16-bit pixels between pictures and surfaces. CopyToSurface holds a SurfaceLock while
 * CopyPixels clips the rectangle and writes into the locked memory, and the lock's format decides
 * whether pixels are converted. Keyed copies go to the blit routines, plain ones run row by row
 * here.
 */
#include "gfx/surface_copy.h"

#include <cstring>

#include "gfx/display_mode.h"
#include "gfx/pixel_routines.h"

SurfaceLock::SurfaceLock(platform::Surface& surface) : surface_(surface) {
  const platform::LockedPixels locked = surface.Lock();
  if (locked.pixels != nullptr) {
    area_ = platform::PixelArea{locked.pixels, locked.pitch, surface.Width(), surface.Height()};
  }
}

SurfaceLock::~SurfaceLock() {
  // A failed lock left the area null, and there is then nothing to unlock.
  if (area_.pixels != nullptr) surface_.Unlock();
}

platform::PixelView ViewOf(const Twb_MemSur& pic) {
  // A picture without pixels counts as 0 x 0, so its stored size cannot lead a copy to a null
  // pointer.
  return platform::PixelView{pic.Pixels, pic.Pitch, pic.Pixels ? pic.Width : 0,
                             pic.Pixels ? pic.Height : 0};
}

platform::PixelArea AreaOf(Twb_MemSur& pic) {
  return platform::PixelArea{pic.Pixels, pic.Pitch, pic.Pixels ? pic.Width : 0,
                             pic.Pixels ? pic.Height : 0};
}

platform::PixelFormat DisplayFormat() {
  return DisplayIs555 ? platform::PixelFormat::kRgb555 : platform::PixelFormat::kRgb565;
}

void CopyPixels(const platform::PixelView& source, const Rect& r, const platform::PixelArea& dest,
                int32_t x, int32_t y, bool keyed, bool to555) {
  const auto c = ClipBlit(dest.width, dest.height, source.width, source.height, x, y, r);
  if (!c) return;
  if (keyed) {
    (to555 ? MmxBlitKeyed555 : MmxBlitKeyed)(source.pixels, dest.pixels, c->source, c->x, c->y, 0,
                                             source.pitch, dest.pitch);
    return;
  }
  const int32_t w = c->source.Width();
  for (int32_t row = 0; row < c->source.Height(); ++row) {
    // Pitches are in bytes, so the row is found through a char pointer and the column added after
    // the cast back to pixels.
    const auto* from =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(source.pixels) +
                                          intptr_t(source.pitch) * (c->source.top + row)) +
        c->source.left;
    auto* to = reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(dest.pixels) +
                                           intptr_t(dest.pitch) * (c->y + row)) +
               c->x;
    if (!to555) {
      std::memmove(to, from, size_t(w) * 2);
      continue;
    }
    // Keeps the five blue bits and drops green's lowest bit, moving green and red down by one:
    // 0xFFFF becomes 0x7FFF, 0x0841 becomes 0x0421, and 0x0020 becomes 0.
    for (int32_t i = 0; i < w; ++i) to[i] = uint16_t((from[i] & 0x1F) | ((from[i] >> 6) << 5));
  }
}

bool CopyToSurface(const platform::PixelView& source, const Rect& r, platform::Surface& dest,
                   int32_t x, int32_t y, bool keyed) {
  const SurfaceLock lock(dest);
  if (!lock) return false;
  CopyPixels(source, r, lock.Area(), x, y, keyed, lock.Is555());
  return true;
}
