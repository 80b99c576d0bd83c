// The own role's school as the school windows need it.
#pragma once

#include <string>

// The name in the own school's record; empty when the sect manager does not know it.
std::string OwnSchoolName();
// The own role is the leader of its own school.
bool OwnManLeadsOwnSchool();
