// The route a child walks on a trip, as the route tables hand it out and a child keeps it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct ChildRoutePoint {
  uint16_t x = 0, y = 0;  // map pixels
};

// [line index][route base map][route map][20 points][extra byte][direction]; direction 1 walks
// the points in their file order, any other value backwards.
struct ChildRouteRecord {
  static constexpr int32_t kPoints = 20;
  static constexpr size_t kBytes = 87;

  uint8_t line = 0;
  uint16_t baseMap = 0;
  uint16_t map = 0;
  std::array<ChildRoutePoint, kPoints> points{};
  uint8_t extra = 0;
  uint8_t direction = 0;
};
