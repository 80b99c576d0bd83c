// Message 188's deals: buying and building, selling to the system, renting and selling to other
// players, house permissions, the signboard, and paying land tax, house tax and the loan
// (sub-codes 1-9, 11-15, 32 and 35-37). The results go to the notice line and the money.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunHouseDeal(uint8_t sub, FamilyBody& body);
