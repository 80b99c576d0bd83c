// Laying out a house interior as the own man enters it (scene mode 8) or comes back to it from
// a battle.
#pragma once

#include <cstdint>

// The house's furniture again from its slot, the interior's scene and walk mask, the own man on
// a free cell (the server told when he moves) and the map controller sized and centred on him.
void EnterHomeInterior(uint16_t map);
// The interior's scene and masks again, without reading its records.
void ReloadHomeAfterBattle();
