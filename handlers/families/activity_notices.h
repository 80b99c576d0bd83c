// The activity messages that make the client send a fixed request, open a selection list or
// show a notice: the field action to one of six targets, the fixed answers, the prize claim,
// where an NPC appeared, the martial arts gained and a man's light-shadow effects.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void FieldActionTarget(uint8_t sub, FamilyBody& body);  // 22
void FixedRequest(uint8_t sub, FamilyBody& body);       // 26 to 29
void PrizeClaim(uint8_t sub, FamilyBody& body);         // 72
void NpcAppeared(uint8_t sub, FamilyBody& body);        // 90
void ActivityChoiceList(uint8_t sub, FamilyBody& body); // 94, 100 and 114
void ArtGained(uint8_t sub, FamilyBody& body);          // 117 and 118
void LightEffects(uint8_t sub, FamilyBody& body);       // 130
