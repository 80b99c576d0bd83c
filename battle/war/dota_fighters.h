// The fighter a war-mode record names by its id.
#pragma once

#include <cstdint>

class TLUMEK_Fight;
struct Human;

struct DotaFighter {
  Human* fighter = nullptr;  // nullptr: no fighter has the id
  bool npc = false;
  int32_t index = -1;  // the player record or NPC slot
};

// A player id: the first player record of the listed ones in use with it. An NPC id (100,000,000
// and above): its slot, (id mod 100,000,000) div 100,000, when that record is in use with the
// id; a slot of 250 or more throws RangeError.
DotaFighter FindDotaFighter(TLUMEK_Fight& state, int32_t id);

// The war mode's common ending of a roster change: fighters and camps counted, the ranges, the
// result check and the cells' state asked for at the next step.
void RecountDotaBattle(TLUMEK_Fight& state);
