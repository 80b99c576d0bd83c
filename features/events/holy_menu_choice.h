// What a line of the holy-beast workshop menu does: open a workshop window or send a request,
// and (all but the rearing line off the zone maps) close the menu.
#pragma once

#include <cstdint>

class Ttal_ZoneCompound_Pop;

// choice 0..4, -1 when the click hit no line.
void DoChoice(Ttal_ZoneCompound_Pop& popUp, int32_t choice);
