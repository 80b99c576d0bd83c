// The summoned NPC kinds whose strikes are not reported to the server as strikes of their own.
#pragma once

#include <cstdint>

#include "battle/engine/siege_kinds.h"

// The hall kinds: a hall's NPC strikes for its building.
inline bool StrikeUnreported(int32_t kind) {
  return IsHallKind(kind);
}
