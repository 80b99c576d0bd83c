// The cases of message 189 that live beside its dispatcher (resources_189.cpp).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

// The portable stalls: 21 to 33 of variant B, 41 to 60 of variant K.
void RunPortableStallCase(uint8_t sub, FamilyBody& body);
// The single messages 61 to 69 and 71 to 74.
void RunResourceSingleCase(uint8_t sub, FamilyBody& body);
