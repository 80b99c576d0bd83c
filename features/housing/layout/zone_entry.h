// Laying out a headquarters zone as the own man enters its map (scene mode 6) or comes back to
// it from a battle.
#pragma once

#include <cstdint>

// The zone's scene, objects and walk mask from its slot, the own man on a free cell and the
// map controller sized and centred on him.
void EnterZoneMap(uint16_t map);
void ReloadZoneAfterBattle();
