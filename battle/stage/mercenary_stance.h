// A new stance for the own mercenary while a battle runs.
#pragma once

#include <cstdint>

// The first used NPC slot linked to the own fighter takes the stance, its AI profile is rebuilt
// and copied into its record; nothing without a battle state.
void SetOwnMercenaryBehaviour(uint8_t stance);
