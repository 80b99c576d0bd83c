// A fighter placement of a scripted battle's map table: the cell, the NPC kind (0 ends the
// list) and its camp.
#pragma once

#include <array>
#include <cstdint>

struct MapPlacement {
  uint8_t Row = 0, Column = 0;
  uint16_t NpcKind = 0;
  uint8_t Camp = 0;
  std::array<uint8_t, 3> Spare{};
};

inline constexpr int32_t kPlacementRecords = 501;
