// An equipment effect put on or taken off a character changes the running battle: the speed
// charm halves the battle's speed while it is worn, an attribute weapon rebuilds the battle's
// command table; while the charm is worn the own fighter's move range is halved too and given
// back when it comes off.
#pragma once

#include <cstdint>

void ApplyEquipEffectToBattle(uint16_t item, bool takenOff);

// The own fighter's new move range from the battle: halved (0 and 1 stay) and the new one kept
// to give back while the speed charm is worn; as given otherwise.
uint8_t HalveOwnMoveRange(uint8_t range);
