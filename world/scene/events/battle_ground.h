// The battle background code of a point of a normal map: 10000, plus 1000 for the battle kinds
// other than 1 to 4, plus the nature of the place: special ground objects nearby, cliffs and
// water around, and the ground class that covers most of it.
#pragma once

#include <cstdint>

#include "world/scene/normal_map.h"

uint16_t BattleGroundCode(const NormalMap& map, int32_t pixelX, int32_t pixelY, int32_t kind);
