// What both ship classes do alike each tick: the 100 ms movement step, the land test at the bow
// and under the ship, and the sprite and bow-wave frames.
#pragma once

#include <cstdint>

inline constexpr uint32_t kBoatStepMs = 100;
inline constexpr int32_t kSeaWidth = 12800, kSeaHeight = 9600;
// Where a rectangle reaching past the sea's right or bottom edge is cut.
inline constexpr int32_t kSeaEdgeRight = 12750, kSeaEdgeBottom = 9550;

// One step of a coordinate along its course: pos + course · 0.1259, rounded to single precision
// and then half to even.
int32_t StepCoordinate(int32_t pos, int32_t course);

// The map's block map holds the bow point, lying inside the sea, or the ship's position.
bool BoatAgainstLand(uint8_t type, uint8_t direction, int32_t x, int32_t y);

// A new state starts the sprite frames again; the same state changes nothing.
template <class Ship>
void ChangeBoatState(Ship& ship, uint8_t state) {
  if (state == ship.state) return;
  ship.state = state;
  ship.frame = 0;
}

// The sprite frame after its interval and the bow wave after 150 ms, each wrapping.
template <class Ship>
void AdvanceBoatFrames(Ship& ship, uint32_t now) {
  if (ship.frameInterval != 0 && now - ship.frameTime > ship.frameInterval) {
    ship.frame = uint8_t(ship.frame + 1 >= ship.frameCount ? 0 : ship.frame + 1);
    ship.frameTime = now;
  }
}

template <class Ship>
void AdvanceBoatWake(Ship& ship, uint32_t now) {
  if (now - ship.wakeTime > 150) {
    ship.wakeFrame = uint8_t(ship.wakeFrame + 1 > ship.wakeFrameCount ? 0 : ship.wakeFrame + 1);
    ship.wakeTime = now;
  }
}
