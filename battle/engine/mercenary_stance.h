// The own mercenary on the field and a new stance for it while a battle runs.
#pragma once

#include <cstdint>

class TLUMEK_Fight;

// The first used NPC slot linked to the own fighter; -1 when none.
int32_t OwnMercenarySlot(const TLUMEK_Fight& fight);
// That NPC takes the stance, its AI profile is rebuilt and copied into its record; nothing
// without a battle state.
void SetOwnMercenaryBehaviour(uint8_t stance);
