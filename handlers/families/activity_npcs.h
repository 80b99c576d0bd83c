// The activity NPCs of the activity family: shown and hidden at the places the server names,
// travelling NPCs leaving and returning, the training ground's points and the wandering NPC.
// The places and flags are kept for maps entered later.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void ActivityNpcsPlaced(uint8_t sub, FamilyBody& body);
// 19 the travelling NPCs leave, 20 they return.
void TravellingNpcs(uint8_t sub, FamilyBody& body);
void TrainingGroundPoints(uint8_t sub, FamilyBody& body);
void WanderingNpcMoved(uint8_t sub, FamilyBody& body);
