/*
 * Reads the exchange recipes from packed 47-byte records and judges them against the own role.
 * LoadExchangeRecipes cuts the file's data into records for ParseRecipe. CanExchange then tests
 * the conditions and the cost of one exchange, while CheckExchange tests the cost of n exchanges
 * and the room for their product. Without an own role both refuse.
 */
#include "features/events/exchange_recipes.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "features/events/counted_data_file.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr int32_t kExchangeCarryLimit = 300;
// A condition of 10 hours therefore needs an onlineTime of 480.
constexpr int32_t kOnlineUnitsPerHour = 48;
// Indexed by type - 1. The last text has no %d; snprintf ignores the surplus argument.
constexpr const char* kConditionFormats[] = {"上线时数%d", "实战经验%d", "名声%d", "江湖历练%d",
                                             "完成某特定任务"};

// The numbers are little-endian without padding: five conditions of 5 bytes from offset 3, four
// ingredients of 3 bytes from 31, money in 43 to 46. The pointer must have 47 readable bytes.
TItem_ExchangeRecipe ParseRecipe(const char* p) {
  TItem_ExchangeRecipe recipe;
  recipe.id = LoadLe16(p);
  recipe.tab = uint8_t(p[2]);
  for (size_t c = 0; c < recipe.conditions.size(); ++c)
    recipe.conditions[c] = {uint8_t(p[3 + 5 * c]), LoadLe32(p + 4 + 5 * c)};
  recipe.product = LoadLe16(p + 28);
  recipe.productCount = uint8_t(p[30]);
  for (size_t k = 0; k < recipe.ingredients.size(); ++k)
    recipe.ingredients[k] = {LoadLe16(p + 31 + 3 * k), uint8_t(p[33 + 3 * k])};
  recipe.money = LoadLe32(p + 43);
  return recipe;
}

uint8_t ExchangeItemWeight(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Weight();
}

}  // namespace

std::vector<TItem_ExchangeRecipe> LoadExchangeRecipes(const std::string& path) {
  const std::string records = ReadCountedRecords(path, TItem_ExchangeRecipe::kSize, "Exchange.dat");
  std::vector<TItem_ExchangeRecipe> recipes;
  recipes.reserve(records.size() / TItem_ExchangeRecipe::kSize);
  // Steps by whole records, so it relies on the data's length being a multiple of 47.
  for (size_t at = 0; at < records.size(); at += TItem_ExchangeRecipe::kSize)
    recipes.push_back(ParseRecipe(records.data() + at));
  return recipes;
}

bool ExchangeConditionHolds(const TItem_ExchangeRecipe::Condition& condition) {
  if (!wb_Role1) return false;
  const int64_t value = condition.value;
  switch (condition.type) {
    case 1:
      // Worked out in 64 bits, as a large 32-bit value times 48 would overflow. Without
      // StageTables the time counts as 0.
      return int64_t(StageTables ? StageTables->onlineTime : 0) >= value * kOnlineUnitsPerHour;
    case 2:
      return wb_Role1->CompareAttribute(43, 0, value);
    case 3:
      return wb_Role1->CompareAttribute(61, 0, value);
    case 4:
      return wb_Role1->CompareAttribute(68, 0, value);
    case 5:
      // A value of 0 names no task and passes.
      return value == 0 || wb_Role1->GetStoredItemByte(uint16_t(value)) != 0;
    default:
      return true;
  }
}

std::string ExchangeConditionText(const TItem_ExchangeRecipe& recipe) {
  std::string text;
  for (const auto& condition : recipe.conditions) {
    if (condition.type < 1 || condition.type > 5) continue;
    char part[64];
    // Hours 10 and fame 50 give "上线时数10_名声50".
    std::snprintf(part, sizeof part, kConditionFormats[condition.type - 1], int(condition.value));
    if (!text.empty()) text += "_";
    text += part;
  }
  return text;
}

bool CanExchange(const TItem_ExchangeRecipe& recipe) {
  if (!wb_Role1) return false;
  for (const auto& condition : recipe.conditions) {
    if (!ExchangeConditionHolds(condition)) return false;
  }
  for (const auto& ingredient : recipe.ingredients) {
    if (ingredient.id != 0 && wb_Role1->HasItem(ingredient.id, 1, ingredient.count)) return false;
  }
  return wb_Role1->money >= recipe.money;
}

// Expects a positive n. The recipe's conditions are not tested here; CanExchange does that.
ExchangeCheck CheckExchange(const TItem_ExchangeRecipe& recipe, int32_t n) {
  if (!wb_Role1) return ExchangeCheck::kConditionsNotMet;
  const Twb_Role& role = *wb_Role1;
  int64_t givenCount = 0, givenWeight = 0;
  for (const auto& ingredient : recipe.ingredients) {
    if (ingredient.id == 0) continue;
    const int64_t need = int64_t(ingredient.count) * n;
    if (!role.HasItemEx(ingredient.id, 0, int32_t(need), true))
      return ExchangeCheck::kConditionsNotMet;
    givenCount += need;
    givenWeight += need * ExchangeItemWeight(ingredient.id);
  }
  // The product needs 64 bits: 3,000,000 times 2,000 is already beyond 32.
  if (uint64_t(role.money) < uint64_t(recipe.money) * uint64_t(n))
    return ExchangeCheck::kConditionsNotMet;
  const int64_t pieces = int64_t(recipe.productCount) * n;
  // The ingredients' weight is taken off first: a load of 980 giving 50 and gaining 60 ends at 990
  // and fits a limit of 1000.
  if (role.GetItemsWeight() - givenWeight + pieces * ExchangeItemWeight(recipe.product) >
      role.GetCarryWeight())
    return ExchangeCheck::kNoRoom;
  // Exactly 300 pieces pass: 298 less 4 plus 6 is allowed, plus 7 is not.
  if (role.CountCarriedPieces(false) - givenCount + pieces > kExchangeCarryLimit)
    return ExchangeCheck::kNoRoom;
  return ExchangeCheck::kPossible;
}
