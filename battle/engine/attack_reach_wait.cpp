// Which cells an action may be aimed at and covers waits for the attack reach.
#include "base/port.h"
#include "battle/engine/battle_state.h"

bool TLUMEK_Fight::InTargetReach(GridPoint, GridPoint, int32_t, int32_t, int32_t) const {
  NotBuilt("InTargetReach");
  return false;
}

bool TLUMEK_Fight::InEffectArea(GridPoint, GridPoint, GridPoint, int32_t, int32_t,
                                int32_t) const {
  NotBuilt("InEffectArea");
  return false;
}
