/*
 * Turns a surface's pixels into packed blue, green, red bytes, top row first, and hands them to
 * WriteBmp24.
 */
#include "platform/surface_bmp.h"

#include <vector>

#include "platform/bmp_writer.h"

namespace platform {

bool WriteSurfaceBmp(Surface& surface, std::string_view name) {
  // Lock would return null pixels here, and the Unlock below would end the other holder's lock.
  if (surface.Locked()) return false;
  const bool is555 = surface.Format() == PixelFormat::kRgb555;
  std::vector<uint8_t> bgr;
  bgr.reserve(size_t(surface.Width()) * surface.Height() * 3);
  const LockedPixels locked = surface.Lock();
  for (int32_t y = 0; y < surface.Height(); ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(locked.pixels) + size_t(y) * locked.pitch);
    for (int32_t x = 0; x < surface.Width(); ++x) {
      const uint16_t p = row[x];
      // Shifted up without filling the low bits, so full green gives 252 in RGB565 and 248 in
      // RGB555.
      const int green = is555 ? (p >> 5 & 31) << 3 : (p >> 5 & 63) << 2;
      const int red = is555 ? (p >> 10 & 31) << 3 : (p >> 11) << 3;
      bgr.push_back(uint8_t((p & 31) << 3));
      bgr.push_back(uint8_t(green));
      bgr.push_back(uint8_t(red));
    }
  }
  surface.Unlock();
  return WriteBmp24(name, surface.Width(), surface.Height(), bgr);
}

}  // namespace platform
