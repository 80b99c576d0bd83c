// The weapon class of an item from the item table, as the command panel, the martial-arts
// window and the battle read it.
#pragma once

#include <cstdint>

// The item's kind 1, 2, 3, 4 or 5 gives the class 11 to 15; any other kind, and an item without
// a definition, 0 (no weapon).
int32_t WeaponClassOf(uint16_t itemId);
// The martial category a weapon class fights in, which is also the battle hot keys' weapon slot:
// no class (0) unarmed combat (11), 11 blade (0), 12 sword (2), 13 staff (4), 14 spear (1),
// 15 whip (3); -1 for other classes.
int32_t CategoryOfWeaponClass(int32_t weaponClass);
