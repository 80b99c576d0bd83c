// What the hull type fixes for a ship of either class: sprite set, frame interval, sprite box,
// anchor, and the bow point tested for land.
#pragma once

#include <cstdint>

struct BoatTypeRow {
  int32_t picture;
  uint16_t frameInterval;
  uint16_t boxWidth, boxHeight, anchorX, anchorY;
};

// Types 1..8; null outside.
const BoatTypeRow* BoatTypeOf(uint8_t type);
// The bow's offset from the ship's position for the type and direction 0..7 (0, 0 outside).
void BowOffset(uint8_t type, uint8_t direction, int32_t& dx, int32_t& dy);

// A ship of either class takes its type's row; the bow point from its position and direction.
template <class Ship>
void TakeBoatType(Ship& ship, uint8_t type) {
  if (const BoatTypeRow* row = BoatTypeOf(type)) {
    ship.picture = row->picture;
    ship.frameInterval = row->frameInterval;
    ship.boxWidth = row->boxWidth;
    ship.boxHeight = row->boxHeight;
    ship.anchorX = row->anchorX;
    ship.anchorY = row->anchorY;
  }
}
template <class Ship>
void BoatBowPoint(const Ship& ship, uint8_t type, int32_t& bowX, int32_t& bowY) {
  BowOffset(type, ship.direction, bowX, bowY);
  bowX += ship.x;
  bowY += ship.y;
}
