// The own role's school as the school windows need it.
#pragma once

#include <cstdint>
#include <string>

struct Twb_Faction;

// The faction id in the own role's record; 0 without a role or a school.
uint16_t OwnSchoolId();
// The own school's record; none when the faction manager does not know it.
Twb_Faction* OwnSchoolRecord();

// The name in the own school's record; empty when the sect manager does not know it.
std::string OwnSchoolName();
// The own role is the leader of its own school.
bool OwnManLeadsOwnSchool();
