// The holy-beast zones: the headquarters maps 9601..9613, each with its city's beast slot, and
// the necklace and attribute stone that belong to the zone.
#pragma once

#include <cstdint>

inline bool IsHolyZoneMap(int32_t map) {
  return map >= 9601 && map <= 9613;
}

// The beast slot of a zone map (maps 9601..9605 slots 1..5, 9606..9613 slots 1..8); 0 off the
// zones.
inline int32_t HolyZoneSlot(int32_t map) {
  if (!IsHolyZoneMap(map)) return 0;
  const int32_t slot = map % 9600;
  return slot > 5 ? slot - 5 : slot;
}

struct ZoneItems {
  uint16_t necklace, stone;
};

// The zone's necklace and stone; a zone map not listed has the first pair.
inline ZoneItems ZoneItemsOf(int32_t map) {
  switch (map) {
    case 9602:
    case 9607:
      return {24035, 44038};
    case 9603:
    case 9608:
      return {24036, 44039};
    case 9604:
    case 9609:
      return {24037, 44040};
    case 9605:
    case 9610:
    case 9611:
    case 9612:
    case 9613:
      return {24038, 44041};
    default:
      return {24034, 44037};
  }
}
