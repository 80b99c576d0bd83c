// The nearest of an NPC's candidate targets within its sight, as the building and large-object
// choices look for them.
#pragma once

#include <cstdint>
#include <optional>

#include "battle/engine/attack_reach.h"
#include "battle/engine/battle_state.h"

// anchorOf(i) gives candidate i's anchor cell, or nothing for one the NPC passes over. Returns the
// nearest candidate no farther than the sight (a later one wins a tie) or -1; `distance` becomes
// its distance, or the sight when none is near enough.
template <typename AnchorOf>
int32_t NearestInSight(const Human& npc, int32_t count, int32_t& distance, AnchorOf anchorOf) {
  int32_t best = npc.AiProfileCopy[kAiSightRange], chosen = -1;
  for (int32_t i = 0; i < count; ++i) {
    const std::optional<GridPoint> anchor = anchorOf(i);
    if (!anchor) continue;
    const int32_t d = CellDistance(npc.CellY, npc.CellX, anchor->row, anchor->column);
    if (d <= best) {
      best = d;
      chosen = i;
    }
  }
  distance = best;
  return chosen;
}
