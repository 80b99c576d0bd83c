// Message 188's paid services of a house: the small-game and rest fees (sub-codes 38, 39), the
// owner's prices (40, 41), the rest and the game board (42, 43), and the porter's delivery (45).
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void RunHouseService(uint8_t sub, FamilyBody& body);
