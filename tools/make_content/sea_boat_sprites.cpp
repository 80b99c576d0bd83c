/*
 * Paints ship frames as palette indices and recognises ship sprites by the look table. A frame is
 * painted from back to front in one buffer: hull and rim, bow mark, then the sail over them. The
 * pixels hold no colours of their own, so one painter serves every look in the table.
 */
#include "tools/make_content/sea_boat_sprites.h"

#include <algorithm>
#include <cmath>

bool IsShipSprite(int32_t sprite) {
  for (const VehicleLook& look : kShipLooks) {
    if (look.sprite == sprite) return true;
  }
  return false;
}

std::string PaintShipFrame(int direction, double phase) {
  std::string pixels(size_t(kVehicleWidth) * kVehicleHeight, '\0');
  const auto put = [&pixels](int x, int y, uint8_t index) {
    if (x >= 0 && x < kVehicleWidth && y >= 0 && y < kVehicleHeight)
      pixels[size_t(y) * kVehicleWidth + size_t(x)] = char(index);
  };
  // The octant's unit vector: 0 north, counting counter-clockwise.
  const double angle = direction * 3.14159265 / 4;
  // Direction 2 gives (-1, 0), the left of the picture; y grows downwards, hence the minus before
  // the cosine.
  const double ax = -std::sin(angle), ay = -std::cos(angle);
  const double cx = kVehicleWidth / 2.0, cy = kVehicleHeight / 2.0 + 8;
  for (int y = 0; y < kVehicleHeight; ++y) {
    for (int x = 0; x < kVehicleWidth; ++x) {
      const double dx = x - cx, dy = (y - cy) * 2;  // the sea is seen at a slant
      const double along = dx * ax + dy * ay, across = -dx * ay + dy * ax;
      // Half the hull's width at this distance along it: 14 in the middle, narrowing to 0 at 44,
      // past which max keeps the root's argument from going negative. The outer 3 units become
      // waterline.
      const double half = 14 * std::sqrt(std::max(0.0, 1 - (along / 44) * (along / 44)));
      if (std::abs(across) <= half) put(x, y, std::abs(across) > half - 3 ? 3 : 1);
      if (along > 30 && std::abs(across) < 5 && std::abs(along) <= 44) put(x, y, 4);
    }
  }
  // The sail stands up from the deck and swells with the phase.
  const int swell = int(std::lround(3 * std::sin(phase * 2 * 3.14159265)));
  // At phase 0.25 the swell is 3, which makes the sail 31 pixels wide instead of 25.
  for (int y = 6; y < int(cy) - 4; ++y) {
    for (int x = int(cx) - 12 - swell; x <= int(cx) + 12 + swell; ++x) put(x, y, 2);
  }
  return pixels;
}
