// The sets of battle kinds and maps that many battle rules tell apart.
#pragma once

#include <cstdint>

#include "base/id_ranges.h"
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

// The siege pieces that go for battle objects first and never rest for a turn.
inline constexpr int32_t kSiegePieceKinds[] = {44001, 44002, 44008};

// Wild horses: a failed capture sends one running to an exit cell.
inline constexpr IdRange kHorseKinds[] = {{40116, 40122}};
