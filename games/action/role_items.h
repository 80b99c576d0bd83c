// The own role's item list as the action games read it: the ordinary item bag (bag 3), whose
// pieces a game may also use up.
#pragma once

#include <cstdint>

// The first slot of the item list holding the id; -1 when none (or no own role).
int32_t FindRoleItem(uint16_t id);
// Uses the piece at that slot of the item list (the item-use request).
void UseRoleItem(int32_t slot);
