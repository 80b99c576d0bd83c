/*
 * Lets the player pick a recipe and trade for it. The recipe file is loaded once per window,
 * FilterRecipes narrows it to the current tab, and three rows are shown from the scroll position
 * on. A row's button asks for a number, and DoExchange checks it and sends the requests. Shown
 * points into Recipes, so whatever changes Recipes must run FilterRecipes before rows are used
 * again.
 */
#include "features/events/item_exchange.h"

#include <cstdio>
#include <string>

#include "battle/tournaments/prize_images.h"
#include "gfx/wb_file.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

// Indexed by the value of ExchangeCheck, so the order of the texts must follow that enum.
constexpr const char* kExchangeOutcome[] = {"兑换成功", "条件不符，无法兑换",
                                            "空间或负重不足，无法兑换"};

}  // namespace

TItem_Exchange::TItem_Exchange() {
  SetBounds(86, 60, 500, 399);
  SetBorderWidth(8);
  Picture = FindKitPicture("cser_3");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(534, 0, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetBounds(534, 60, 25, 325);
  for (int32_t r = 0; r < kRows; ++r) {
    for (auto*& cell : IngredientCells[size_t(r)]) {
      cell = new Twb_OrderImage(this);
      cell->SetBounds(0, 107 + 100 * r, 36, 36);
    }
    ProductCells[size_t(r)] = new Twb_OrderImage(this);
    ProductCells[size_t(r)]->SetBounds(0, 107 + 100 * r, 36, 36);
    auto* button = new Twb_Button(this);
    button->SetBounds(400, 120 + 100 * r, 48, 20);
    button->Picture = FindKitPicture("yes001");
    button->SetFontColor(0xFFE0);
    button->Tag = uint32_t(r);
    button->OnClick = [this, r] { AskCount(r); };
    ExchangeButtons[size_t(r)] = button;
  }
  // The scroll bar, cells and buttons must exist, and Visible must be set, before the recipes
  // load: filtering sets the scroll count and fills the rows at once.
  Visible = true;
  LoadRecipes();
}

void TItem_Exchange::ShowForm() {
  ShowModalForm(this);
  // The rows come back with the first Paint, when FirstShown, still -1, differs from the scroll
  // position.
  HideCells();
}

void TItem_Exchange::CloseForm() {
  if (ItemExchange.get() == this) DropForm(ItemExchange);
}

void TItem_Exchange::LoadRecipes() {
  Recipes = LoadExchangeRecipes(DataRoot + "\\dat\\Exchange.dat");
  FilterRecipes();
}

void TItem_Exchange::FilterRecipes() {
  Shown.clear();
  for (const TItem_ExchangeRecipe& recipe : Recipes) {
    if (recipe.tab == CurrentTab && (!AutoFilter || CanExchange(recipe))) Shown.push_back(&recipe);
  }
  ScrollBar->SetCount(int32_t(Shown.size()) - 1);
  ShowRows();
}

void TItem_Exchange::MouseDown(TShiftState, int32_t x, int32_t y) {
  Shown.clear();
  const int32_t cx = x - Left, cy = y - Top;
  for (int32_t tab = 1; tab <= kTabs; ++tab) {
    // Tab 3 covers x 195 to 246 within the window; the 13 pixels up to the next tab hit nothing.
    if (cx >= 65 * tab && cx < 65 * tab + 52 && cy >= 45 && cy < 75) {
      CurrentTab = tab;
      ScrollBar->ResetPosition();
    }
  }
  if (cx >= 20 && cx < 95 && cy >= 12 && cy < 27) AutoFilter = !AutoFilter;
  FilterRecipes();
}

void TItem_Exchange::AskCount(int32_t tag) {
  if (!TextInputForm) return;
  // The tag is the row, 0 to 2, which DoExchange turns into a recipe when the answer comes. The
  // callback uses the global because the window may have closed by then.
  TextInputForm->AskNumberWithTag(uint32_t(tag), "  请输入欲兑换数量         1..99", 1, 99,
                                  [](bool confirmed, int32_t n, uint32_t t) {
                                    if (ItemExchange) ItemExchange->DoExchange(confirmed, n, int32_t(t));
                                  });
}

void TItem_Exchange::DoExchange(bool confirmed, int32_t n, int32_t tag) {
  if (!confirmed) return;
  const TItem_ExchangeRecipe* recipe = RowRecipe(tag);
  if (!recipe || n < 1) return;
  // The check covers all n pieces together; then one request goes out per piece, [150][15][recipe
  // id:2], low byte first. Recipe 300 ends in 44, 1.
  const ExchangeCheck check = CheckExchange(*recipe, n);
  if (check == ExchangeCheck::kPossible && MsgSender) {
    const std::string request{char(150), char(15), char(recipe->id & 0xFF), char(recipe->id >> 8)};
    for (int32_t i = 0; i < n; ++i) MsgSender->SendRaw(request);
  }
  Reach<ChatPort>().AddNotice(kExchangeOutcome[int(check)], 0);
}

void TItem_Exchange::HideCells() {
  for (int32_t r = 0; r < kRows; ++r) {
    for (auto* cell : IngredientCells[size_t(r)]) cell->Visible = false;
    ProductCells[size_t(r)]->Visible = false;
    ExchangeButtons[size_t(r)]->Visible = false;
  }
}

const TItem_ExchangeRecipe* TItem_Exchange::RowRecipe(int32_t r) const {
  // Widened to 64 bits so the sum cannot overflow. With FirstShown at -1, row 0 yields no recipe.
  const int64_t at = int64_t(FirstShown) + r;
  return r >= 0 && r < kRows && at >= 0 && at < int64_t(Shown.size()) ? Shown[size_t(at)] : nullptr;
}

// Unused ingredient entries are skipped and the rest packed to the left, so a recipe may have at
// most four used ones. Two ingredients sit at x 22 and 82, and the product at 55 * 4 = 220.
void TItem_Exchange::ShowRows() {
  if (!Visible) return;
  HideCells();
  for (int32_t r = 0; r < kRows; ++r) {
    const TItem_ExchangeRecipe* recipe = RowRecipe(r);
    if (!recipe) continue;
    int32_t n = 0;
    for (const auto& ingredient : recipe->ingredients) {
      if (ingredient.id == 0) continue;
      Twb_OrderImage* cell = IngredientCells[size_t(r)][size_t(n)];
      cell->SetBounds(22 + 60 * n, 107 + 100 * r, 36, 36);
      cell->SetItem(ingredient.id);
      cell->Visible = true;
      ++n;
    }
    Twb_OrderImage* product = ProductCells[size_t(r)];
    product->SetBounds(55 * (n + 2), 107 + 100 * r, 36, 36);
    product->SetItem(recipe->product);
    product->Visible = true;
    // Judged when the rows are refilled by a filter pass or a scroll, not on each frame.
    ExchangeButtons[size_t(r)]->Visible = CanExchange(*recipe);
  }
}

void OpenItemExchange() {
  // An open window is replaced, so tab, filter and scroll position start afresh and the recipe
  // file is read again.
  if (ItemExchange) ItemExchange->CloseForm();
  ItemExchange.Create();
  if (MenuHandler) MenuHandler->AddForm(ItemExchange.get());
  ItemExchange->ShowForm();
}
