// The battle's three map-marker lists, which the server fills and the drawing reads: used
// entries are kept at the front of their list.
#pragma once

#include <array>
#include <cstdint>

struct MapMarker {
  uint8_t Used = 0;
  int32_t Value = 0;  // a 16-bit number, widened; its meaning is the map's
  int32_t Column = 0, Row = 0;
  bool operator==(const MapMarker&) const = default;
};

struct MarkerList {
  static constexpr int32_t kCapacity = 100;
  std::array<MapMarker, kCapacity> Entries{};
  int32_t Count = 0;
};

// Lists 1..3 are held at indices 0..2.
using MapMarkerLists = std::array<MarkerList, 3>;
