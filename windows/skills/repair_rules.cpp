/*
 * Works out from an item's composition recipe which crystal repairs it, how the hint names that
 * crystal and whether the role's craft suffices. RepairRecipeOf reads the recipe table into a
 * RepairRecipe, and the other functions work from that copy or its product id. The crystal code
 * divided by 10,000 picks the series; the ice series goes by the product's group, the other three
 * by the crystal level.
 */
#include "windows/skills/repair_rules.h"

#include <cstdio>
#include <iterator>

#include "base/compose_recipes.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kSunCode = 21, kMoonCode = 22, kStarCode = 23, kIceCode = 25;
constexpr uint16_t kSunCrystals = 61000, kMoonCrystals = 61010, kStarCrystals = 61020,
                   kIceCrystals = 16307;
constexpr uint8_t kTopCrystalLevel = 5;
constexpr uint16_t kFirstSharedRange = 34481, kSharedRanges = 21, kSharedStep = 20,
                   kSharedLength = 8;

// `repeats` runs of `length` ids, the first starting at `first`, each `step` after the last.
struct IdRun {
  uint16_t first;
  uint8_t length, repeats, step;
  // With {34101, 10, 6, 20}, id 34125 has offset 24, so it is in run 1 at place 4 and is held;
  // 34111 has offset 10 and falls in the gap. The step must not be 0, as both tests divide by it,
  // so an unused run is written with step 1.
  bool Holds(uint16_t id) const {
    if (id < first) return false;
    const int32_t offset = id - first;
    return offset / step < repeats && offset % step < length;
  }
};

// The ice groups: the products whose repair takes ice crystal 16307 + group, and the third-rank
// craft (1-based life skill) that repairs them.
struct IceGroup {
  const char* name;
  int32_t craft;
  IdRun runs[2];
};
constexpr int32_t kSwordCraft = 8, kTailorCraft = 4, kArtisanCraft = 2;
// The position in this table is the number added to 16307, so a row moved or inserted changes the
// crystal of the rows after it. 日冰武器修复晶 stands at position 3, which makes it item 16310.
constexpr IceGroup kIceGroups[] = {
    {"冰系武器修复晶", kSwordCraft, {{34101, 10, 6, 20}, {0, 0, 0, 1}}},
    {"冰系防具修复晶", kTailorCraft, {{34221, 10, 2, 20}, {34301, 10, 3, 20}}},
    {"冰系饰品修复晶", kArtisanCraft, {{34261, 10, 2, 20}, {0, 0, 0, 1}}},
    {"日冰武器修复晶", kSwordCraft, {{34361, 1, 6, 20}, {0, 0, 0, 1}}},
    {"月冰武器修复晶", kSwordCraft, {{34362, 1, 6, 20}, {0, 0, 0, 1}}},
    {"星冰武器修复晶", kSwordCraft, {{34363, 1, 6, 20}, {0, 0, 0, 1}}},
    {"日冰防具修复晶", kTailorCraft, {{34481, 8, 2, 60}, {34721, 8, 3, 60}}},
    {"月冰防具修复晶", kTailorCraft, {{34501, 8, 2, 60}, {34741, 8, 3, 60}}},
    {"星系防具修复晶", kTailorCraft, {{34521, 8, 2, 60}, {34761, 8, 3, 60}}},
    {"日系饰品修复晶", kArtisanCraft, {{34601, 8, 2, 60}, {0, 0, 0, 1}}},
    {"月系饰品修复晶", kArtisanCraft, {{34621, 8, 2, 60}, {0, 0, 0, 1}}},
    {"星系饰品修复晶", kArtisanCraft, {{34641, 8, 2, 60}, {0, 0, 0, 1}}},
};

// The ice group of a product, -1 for none.
int32_t IceGroupOf(uint16_t productId) {
  for (size_t k = 0; k < std::size(kIceGroups); ++k) {
    for (const IdRun& run : kIceGroups[k].runs) {
      if (run.repeats != 0 && run.Holds(productId)) return int32_t(k);
    }
  }
  return -1;
}

constexpr IdRun kSharedRun{kFirstSharedRange, kSharedLength, kSharedRanges, kSharedStep};

}  // namespace

RepairRecipe RepairRecipeOf(uint16_t itemId) {
  TRusk_ComPos& table = EnsureRecipeTable();
  // Ids inside a shared range fall back to its first id before the lookup: 34506 is 25 past 34481,
  // 25 % 20 is 5, so the record of 34501 is read.
  const uint16_t keyId = kSharedRun.Holds(itemId)
                             ? uint16_t(itemId - (itemId - kFirstSharedRange) % kSharedStep)
                             : itemId;
  RepairRecipe recipe;
  recipe.index = table.RecordOf(keyId);
  if (recipe.index == 0) return recipe;
  const ComposeRecipe& record = table.Record(recipe.index);
  recipe.productId = record.productId;
  recipe.crystalLevel = record.productLevel;
  recipe.crystalCode = record.skillIds[0];
  recipe.requiredLevel = record.skillLevels[0];
  return recipe;
}

bool IsRightCrystal(const RepairRecipe& recipe, uint16_t item) {
  const int32_t series = recipe.crystalCode / 10000;
  // The ice series is settled before the level check, so an ice recipe's crystal level plays no
  // part. Product 34501 is in group 7 and takes 16314.
  if (series == kIceCode) {
    const int32_t group = IceGroupOf(recipe.productId);
    return group < 0 || item == kIceCrystals + group;
  }
  if (recipe.crystalLevel < 1 || recipe.crystalLevel > kTopCrystalLevel) return true;
  switch (series) {
    case kSunCode:
      return item == kSunCrystals + recipe.crystalLevel;
    case kMoonCode:
      return item == kMoonCrystals + recipe.crystalLevel;
    case kStarCode:
      return item == kStarCrystals + recipe.crystalLevel;
    default:
      return true;
  }
}

std::string CrystalHint(const RepairRecipe& recipe) {
  const int32_t series = recipe.crystalCode / 10000;
  if (series == kIceCode) {
    const int32_t group = IceGroupOf(recipe.productId);
    if (group < 0) return std::string("每一颗修复晶能修复2%") + " 修复此物品需";
    return std::string("每一颗修复晶能修复2%") + " 修复此物品需" + kIceGroups[group].name;
  }
  const char* need = series == kSunCode    ? " 修复此物品需日系"
                     : series == kMoonCode ? " 修复此物品需月系"
                     : series == kStarCode ? " 修复此物品需星系"
                                           : nullptr;
  if (!need) return {};
  char level[8];
  std::snprintf(level, sizeof level, "%d", recipe.crystalLevel);
  return std::string("每一颗修复晶能修复1成") + need + level + "级修复晶";
}

int32_t RepairCraftOf(uint16_t productId) {
  const int32_t group = IceGroupOf(productId);
  return group < 0 ? 0 : kIceGroups[group].craft;
}

bool HasRepairLevel(const RepairRecipe& recipe) {
  const int32_t craft = RepairCraftOf(recipe.productId);
  // Craft 0 means the product is in no ice group, and no level is enough for it; the test also
  // keeps craft - 1 from going below the first skill.
  if (craft == 0 || !wb_Role1) return false;
  return wb_Role1->thirdRankSkills[size_t(craft - 1)].level >= recipe.requiredLevel;
}
