// The pet shark's items in bag 3 of the sample content: its food, the reshaping pill, the three
// strengthening pills and the qiankun pill that moves one point, with their icons.
#pragma once

#include <cstdint>
#include <vector>

#include "base/item_table.h"

class MrgWriter;

inline constexpr uint16_t kSampleSharkFood = 54101, kSampleSharkResetPill = 54102,
                          kSampleSharkQiankunPill = 54106;

std::vector<ItemDef> SharkItems();
void AddSharkItemIcons(MrgWriter& items);
