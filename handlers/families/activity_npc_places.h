// The fixed places of the activity NPCs: 260 points on the activity maps, looked up by position.
#pragma once

#include <cstdint>
#include <optional>

#include "world/men/managers/npc_rule_state.h"

struct ActivityPoint {
  int32_t x, y;
};

// The first place at (x, y) with its map; none when no place lies there.
std::optional<NpcMapPoint> FindActivityNpcPlace(int32_t x, int32_t y);
