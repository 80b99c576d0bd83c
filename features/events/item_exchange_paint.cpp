// What the exchange window draws itself each frame: tabs, filter box, the rows' conditions,
// counts and money, and the hints under the mouse.
#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "features/events/item_exchange.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kExchangeTabs[TItem_Exchange::kTabs] = {"丹药", "道具", "原料", "秘笈",
                                                              "活动", "其他", "装备"};
// Used only for its picture, as the icon of the money column.
constexpr uint16_t kMoneyItem = 33090;
// 16-bit colours with five bits of red, six of green and five of blue.
constexpr uint16_t kEnoughBlue = 0x001F, kShortRed = 0xF800, kBoxYellow = 0xFFE0;

void ExchangeText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, 200, 0, colour, 0);
}

// Blue when enough, red when short, on a yellow box.
void ExchangeCount(int32_t x, int32_t y, const std::string& text, bool enough) {
  // The box is six pixels wide per character, so "12/5" gets 24.
  DrawKitText(0, x, y, 0, text, 16, int32_t(text.size()) * 6, kBoxYellow,
              enough ? kEnoughBlue : kShortRed, 0);
}

// Left and top belong to the area, right and bottom do not, so areas that touch do not overlap.
bool InArea(const Twb_MenuHandler& handler, int32_t left, int32_t top, int32_t right,
            int32_t bottom) {
  return handler.MouseX >= left && handler.MouseX < right && handler.MouseY >= top &&
         handler.MouseY < bottom;
}

}  // namespace

void TItem_Exchange::Paint() {
  const int32_t L = Left, T = Top;
  DrawKitPicture(Picture, L, T, true);
  DrawKitText(2, L + 232, T + 12, 1, "兑换介面", 16, 120, 0, 0xFFFF, 0);
  DrawKitText(0, L + 20, T + 12, 1, "自动筛选", 16, 80, AutoFilter ? 0xFFE0 : 0x0000,
              AutoFilter ? 0x0540 : 0xFFFF, 1);
  for (int32_t tab = 1; tab <= kTabs; ++tab) {
    if (tab == CurrentTab) {
      DrawKitText(2, L + 65 * tab, T + 45, 0, kExchangeTabs[tab - 1], 16, 52, 0xF800, 0xFFE0, 0);
    } else {
      DrawKitText(2, L + 65 * tab, T + 45, 1, kExchangeTabs[tab - 1], 16, 52, 0x0000, 0xFFE0, 1);
    }
  }
  // Scrolling is noticed here by comparing positions on each frame. The cells are refilled before
  // the rows are painted, so icons and texts belong to the same recipes.
  if (ScrollBar->Position != FirstShown) {
    FirstShown = ScrollBar->Position;
    ShowRows();
  }
  for (int32_t r = 0; r < kRows; ++r) {
    if (const TItem_ExchangeRecipe* recipe = RowRecipe(r)) PaintRow(r, *recipe);
  }
  if (Shown.empty()) ExchangeText(L + 232, T + 100, "无兑换品项", 0xFFFF);
}

// Columns are 60 pixels apart and n counts used ingredients, skipping empty ones just as ShowRows
// does; the two must agree or texts and icons drift apart. With two ingredients the counts start
// at L + 30 and L + 90, the money at L + 150 and the product count at L + 230.
void TItem_Exchange::PaintRow(int32_t r, const TItem_ExchangeRecipe& recipe) {
  const int32_t L = Left, T = Top + 100 * r;
  ExchangeText(L + 30, T + 85, "需求条件", 0xFFFF);
  int32_t n = 0;
  char text[48];
  for (const auto& ingredient : recipe.ingredients) {
    if (ingredient.id == 0) continue;
    ExchangeText(L + 70 + 60 * n, T + 120, "+", 0xFFFF);
    // Read from the role on each frame, so the numbers stay current between refills of the cells.
    // Without a role they read 0.
    const int32_t held = wb_Role1 ? wb_Role1->CountFreeItemById(ingredient.id) : 0;
    std::snprintf(text, sizeof text, "%d/%d", held, int(ingredient.count));
    // Blue or red is decided for a single piece, whatever number is asked for later.
    ExchangeCount(L + 30 + 60 * n, T + 150, text, held >= ingredient.count);
    ++n;
  }
  uint16_t index = 0;
  // GetItemDef needs an index to write to, but its result is not used here.
  DrawKitItemIcon(L + 30 + 60 * n, T + 115, GetItemDef(kMoneyItem, index).Picture(), true);
  ExchangeText(L + 70 + 60 * n, T + 120, "=", 0xFFFF);
  std::snprintf(text, sizeof text, "%u", unsigned(recipe.money));
  ExchangeCount(L + 30 + 60 * n, T + 150, text, wb_Role1 && wb_Role1->money >= recipe.money);
  std::snprintf(text, sizeof text, "X%d", int(recipe.productCount));
  ExchangeText(L + 50 + 60 * (n + 1), T + 150, text, 0xFFFF);
}

// Recomputes the positions from PaintRow, so a change to the layout there has to be repeated here.
void TItem_Exchange::DrawHints(const Twb_MenuHandler& handler) {
  const int32_t L = Left, T = Top;
  if (InArea(handler, L + 20, T + 12, L + 95, T + 27))
    ExchangeText(L + 95, T + 12, "自动筛选可兑换物品", 0xFFFF);
  for (int32_t r = 0; r < kRows; ++r) {
    const TItem_ExchangeRecipe* recipe = RowRecipe(r);
    if (!recipe) continue;
    const int32_t rowTop = T + 100 * r;
    int32_t n = 0;
    for (const auto& ingredient : recipe->ingredients) {
      if (ingredient.id == 0) continue;
      // The count's hint sits just under the count it explains.
      const int32_t x = L + 30 + 60 * n, y = rowTop + 150;
      if (InArea(handler, x, y, x + 48, y + 16)) ExchangeText(x, y + 18, "拥有数量/需求数量", 0xFFFF);
      ++n;
    }
    // The condition text starts ten pixels right of the area that triggers it, which leaves the
    // label readable.
    if (InArea(handler, L + 30, rowTop + 85, L + 95, rowTop + 105))
      ExchangeText(L + 105, rowTop + 85, ExchangeConditionText(*recipe), 0xFFFF);
  }
}

void TItem_Exchange::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Hints follow Paint, which would otherwise cover them with the backdrop. The children are drawn
  // last and so lie over both.
  DrawHints(handler);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
