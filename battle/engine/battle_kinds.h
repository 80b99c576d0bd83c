// The sets of battle kinds and maps that many battle rules tell apart.
#pragma once

#include <cstdint>

#include "base/list_has.h"

// The siege maps, where battles of kind 12 and 13 take the headquarters rules.
inline bool IsSiegeMap(int32_t map) {
  return map >= 9601 && map <= 9603;
}

// The headquarters battles: buildings and zones are set up with the field and their start rows
// keep only the gates.
inline bool IsZoneBattle(int32_t kind, int32_t map) {
  return ListHas({5, 11, 13, 15}, kind) || (kind == 12 && IsSiegeMap(map));
}
