/*
 * Draws one page of a list, finds the line under the mouse and reports selections to the owner
 * window, with a PagedListStyle deciding which of these steps a box takes. MouseDown mostly just
 * stores the selected row; the chooser and work boxes act on it in the next Draw, which calls the
 * owner. Selected counts rows within the page, while HoverIndex and the owner's calls use lines of
 * the whole list, so FirstLine converts between them. HoverIndex carries the hovered line from one
 * Draw to the next and to MouseDown.
 */
#include "ui/paged_list_boxes.h"

#include <algorithm>

#include "gfx/item_pic_db.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"

namespace {

constexpr uint16_t kPagedRed = 0xF800, kGreen = 0x07E0, kPagedYellow = 0xFFE0, kPagedBlue = 0x001F,
                   kWhite = 0xFFFF;
constexpr PagedListColours kRedOnBlack{kPagedRed, 0}, kGreenOnRed{kGreen, kPagedRed},
    kYellowOnBlue{kPagedYellow, kPagedBlue};

PagedListStyle ChooserStyle() {
  PagedListStyle s;
  s.rowsPerPage = 14;
  s.textLeft = 10;
  s.clickPad = 16;
  s.normal = kRedOnBlack;
  s.hovered = kGreenOnRed;
  s.selected = kYellowOnBlue;
  s.chooser = true;
  s.itemPopup = true;
  s.popupX = s.popupY = 25;
  s.hoverFallback = true;
  s.overLeft = 10;
  return s;
}

PagedListStyle WorkStyle() {
  PagedListStyle s;
  s.rowsPerPage = 10;
  s.clickPad = 20;
  s.normal = kRedOnBlack;
  s.hovered = kGreenOnRed;
  s.selected = kYellowOnBlue;
  s.workEntry = true;
  s.resetsRequests = true;
  s.overTop = 10;
  return s;
}

PagedListStyle StoreStyle(bool hoverFallback) {
  PagedListStyle s;
  s.rowsPerPage = 10;
  s.clickPad = hoverFallback ? 26 : 3;  // as the chooser boxes, which never get the click
  s.normal = {kWhite, 0};
  s.hovered = kGreenOnRed;
  s.drawsSelection = false;
  s.heading = true;
  s.hoverFallback = hoverFallback;
  s.claimsMouse = false;
  return s;
}

// With no paging FirstLine is 0, so rows equal list lines and MouseDown can test for rows 0 and 1
// directly.
PagedListStyle MenuStyle() {
  PagedListStyle s = WorkStyle();
  s.rowsPerPage = 0;
  s.hovered = {kGreen, kWhite};
  s.workEntry = s.resetsRequests = false;
  s.storeMenu = true;
  return s;
}

PagedListStyle HomeChooserStyle() {
  PagedListStyle s = ChooserStyle();
  // A negative pad ends the click area 7 pixels before the end of the text.
  s.clickPad = -7;
  s.itemPopup = false;
  s.hoverFallback = false;
  return s;
}

PagedListStyle HomeWorkStyle() {
  PagedListStyle s = WorkStyle();
  s.selectionBelow = 22;
  return s;
}

}  // namespace

// The style is copied, but the owner is kept by reference and must outlive the box.
TPagedListBox::TPagedListBox(Twb_GrBasic* parent, PagedListOwner& owner,
                             const PagedListStyle& style)
    : Twb_ListBox(parent), owner_(owner), style_(style) {}

Twb_GrBasic& TPagedListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_ListBox::SetBounds(left, top, width, height);
  // Forgets the hovered line, so that a click before the next Draw cannot fall back to it.
  HoverIndex = -1;
  return *this;
}

int32_t TPagedListBox::FirstLine() const {
  return style_.rowsPerPage > 0 ? owner_.Page() * style_.rowsPerPage : 0;
}

// Guards the indexing of Lines: a page before or past the list gives 0 rows, so the loops over
// rows do nothing. With 23 lines and 10 rows a page, page 2 shows 3 rows and page 3 none.
int32_t TPagedListBox::RowsShown() const {
  const int64_t first = FirstLine();
  if (first < 0 || first >= int64_t(Lines.size())) return 0;
  const int64_t rest = int64_t(Lines.size()) - first;
  return int32_t(style_.rowsPerPage > 0 ? std::min<int64_t>(rest, style_.rowsPerPage) : rest);
}

// The row must be below RowsShown, as the line is looked up unchecked. The text width counts
// bytes, so a double-byte character takes two cells. The right and bottom edges are excluded, so
// neighbouring rows never both match.
bool TPagedListBox::InRow(int32_t row, int32_t pad, int32_t x, int32_t y) const {
  const Point at = ScreenPos();
  const int32_t top = at.y + 10 + row * LineHeight;
  const int32_t left = at.x + style_.textLeft;
  const int32_t width = int32_t(Lines[size_t(FirstLine() + row)].size()) * CharWidth;
  return x >= left && x < left + pad + width && y >= top && y < top + LineHeight;
}

void TPagedListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point at = ScreenPos();
  if (style_.heading) {
    DrawKitText(0, at.x, at.y + LineHeight - 30, 1, "物品名称        全部数量       剩余数量",
                LineHeight, Width, 0, kPagedYellow, 0);
  }
  const int32_t first = FirstLine();
  const int32_t rows = RowsShown();
  int32_t hovered = -1;
  for (int32_t r = 0; r < rows; ++r) {
    const bool hot = InRow(r, style_.hoverPad, handler.MouseX, handler.MouseY);
    if (hot) hovered = first + r;
    // The selected row is drawn after the loop in its own colours. It is skipped only after the
    // hover test, so it still counts as hovered and can show its item information.
    if (style_.drawsSelection && r == Selected) continue;
    const PagedListColours c = hot ? style_.hovered : style_.normal;
    DrawKitText(0, at.x + style_.textLeft, at.y + 10 + r * LineHeight, 1, Lines[size_t(first + r)],
                LineHeight, Width, c.back, c.font, 0);
  }
  const int32_t selectedLine = first + Selected;
  if (style_.drawsSelection && Selected >= 0 && Selected < rows &&
      (style_.selectionBelow == 0 || selectedLine < style_.selectionBelow)) {
    DrawKitText(0, at.x + style_.textLeft, at.y + 10 + Selected * LineHeight, 0,
                Lines[size_t(selectedLine)], LineHeight, Width, style_.selected.back,
                style_.selected.font, 0);
  }
  // Compares with the line of the previous Draw, so the item information is shown or hidden only
  // when the hovered line changes. HoverIndex must therefore be updated after this block.
  if (style_.itemPopup && hovered != HoverIndex) {
    if (hovered >= 0) {
      const bool atMouse = style_.popupX < 0;
      Reach<ItemsPort>().ShowItemInfo(
          owner_.LineItem(hovered), 0, -1, atMouse ? handler.MouseX : style_.popupX,
          atMouse ? handler.MouseY : style_.popupY, owner_.LineCountByte(hovered));
    } else {
      Reach<ItemsPort>().HideItemInfo();
    }
  }
  HoverIndex = int16_t(std::clamp(hovered, -1, 32767));
  if (style_.chooser) {
    if (Selected >= 0 && Selected < rows && selectedLine != owner_.CurrentLine()) {
      owner_.ChooseLine(selectedLine);
    }
    if (DXSurItemDB) DXSurItemDB->DrawLargeItemPicture(at.x + 140, at.y, owner_.CurrentItem());
  }
  // Asked again at each Draw while the owner's count is below 2; a click on a row asks the owner
  // to reset that count.
  if (style_.workEntry && Selected >= 0 && Selected < rows && owner_.RequestCount() < 2) {
    owner_.SelectEntry(selectedLine);
  }
  if (!style_.claimsMouse) return;
  // The claimed area keeps the box's size but is shifted: a chooser box at x 100 and 200 wide
  // claims 110 to 309.
  const int32_t left = at.x + style_.overLeft, top = at.y + style_.overTop;
  if (handler.MouseX >= left && handler.MouseX < left + Width && handler.MouseY >= top &&
      handler.MouseY < top + Height) {
    handler.ClaimMouseOver(this);
  }
}

void TPagedListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rows = RowsShown();
  int32_t hit = -1;
  for (int32_t r = 0; r < rows && hit < 0; ++r) {
    if (InRow(r, style_.clickPad, x, y)) hit = r;
  }
  if (hit >= 0) {
    Selected = hit;
    if (style_.resetsRequests) owner_.ResetRequestCount();
  } else if (style_.hoverFallback && HoverIndex != -1) {
    Selected = HoverIndex - FirstLine();
  }
  if (style_.storeMenu) {
    if (hit == 0) owner_.OpenBankItems();
    if (hit == 1) owner_.SendStoreRequest();
  }
  // Fires after a miss too, then with the selection as it stood. It must stay ahead of CloseMenu,
  // which frees the menu; nothing of the box is used after that call.
  FireEvent(OnSelect, Selected);
  // The menu goes after any click, also one that hits no row.
  if (style_.storeMenu) owner_.CloseMenu();
}

TRusk_ListBox3::TRusk_ListBox3(Twb_GrBasic* parent, PagedListOwner& chooser)
    : TPagedListBox(parent, chooser, ChooserStyle()) {}
TRusk_ListBox5::TRusk_ListBox5(Twb_GrBasic* parent, PagedListOwner& workWindow)
    : TPagedListBox(parent, workWindow, WorkStyle()) {}
TRusk_ListBox6::TRusk_ListBox6(Twb_GrBasic* parent, PagedListOwner& storeWindow)
    : TPagedListBox(parent, storeWindow, StoreStyle(true)) {}
TRusk_ListBox7::TRusk_ListBox7(Twb_GrBasic* parent, PagedListOwner& menu)
    : TPagedListBox(parent, menu, MenuStyle()) {}
TTAL_ListBox3::TTAL_ListBox3(Twb_GrBasic* parent, PagedListOwner& chooser)
    : TPagedListBox(parent, chooser, HomeChooserStyle()) {}
TTAL_ListBox5::TTAL_ListBox5(Twb_GrBasic* parent, PagedListOwner& workWindow)
    : TPagedListBox(parent, workWindow, HomeWorkStyle()) {}
TTAL_ListBox6::TTAL_ListBox6(Twb_GrBasic* parent, PagedListOwner& storeWindow)
    : TPagedListBox(parent, storeWindow, StoreStyle(false)) {}

void TRusk_ListBox4::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point at = ScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    DrawKitText(0, at.x + 10, at.y + 10 + int32_t(i) * LineHeight, 1, Lines[i], LineHeight,
                Width + 16, 0, kWhite, 0);
  }
  // The claimed area starts 10 pixels in, like the text, and is Height tall however many lines are
  // drawn.
  if (handler.MouseX >= at.x + 10 && handler.MouseX < at.x + 10 + Width && handler.MouseY >= at.y &&
      handler.MouseY < at.y + Height) {
    handler.ClaimMouseOver(this);
  }
}
