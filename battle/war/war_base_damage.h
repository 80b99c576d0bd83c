// The base buildings of the war maps show how much life their base has left.
#pragma once

#include <cstdint>

// The NPC fighter of `Npcs` slot is base `type` (1..5 the bases 60328..60332 on maps
// 17001-17003, 6 and 7 the bases 60880 and 60881 on map 17340; another type goes by the NPC's
// kind): its buildings show the picture of its life at or above two thirds of its maximum life,
// at or above a third, or below (0 included); at life 0 the buildings of bases 2..5 are gone.
// A building whose picture changes loads it from the scene archives.
void ShowBaseDamage(int32_t slot, int32_t life, int32_t type);
