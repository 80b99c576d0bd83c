// The activity messages that change battle fighters outside the battle messages: statuses set
// and cleared, a value changed, two fighters linked, fighter and battle state bytes. Outside a
// battle each of them does nothing.
#pragma once

#include "handlers/families/family_frame.h"

void ActivityStatusSet(uint8_t sub, FamilyBody& body);      // 79
void ActivityValueChanged(uint8_t sub, FamilyBody& body);   // 81
void ActivityFightersLinked(uint8_t sub, FamilyBody& body); // 84
void ActivityStatusCleared(uint8_t sub, FamilyBody& body);  // 85
void ActivityFighterState(uint8_t sub, FamilyBody& body);   // 87
void ActivityBattleState(uint8_t sub, FamilyBody& body);    // 88
