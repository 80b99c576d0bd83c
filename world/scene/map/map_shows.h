// The records of the map control's two screen-wide celebrations: the firework show's burst slots
// and the wedding show's flying picture points.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/vorn_fire.h"

// One firework burst: its sparks stay at the map point where it was launched.
struct TFireSlot {
  uint8_t Spread = 0;
  uint8_t Kind = 0;  // 0: the slot is free; 1 .. 5 the firework kind
  uint16_t SparkCount = 0;
  std::vector<TVorn_Fire> Sparks;
};

struct ShowPoint {
  int32_t x = 0, y = 0;
};

// The wedding show's movers on screen: P0's pair, the rising couples Q1 .. Q5 and the burst
// points R1 .. R6 (index 0 unused).
struct WeddingPoints {
  ShowPoint p0A, p0B;
  std::array<ShowPoint, 6> qA{}, qB{};
  std::array<ShowPoint, 7> r{};
};
