// Which items the quick-use bar takes.
#pragma once

#include <cstdint>

// False, with a notice, for items that cannot be used from the bar; false without one for the
// summons items; true otherwise.
bool CanPlaceOnShortcutBar(uint16_t id);
