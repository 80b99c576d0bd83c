// The item icons of the little-ghost pet window: cells whose rectangles the owner window fills
// in, scrolled by rows, press events that report the item under the mouse, and the item
// information pop-up after the mouse rests two seconds on an item.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/wb_menu.h"

struct TB_GridItem {
  uint16_t Id = 0;
  uint16_t Value = 0;  // shown by the information pop-up
  uint8_t Extra = 0;
};

// Relative to the owner window's client origin.
struct TB_GridCell {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

class TB_ItemGrid : public Twb_GrBasic {
 public:
  explicit TB_ItemGrid(Twb_GrBasic* owner = nullptr);

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void AddItem(const TB_GridItem& item) { GridItems.push_back(item); }
  void Clear();
  void DeleteItem(int32_t index);
  // Zeros outside the list.
  TB_GridItem GetItem(int32_t index) const;
  int32_t Count() const { return int32_t(GridItems.size()); }
  // Cells becomes rows x columns, for the owner to fill; the first item row is shown.
  void SetLayout(uint8_t columns, uint8_t rows);
  // The item under the manager's mouse point, -1 when none.
  int32_t HitTest() const;

  uint32_t HoverTime = 0;
  uint8_t Columns = 0;
  uint8_t RowCount = 0;
  std::vector<TB_GridItem> GridItems;
  int32_t HoverIndex = 0;  // so the first drawing hides a pop-up left open
  bool InfoShown = false;
  TIdEvent OnDblClick, OnMouseDown, OnMouseUp, OnRightMouseDown;
  std::vector<std::vector<TB_GridCell>> Cells;  // [row][column]
  uint8_t ScrollRow = 0;                        // 1-based first item row shown; 0 shows nothing

 private:
  // Calls visit(item, cell's screen corner) for the shown cells in order until it returns true
  // or the items end.
  template <class Visit>
  void ForShownCells(Visit&& visit) const;
  void FireIfHovering(const TIdEvent& event) const;
};
