// The rules of advanced-equipment repair that need no window: the repair recipe of an item,
// which crystal a recipe takes, the hint that names it and whether the role's third-rank craft
// reaches a craft repair.
#pragma once

#include <cstdint>
#include <string>

// What the repair reads of an item's composition recipe; a crystal code of 0 means none.
struct RepairRecipe {
  uint16_t index = 0;  // the recipe's record number, 0 none
  uint16_t productId = 0;
  uint8_t crystalLevel = 0;
  int32_t crystalCode = 0;  // div 10,000: 21 sun, 22 moon, 23 star, 25 ice
  uint16_t requiredLevel = 0;
};

// Crystal codes from this one on belong to advanced items.
inline constexpr int32_t kAdvancedCrystalCode = 210000;

// The recipe of an item id from the composition table (made when missing); the 8-id armour
// ranges 34481 + 20j share the recipe of their first id.
RepairRecipe RepairRecipeOf(uint16_t itemId);
// Whether the item is a crystal that repairs what the recipe names; recipes that name no
// series, level or ice group take any item.
bool IsRightCrystal(const RepairRecipe& recipe, uint16_t item);
// The hint painted beside the crystals; empty when the recipe names no series.
std::string CrystalHint(const RepairRecipe& recipe);
// The third-rank life skill (1-based) a craft repair of the product needs, 0 for none.
int32_t RepairCraftOf(uint16_t productId);
// Whether the role's third-rank level of that craft reaches the recipe's required level.
bool HasRepairLevel(const RepairRecipe& recipe);
