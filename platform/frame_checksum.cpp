/*
 * Folds a surface's pixel bytes, two per pixel, into one 32-bit number, holding the lock while it
 * reads and stepping rows by the pitch in bytes.
 */
#include "platform/frame_checksum.h"

namespace platform {

std::optional<uint32_t> FrameChecksum(Surface& surface) {
  if (surface.Locked()) return std::nullopt;
  const LockedPixels locked = surface.Lock();
  uint32_t h = 2166136261u;
  for (int32_t y = 0; y < surface.Height(); ++y) {
    const auto* row = reinterpret_cast<const uint8_t*>(locked.pixels) + size_t(y) * locked.pitch;
    for (size_t i = 0; i < size_t(surface.Width()) * 2; ++i) h = (h ^ row[i]) * 16777619u;
  }
  surface.Unlock();
  return h;
}

}  // namespace platform
