// The cases of message 184 by topic, each given the sub-code and the body reader; the family
// dispatcher (misc_184.cpp) routes to them.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

// The role, item, quiz, cursor and notice sub-codes.
void RunMisc184RoleCase(uint8_t sub, FamilyBody& body);
// The placed map objects, the barbecue and the thrown projectiles.
void RunMisc184ObjectCase(uint8_t sub, FamilyBody& body);
// The hall lobby and the Chinese-chess, Go, five-in-a-row, tile and card tables.
void RunMisc184TableCase(uint8_t sub, FamilyBody& body);
// The mahjong table, 51 to 65.
void RunMahjongCase(uint8_t sub, FamilyBody& body);
