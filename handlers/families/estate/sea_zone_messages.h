// The sea zone's facilities: built from the server's list (ShowSeaZoneEquipment), and message
// 188's fight news about them: shots, hits, strengths, destroyed facilities, ships in the forts,
// ship flags and the headquarters' hits (sub-codes 82-90).
#pragma once

#include <cstdint>
#include <string_view>

#include "handlers/families/family_frame.h"

// Twb_StageCtrl.ShowSeaZoneEquipment: [n:2] then n records [kind:1][x:2][y:2][strength:4]
// replace the ship manager's facilities (at most 1000, and only whole records: a cut list is
// logged); nothing for n = 0 or without the ship manager.
void ShowSeaZoneEquipment(std::string_view list);
void RunSeaZoneMessage(uint8_t sub, FamilyBody& body);
