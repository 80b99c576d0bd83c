// Copies of 16-bit pictures into surfaces' locked memory, written in the surface's own pixel
// form: a 15-bit surface gets every pixel converted from RGB565 to RGB555.
#pragma once

#include <cstdint>

#include "gfx/wb_pic.h"
#include "platform/surface.h"

// Keeps a surface locked for its own life. Area().pixels is null when the lock failed.
class SurfaceLock {
 public:
  explicit SurfaceLock(platform::Surface& surface);
  ~SurfaceLock();
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

  explicit operator bool() const { return area_.pixels != nullptr; }
  const platform::PixelArea& Area() const { return area_; }
  bool Is555() const { return surface_.Format() == platform::PixelFormat::kRgb555; }

 private:
  platform::Surface& surface_;
  platform::PixelArea area_;
};

platform::PixelView ViewOf(const Twb_MemSur& pic);
platform::PixelArea AreaOf(Twb_MemSur& pic);

// The surface format of the display's pictures.
platform::PixelFormat DisplayFormat();

// Copies source rectangle r so that its top-left pixel lands at (x, y), clipped to both sides.
// Keyed copies leave out black pixels (judged in their 555 form when to555); to555 writes every
// pixel as RGB555.
void CopyPixels(const platform::PixelView& source, const Rect& r, const platform::PixelArea& dest,
                int32_t x, int32_t y, bool keyed, bool to555);

// CopyPixels into a surface locked for the copy. False when it cannot be locked.
bool CopyToSurface(const platform::PixelView& source, const Rect& r, platform::Surface& dest,
                   int32_t x, int32_t y, bool keyed);
