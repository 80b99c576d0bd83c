// Message 188's timed effects: the defence pills (sub-code 91), the timed pills (95), the large
// self-training pill's deadline (98) and a token's time left (99).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunPillMessage(uint8_t sub, FamilyBody& body);
