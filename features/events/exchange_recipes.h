// The recipes of the item exchange: the file "\dat\Exchange.dat", what each recipe asks of the
// role, and the check made before the requests are sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TItem_ExchangeRecipe {
  static constexpr size_t kSize = 47;
  struct Condition {
    uint8_t type = 0;  // 0 none, 1..5 below
    uint32_t value = 0;
  };
  struct Ingredient {
    uint16_t id = 0;  // 0 none
    uint8_t count = 0;
  };
  uint16_t id = 0;
  uint8_t tab = 0;  // 1..7
  std::array<Condition, 5> conditions{};
  uint16_t product = 0;
  uint8_t productCount = 0;
  std::array<Ingredient, 4> ingredients{};
  uint32_t money = 0;
};

// The recipes of the file, in file order; none when it is missing.
std::vector<TItem_ExchangeRecipe> LoadExchangeRecipes(const std::string& path);

// A condition of type 1..5 holds for the own role (other types are not conditions).
bool ExchangeConditionHolds(const TItem_ExchangeRecipe::Condition& condition);
// The conditions of types 1..5 in order, joined with "_".
std::string ExchangeConditionText(const TItem_ExchangeRecipe& recipe);
// One exchange is possible now: conditions, one share of each ingredient, the money.
bool CanExchange(const TItem_ExchangeRecipe& recipe);

enum class ExchangeCheck { kPossible = 0, kConditionsNotMet = 1, kNoRoom = 2 };
// The check for n exchanges before sending: ingredients and money for all n, then the weight
// and the carried pieces after the exchange.
ExchangeCheck CheckExchange(const TItem_ExchangeRecipe& recipe, int32_t n);
