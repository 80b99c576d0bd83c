/*
 * Draws the cells, scroll bar and overlapping tabs of windows over the own bags. MouseEnter stamps
 * the time and each DrawPiece compares it with the delay, so the info pop-up depends on the cell
 * being drawn again and again. PaintBagSlot locks a cell first, and only a piece that gets drawn
 * unlocks it.
 */
#include "windows/items/bag_grid.h"

#include <algorithm>
#include <utility>

#include "base/item_table.h"
#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role.h"

void Twb_ItemTipCell::MouseEnter() {
  Twb_Image::MouseEnter();
  // A repeated enter while the wait is running must not restart it, or the delay might never run
  // out.
  if (Hovering) return;
  Hovering = true;
  HoverStart = wb_NowTime;
}

void Twb_ItemTipCell::MouseLeave() {
  Twb_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Twb_ItemTipCell::DrawPiece(uint16_t item, uint16_t value, uint8_t kind, uint32_t infoDelayMs,
                                int32_t price) {
  uint16_t defIndex = 0;
  Picture = GetItemDef(item, defIndex).Picture();
  const Point at = ScreenPos();
  DrawKitItemIcon(at.x, at.y, Picture, true);
  Locked = false;
  if (Hovering && wb_NowTime - HoverStart > infoDelayMs) {
    // Clearing the flag makes the pop-up open once; the next MouseEnter starts a new wait.
    Hovering = false;
    Reach<ItemsPort>().ShowItemInfo(item, value, price, at.x, at.y, kind);
  }
}

Twb_BagGridCell::Twb_BagGridCell(Twb_GrBasic* owner, int32_t column, int32_t row)
    : Twb_ItemTipCell(owner), Column(column), Row(row) {
  // Column 4, row 3 lands at 79 + 160 = 239, 162 + 120 = 282.
  SetBounds(79 + 40 * column, 162 + 40 * row, 36, 36);
  Visible = true;
  Enabled = true;
}

void Twb_BagGridCell::PaintBagSlot(int32_t bag, int32_t slot, uint32_t infoDelayMs) {
  Locked = true;
  // Bag 0 is refused as well: own bags count from 1, slots from 0.
  if (!wb_Role1 || bag < 1 || size_t(bag) >= wb_Role1->bags.size() || slot < 0 ||
      slot >= Twb_Role::kBagSlots) {
    return;
  }
  const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
  if (piece.id == 0 || !wb_Role1->IsSlotItemActive(bag, slot)) return;
  DrawPiece(piece.id, piece.value, piece.variant, infoDelayMs);
}

Twb_ScrollBar* MakeBagGridScrollBar(Twb_GrBasic* parent, int32_t left, int32_t top,
                                    TNotifyEvent onChange) {
  auto* bar = new Twb_ScrollBar(parent);
  bar->SetBounds(left, top, 26, 166);
  SetUpKitBar(*bar, {"scr001", "scr002", "scr003"}, 110);
  bar->Visible = true;
  bar->Enabled = true;
  bar->OnChange = std::move(onChange);
  return bar;
}

int32_t PressBagTab(const BagTabs& tabs, int32_t tab) {
  const int32_t chosen = std::clamp(tab, 1, int32_t(tabs.size()));
  for (int32_t t = 1; t <= int32_t(tabs.size()); ++t) {
    tabs[size_t(t - 1)]->SetDown(t == chosen ? 1 : 0);
  }
  return chosen;
}

void DrawBagGridWindow(Twb_Form& window, Twb_MenuHandler& handler, const BagTabs& tabs,
                       int32_t chosen) {
  if (!window.Visible) return;
  window.Paint();
  if (window.MouseInside(handler)) handler.ClaimMouseOver(&window);
  for (int32_t t = int32_t(tabs.size()); t >= 1; --t) {
    if (t != chosen) tabs[size_t(t - 1)]->Draw(handler);
  }
  // Indexes without a check, so chosen must be within 1..4, as PressBagTab returns it.
  tabs[size_t(chosen - 1)]->Draw(handler);
  for (int32_t i = window.Children.Count() - 1; i >= 0; --i) {
    Twb_GrBasic* child = window.Children.Get(i);
    if (std::find(tabs.begin(), tabs.end(), child) == tabs.end()) child->Draw(handler);
  }
}
