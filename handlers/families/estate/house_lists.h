// Message 188's houses of a village or town map: the door of the current house (sub-code 10),
// the house list and its plot objects (16), one changed house (34) and the own houses for the
// house menu (31).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunHouseList(uint8_t sub, FamilyBody& body);
