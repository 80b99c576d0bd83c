// The own role's id, for the many places that compare a man or a message with the own role and
// need nothing else of it.
#pragma once

#include <cstdint>

// The own role's id; 0 before the role exists.
int32_t OwnRoleId();
