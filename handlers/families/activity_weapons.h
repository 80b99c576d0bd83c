// The attribute weapons of the activity messages: the small table (raised weapons, slots 1 to 4:
// 1 and 2 the own role's) and the large one (upgradable weapons, slots 1 to 40: 1 to 20 the own
// role's) gain, store, change and lose records; the attribute-setting result is told.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void AttributeWeaponGained(uint8_t sub, FamilyBody& body);      // 74 and 105
void BattleAttributeWeapons(uint8_t sub, FamilyBody& body);     // 75 and 106
void EquippedWeaponAttributes(uint8_t sub, FamilyBody& body);   // 77 and 107
void AttributeSettingResult(uint8_t sub, FamilyBody& body);     // 78
void AttributeWeaponRemoved(uint8_t sub, FamilyBody& body);     // 83 and 108
