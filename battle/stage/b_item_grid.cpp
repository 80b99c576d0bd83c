/*
 * Lays a flat item list over a grid of cell rectangles and tracks the item under the mouse. One
 * private walk pairs items with cells, and hit testing, icon drawing and pop-up placement all go
 * through it, so they agree on the scroll position. Draw also updates the hover state, and the
 * press handlers report the index it left there; they ignore the coordinates they are given.
 */
#include "battle/stage/b_item_grid.h"

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"

namespace {

constexpr uint32_t kInfoDelayMs = 2000;

}  // namespace

TB_ItemGrid::TB_ItemGrid(Twb_GrBasic* owner) : Twb_GrBasic(owner) {
  Visible = true;
  Enabled = true;
}

void TB_ItemGrid::Clear() {
  GridItems.clear();
  HoverTime = 0;
}

void TB_ItemGrid::DeleteItem(int32_t index) {
  if (index >= 0 && index < Count()) GridItems.erase(GridItems.begin() + index);
}

TB_GridItem TB_ItemGrid::GetItem(int32_t index) const {
  return index >= 0 && index < Count() ? GridItems[size_t(index)] : TB_GridItem{};
}

void TB_ItemGrid::SetLayout(uint8_t columns, uint8_t rows) {
  Columns = columns;
  RowCount = rows;
  // With no columns there are no rows either, so the walk has no cells to visit.
  Cells.assign(columns == 0 ? 0 : rows, std::vector<TB_GridCell>(columns));
  ScrollRow = 1;
}

template <class Visit>
void TB_ItemGrid::ForShownCells(Visit&& visit) const {
  if (GridItems.empty() || ScrollRow == 0) return;
  const Point origin = Origin();
  // ScrollRow counts from 1. With 5 columns and ScrollRow 3 the first item is 10, and the cell at
  // row 1, column 2 shows item 10 + 5 + 2 = 17.
  const int64_t first = int64_t(ScrollRow - 1) * Columns;
  for (size_t i = 0; i < Cells.size() && i < RowCount; ++i) {
    for (size_t j = 0; j < Cells[i].size() && j < Columns; ++j) {
      const int64_t e = first + int64_t(i) * Columns + int64_t(j);
      if (e >= Count()) return;
      const TB_GridCell& cell = Cells[i][j];
      if (visit(int32_t(e), cell, Point{origin.x + cell.Left, origin.y + cell.Top})) return;
    }
  }
}

int32_t TB_ItemGrid::HitTest() const {
  int32_t hit = -1;
  ForShownCells([&hit](int32_t e, const TB_GridCell& cell, Point at) {
    // Right and bottom edges are excluded: a cell 32 wide at x 100 takes 100 to 131, so touching
    // cells never both match.
    if (MouseX >= at.x && MouseX < at.x + cell.Width && MouseY >= at.y &&
        MouseY < at.y + cell.Height) {
      hit = e;
      return true;
    }
    return false;
  });
  return hit;
}

void TB_ItemGrid::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t a = HitTest();
  if (GridItems.empty() || Columns == 0 || RowCount == 0 || ScrollRow == 0) return;
  if (a >= 0) handler.ClaimMouseOver(this);
  if (a == -1 && HoverIndex >= 0) {
    HoverIndex = -1;
    Reach<ItemsPort>().HideItemInfo();
    InfoShown = false;
  } else if (a >= 0 && a != HoverIndex) {
    // A new item restarts the delay and hides the previous item's pop-up.
    HoverIndex = a;
    HoverTime = MainLoopClock;
    InfoShown = false;
    // Strictly more than the delay: a hover begun at 5000 shows its pop-up at the first drawing
    // after 7000, and InfoShown keeps it from being requested again.
    Reach<ItemsPort>().HideItemInfo();
  } else if (a >= 0 && !InfoShown && MainLoopClock - HoverTime > kInfoDelayMs) {
    // HitTest yields just the index, so the walk is repeated to find that item's screen corner.
    ForShownCells([this, a](int32_t e, const TB_GridCell&, Point at) {
      if (e != a) return false;
      const TB_GridItem& item = GridItems[size_t(e)];
      Reach<ItemsPort>().ShowItemInfo(item.Id, item.Value, -1, at.x, at.y, item.Extra);
      return true;
    });
    InfoShown = true;
  }
  ForShownCells([this](int32_t e, const TB_GridCell&, Point at) {
    DrawKitItemIcon(at.x, at.y, GridItems[size_t(e)].Id, true);
    return false;
  });
}

void TB_ItemGrid::FireIfHovering(const TIdEvent& event) const {
  if (Enabled && !GridItems.empty() && HoverIndex >= 0) FireEvent(event, HoverIndex);
}

void TB_ItemGrid::DblClick() {
  FireIfHovering(OnDblClick);
}
void TB_ItemGrid::MouseDown(TShiftState, int32_t, int32_t) {
  FireIfHovering(OnMouseDown);
}
void TB_ItemGrid::MouseUp(TShiftState, int32_t, int32_t) {
  FireIfHovering(OnMouseUp);
}
void TB_ItemGrid::RightMouseDown(TShiftState, int32_t, int32_t) {
  FireIfHovering(OnRightMouseDown);
}
