// What the windows over the own four bags (tabs of 5 x 4 cells, a scroll bar of rows) share:
// the cell with its delayed item-info pop-up, the scroll bar, the tab press and the drawing order
// of the overlapping tabs. Each window keeps its own slot mapping and presses.
#pragma once

#include <array>
#include <cstdint>

#include "ui/wb_button.h"
#include "ui/wb_menu.h"

class Twb_ScrollBar;
class Twb_TabButton;

using BagTabs = std::array<Twb_TabButton*, 4>;

// An item cell whose item-info pop-up opens once the mouse has rested on it for a delay.
class Twb_ItemTipCell : public Twb_Image {
 public:
  using Twb_Image::Twb_Image;

  // The delay starts when the mouse comes onto the cell; leaving hides the pop-up.
  void MouseEnter() override;
  void MouseLeave() override;

  bool Hovering = false;
  uint32_t HoverStart = 0;

 protected:
  // Draws the piece's icon and unlocks the cell; past the delay the pop-up opens at the cell,
  // once a rest, with the price (-1: the item's own price rules).
  void DrawPiece(uint16_t item, uint16_t value, uint8_t kind, uint32_t infoDelayMs,
                 int32_t price = -1);
};

// One cell at its column and row of the grid, 36 x 36 on a 40-pixel pitch.
class Twb_BagGridCell : public Twb_ItemTipCell {
 public:
  Twb_BagGridCell(Twb_GrBasic* owner, int32_t column, int32_t row);

  int32_t Column = 0, Row = 0;

 protected:
  // Locks the cell, then draws the piece in the slot of the own bag (nothing for a slot outside
  // the bag, empty or not active).
  void PaintBagSlot(int32_t bag, int32_t slot, uint32_t infoDelayMs);
};

// The grid's scroll bar of rows, 26 x 166 at (left, top).
Twb_ScrollBar* MakeBagGridScrollBar(Twb_GrBasic* parent, int32_t left, int32_t top,
                                    TNotifyEvent onChange);

// Clamps the tab to 1..4 and shows it pressed, the others raised; the clamped tab.
int32_t PressBagTab(const BagTabs& tabs, int32_t tab);

// The window's Draw: it paints and claims the mouse-over; the tabs overlap, so the others go from
// the last down, then the chosen one over them, then the other children from the last added.
void DrawBagGridWindow(Twb_Form& window, Twb_MenuHandler& handler, const BagTabs& tabs,
                       int32_t chosen);
