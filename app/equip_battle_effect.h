// An equipment effect put on or taken off a character changes the running battle: the speed
// charm halves the battle's speed while it is worn, an attribute weapon rebuilds the battle's
// command table.
#pragma once

#include <cstdint>

void ApplyEquipEffectToBattle(uint16_t item, bool takenOff);
