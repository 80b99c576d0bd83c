// How held weapons tie to skills: the weapon kind and slot of an item, whether a hot-key skill or
// a clay figure fits the weapon in hand, and the basic attack of each weapon kind.
#pragma once

#include <cstdint>

// 0 (no weapon) or 11..15; the bare-hand items 101..105 hold no weapon.
int32_t WeaponKindOf(uint16_t item);
// The battle hot keys' weapon slot: 0, 1, 2, 3, 4, 6 or 11 (none).
int32_t WeaponSlotOf(uint16_t item);
// The own role's weapon kind, the special weapons standing for fixed kinds.
int32_t HeldWeaponKind();
// Whether the hot-key skill fits the weapon in hand; ids outside the weapon arts always fit.
bool HotkeySkillFits(uint16_t skillId);
bool FigureFitsWeapon(uint16_t item);
// byHand: the kind is item + 10 (0 bare hands); otherwise the item's weapon kind.
int32_t BasicAttackCode(bool byHand, uint16_t item);
