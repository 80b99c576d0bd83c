// The kinds of the headquarters buildings that the battle rules tell apart.
#pragma once

#include <cstdint>

// A hall has an NPC fighter standing for it; its life is the hall's health.
inline bool IsHallKind(int32_t kind) {
  return (kind >= 41391 && kind <= 41399) || (kind >= 44003 && kind <= 44999 && kind != 44008);
}

inline bool IsTrapKind(int32_t kind) {
  return kind >= 46001 && kind <= 46999;
}
