// The item exchange window (TItem_Exchange): the recipes of seven tabs, three rows at a time,
// what the role owns of each ingredient, the auto-filter, and one request per piece wanted.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/events/exchange_recipes.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_OrderImage;
class TVorn_ScrollBar;

class TItem_Exchange : public Twb_Form {
 public:
  static constexpr int32_t kRows = 3;
  static constexpr int32_t kTabs = 7;

  TItem_Exchange();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowForm();
  void CloseForm();
  void LoadRecipes();
  void FilterRecipes();
  void AskCount(int32_t tag);
  void DoExchange(bool confirmed, int32_t n, int32_t tag);
  void HideCells();
  void ShowRows();

  std::vector<TItem_ExchangeRecipe> Recipes;
  int32_t CurrentTab = 1;
  bool AutoFilter = false;
  std::vector<const TItem_ExchangeRecipe*> Shown;
  int32_t FirstShown = -1;
  TVorn_ScrollBar* ScrollBar = nullptr;
  std::array<std::array<Twb_OrderImage*, 4>, kRows> IngredientCells{};
  std::array<Twb_OrderImage*, kRows> ProductCells{};
  std::array<Twb_Button*, kRows> ExchangeButtons{};

 private:
  // The recipe of shown row r, none when the row is empty.
  const TItem_ExchangeRecipe* RowRecipe(int32_t r) const;
  void PaintRow(int32_t r, const TItem_ExchangeRecipe& recipe);
  void DrawHints(const Twb_MenuHandler& handler);
};

inline FormGlobal<TItem_Exchange> ItemExchange;

// The command panel's opener: a new window made, registered and shown (an open one is closed).
void OpenItemExchange();
