// Fixed item and skill numbers that rules of several windows test against, and the small
// mappings of numbers that go with them.
#pragma once

#include <cstdint>
#include <span>

#include "base/id_ranges.h"

// The item numbers of gear row 1 to 19 (rows 17 to 19 are empty); RangeError for other rows.
std::span<const int32_t> GearItemRow(int32_t row);
// Secret books that the exchange of fragments ignores.
bool IsExcludedBook(int32_t item);
// The secret book a composable item requires; 0 for an item that requires none.
uint16_t RequiredBookOf(int32_t item);
// The nine equipment slots 1 to 9.
bool IsEquipSlot(int32_t number);
uint16_t LowWord(int32_t number);
// 1 to 100 gives 1, 101 to 200 gives 2, 201 to 300 gives 3, 301 to 400 gives 4; else 0.
int32_t LevelBand(int32_t number);
// Skills that the skill-point window lists in its book mode.
bool IsBookModeSkill(int32_t skill);

// Goods bought without a visit to a shop: the quick-purchase list of the player's settings and
// the pet's shopping errand.
extern const std::span<const IdRange> kQuickBuyItems;
// The advanced-skill tools: held in bag 4 with item state 17 while in the hand, and shown with
// their own work cursors.
extern const std::span<const IdRange> kAdvancedSkillTools;
