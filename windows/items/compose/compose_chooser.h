// The composition chooser, TRusk_ComChooseForm2: a paged list of the products that the tool,
// station or category in use offers (filled by SetToolItem), the selected product's recipe, and
// the buttons compose once, compose automatically one by one, and cancel. One window at a time,
// in ComposeChooser; it loads the recipe table when it is made.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/compose_recipes.h"
#include "ui/form_global.h"
#include "ui/paged_list_boxes.h"
#include "ui/wb_menu.h"
#include "windows/items/compose/special_armor.h"

class Twb_Button;

class TRusk_ComChooseForm2 : public Twb_Form, public PagedListOwner {
 public:
  static constexpr int32_t kMaxLines = 256;
  static constexpr int32_t kLinesPerPage = 14;

  TRusk_ComChooseForm2();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The product list box's owner.
  int32_t Page() const override { return TopPage; }
  uint16_t LineItem(int32_t line) const override;
  uint8_t LineCountByte(int32_t line) const override;
  int32_t CurrentLine() const override { return SelectedIndex; }
  uint16_t CurrentItem() const override { return uint16_t(ProductId); }
  void ChooseLine(int32_t line) override;

  // ---- The lists (compose_products.cpp) ----
  void SetToolItem(uint16_t value);
  void FillProductList(uint16_t value);
  void FillProductBytes();
  // The product's item name (or the given text) as the next line; nothing past 256 lines.
  void AddProductLine(uint16_t productId);
  void AddProductText(const std::string& text, uint16_t productId);
  int32_t LineCount() const { return int32_t(ProductList->Lines.size()); }

  // ---- The window ----
  void ShowRecipe(uint16_t productId);
  void PageUp();
  void PageDown();
  void CancelClicked();
  // After a request that ends the composition: the table freed, the press time kept, the
  // window freed and the tool's quick slot refilled.
  void CloseAfterRequest();

  // ---- Composing (compose_request.cpp, compose_auto.cpp) ----
  void ComposeClicked();
  void TalismanAnswered(bool ok);
  void BuildWeaponCandidates(uint16_t requiredId);
  void BuildArmourCandidates(uint16_t requiredId);
  void ShowCandidateList();
  void CandidateChosen(int32_t line);
  void AutoClicked();
  void AutoAnswered(bool ok);
  void AutoTalismanAnswered(bool ok);
  void ComposeStep();

  bool AutoCompose = false;
  std::string BusyCursorFile;
  bool UseTalisman = false;
  ComposeRecipe Recipe;
  uint16_t ToolItem = 0;
  int32_t TopPage = 0;
  int32_t LinesPerPage = kLinesPerPage;
  int32_t ProductId = 0;
  int32_t SelectedIndex = 255;
  bool NoMaterialCheck = false;
  std::array<uint16_t, kMaxLines> ProductIds{};
  std::array<uint8_t, kMaxLines> ProductBytes{};
  Twb_Button* PageUpButton = nullptr;
  Twb_Button* PageDownButton = nullptr;
  Twb_Button* ComposeButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* AutoButton = nullptr;
  TRusk_ListBox3* ProductList = nullptr;
  TRusk_ListBox4* RecipeLines = nullptr;
  std::vector<SpecialArmorType> Candidates;

 private:
  void BuildCandidates(bool weapons, uint16_t requiredId);
};

inline FormGlobal<TRusk_ComChooseForm2> ComposeChooser;

// The last request for a practice product.
inline bool Practising = false;

// The chooser for the value: made and registered when none is open, filled, queued for showing.
TRusk_ComChooseForm2& OpenComposeChooser(uint16_t value);
// The recipe table, loaded from the data root when none is.
TRusk_ComPos& EnsureRecipeTable();
void FreeRecipeTable();

// The spirit check shared by both ways of composing.
bool HasComposeSpirit();
bool IsWeightedProduct(int32_t productId);
bool IsPracticeProduct(int32_t productId);
// The practice run's (group, skill) pair of a practice product.
struct PracticePair {
  uint8_t group = 0, skill = 0;
};
PracticePair PracticePairOf(int32_t productId);
// The product ids that upgrade a piece instead of making one.
bool IsWeaponUpgrade(int32_t productId);          // x201..x500 of the six weapon series
bool IsAdvancedWeaponUpgrade(int32_t productId);  // x551..x600, x651..x700, x751..x800
bool IsGarmentUpgrade(int32_t productId);
// The candidate list's hover: the hovered piece (0-based) in the item pop-up.
void ShowCandidateTip(int32_t index);
// The cursor's end of a busy period with the composition's cursor: the next automatic step,
// or false when automatic composing is not running.
bool ComposeBusy();
void NextComposeStep();
