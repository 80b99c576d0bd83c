// Message 188's world news: the important notice (sub-code 66), the sect merge vote (67-73),
// the wish lanterns (74-77), the number lottery's period (78) and the treasure box (79-81).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunSectLanternMessage(uint8_t sub, FamilyBody& body);
