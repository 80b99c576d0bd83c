// The straight flight of the effects' small pictures (sparks of the character fireworks, flung
// gifts): from a start to a target at a speed in pixels per 2000 ms, kept on the even grid.
#pragma once

#include <cstdint>

struct FlightPoint {
  int32_t x = 0, y = 0;
  bool operator==(const FlightPoint&) const = default;
};

// The place `elapsed` ms after the start: x + y is made even by moving x one pixel on, and a
// coordinate that reached or passed its target's stops there. The target itself when start and
// target are the same.
FlightPoint StepTowards(FlightPoint start, FlightPoint target, uint32_t elapsed, int32_t speed);
