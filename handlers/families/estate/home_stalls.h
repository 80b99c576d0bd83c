// Message 188's house stalls: the buy-up stall's list and entries (sub-codes 17-19), trades with
// it (20-23), and the sales stall's list, goods and purchases (24-30).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunHomeStall(uint8_t sub, FamilyBody& body);
