// The barbecue window's content: the food list's backdrop "merc08" (the window draws its part
// (188, 32)-(392, 200) behind the grid) and two grillable foods of bag 4 with their icons, which
// the barbecue's grill places and food grid show.
#pragma once

#include <vector>

#include "base/item_table.h"

class MrgWriter;

// The grillable foods: a raw drumstick (44260) and a fish (44268).
inline constexpr uint16_t kSampleDrumstick = 44260, kSampleFish = 44268;
// The drumstick's meat in RGB565 (its icon's body colour 214, 120, 92).
inline constexpr uint16_t kDrumstickMeat565 = 0xD3CB;

void AddBarbecuePictures(MrgWriter& menu);
std::vector<ItemDef> BarbecueFoodItems();
void AddBarbecueFoodIcons(MrgWriter& items);
