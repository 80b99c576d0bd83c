// Message 187, the inside of a player's house: [sub:1][body]. Arranging the furniture with the
// home editor, the home storage, using a cabinet or bookcase and moving items in and out of it,
// granting the use of furniture, and the reminders and seizures of land tax, house tax and house
// loans. Sub-codes 1 to 19 have handlers; the others change nothing.
#pragma once

#include <cstdint>
#include <string>

// A body shorter than its fields, a furniture number outside 1-120 or a furniture kind of 256
// or more is a RangeError: the message is dropped (what was done before stays).
void DispatchHome187(const std::string& payload);

// Twb_StageCtrl.VillageName: the name of a village (21000-21009) or town (22000-22006) map;
// empty for other maps.
std::string VillageName(uint16_t map);
