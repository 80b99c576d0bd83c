// The two lantern sets of map 2808, the riddle lanterns and the wish lanterns, share the map's
// lantern draw source: each set hands in its queue when it is made and an empty one when it is
// freed; the source stays installed while either set lives.
#pragma once

#include <cstdint>

#include "world/scene/map/map_ctrl.h"

enum class LanternSet : uint8_t { kRiddles, kWishes };

void SetLanternQueue(LanternSet set, DrawSourceFn queue);
