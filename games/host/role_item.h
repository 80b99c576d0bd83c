// The own role's item list (bag 3) as the hosted games look items up in it.
#pragma once

#include <cstdint>

// The first slot of bag 3 holding the item, -1 when none does or no role exists.
int32_t FindRoleItem(uint16_t id);
