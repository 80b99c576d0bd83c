// The cases of message 185 from sub-code 12 on, by topic; HandleMasterAndTraining routes to them.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

// Teaching, master and apprentice, warnings, school arts, poison resistances (12-28, 30, 45-47).
void RunMasterCase(uint8_t sub, FamilyBody& body);
// Man states, remembered places and the strong box (29, 31-40, 48).
void RunStrongBoxCase(uint8_t sub, FamilyBody& body);
