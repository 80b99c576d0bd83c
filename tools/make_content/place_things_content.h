// The items that set things out on the map: the campfire (45028) of bag 3 with its icon, which
// the placing suite uses from the bag.
#pragma once

#include <cstdint>
#include <vector>

#include "base/item_table.h"

class MrgWriter;

inline constexpr uint16_t kSampleCampfire = 45028;

std::vector<ItemDef> PlaceThingsItems();
void AddPlaceThingsIcons(MrgWriter& items);
