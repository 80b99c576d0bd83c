// The records of the vehicles' three data files, as the tests write them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "world/scene/carts/cart_data.h"

struct RouteStation {
  uint16_t id;
  int32_t departure;  // arrives two minutes before
};

struct RouteStretch {
  uint16_t map, minute, x, y;
};

inline std::string RouteRecord(const std::vector<RouteStation>& stations,
                               const std::vector<RouteStretch>& stretches) {
  Bytes b;
  b.Zeros(26).U16(uint16_t(stations.size()));
  for (const RouteStation& s : stations) b.U16(s.id).I32(s.departure - 2).I32(s.departure);
  b.Zeros(28 + 300 - b.size()).I32(int32_t(stretches.size()));
  for (const RouteStretch& s : stretches) b.U16(s.map).U16(s.minute).U16(s.x).U16(s.y);
  b.Zeros(CartRoute::kSize - b.size());
  return b;
}

// Stop points (base, base + 1), (base + 2, base + 3); alighting points likewise from base + 4.
inline std::string StationRecord(uint16_t id, uint16_t base) {
  Bytes b;
  b.U16(id).Zeros(18);
  for (uint16_t i = 0; i < 8; ++i) b.U16(uint16_t(base + i));
  return b;
}

// The path file's record of one leg.
inline std::string PathRecord(uint8_t line, uint8_t leg, const std::vector<CartPoint>& points) {
  Bytes b;
  b.U8(line).U8(leg).U8(0).U8(uint8_t(points.size())).Zeros(2).Zeros(5);
  for (const CartPoint& p : points) b.U8(0).U16(p.x).U16(p.y);
  b.Zeros(CartData::kPathSize - b.size());
  return b;
}
