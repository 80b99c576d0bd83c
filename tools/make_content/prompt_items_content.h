// The items that ask for a text before they act, in bag 3 of the sample content: the writing
// firework, the wish for the wish tree and the hunting warrant, with their icons.
#pragma once

#include <cstdint>
#include <vector>

#include "base/item_table.h"

class MrgWriter;

inline constexpr uint16_t kSampleWritingFirework = 37012, kSampleWish = 58108,
                          kSampleHuntWarrant = 48036;

std::vector<ItemDef> PromptItems();
void AddPromptItemIcons(MrgWriter& items);
