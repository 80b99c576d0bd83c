// Whether the ground, the battle kind or the NPC's own kind keeps an NPC off the step cell it
// drew: it then stays on its cell this turn.
#pragma once

#include <cstdint>

class TLUMEK_Fight;
struct Human;

// Some of the rules hold four times in five: they draw from the shared random source.
bool NpcStaysOnCell(const TLUMEK_Fight& fight, const Human& npc, int32_t stepY, int32_t stepX);
