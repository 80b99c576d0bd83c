// The kinds of the headquarters buildings that the battle rules tell apart.
#pragma once

#include <cstdint>

// A hall has an NPC fighter standing for it; its life is the hall's health.
inline bool IsHallKind(int32_t kind) {
  return (kind >= 41391 && kind <= 41399) || (kind >= 44003 && kind <= 44999 && kind != 44008);
}

// A trap is never a target and springs under an enemy.
inline bool IsTrapKind(int32_t kind) {
  return kind >= 46001 && kind <= 46999;
}

// A tower's reach in cells (Manhattan distance); 0 for a building that does not shoot.
inline int32_t TowerRange(int32_t kind) {
  switch (kind) {
    case 45006:
    case 45007:
      return 10;
    case 45023:
    case 45024:
      return 6;
    case 45025:
      return 8;
    case 45026:
    case 45027:
      return 7;
    default:
      return 0;
  }
}
