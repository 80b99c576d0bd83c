/*
 * Ties a text list to a separate scroll bar that stands beside it on the same parent. Changes to
 * the list's bounds, row height, lines or visibility are passed on to the bar, and the bar's
 * position decides which lines are drawn and hit. Draw and MouseDown share RowRect, so rows are
 * measured from the same origin in both.
 */
#include "ui/scroll_list_box.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/markup.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"

// The base gets no parent, so that the list joins the parent by AddChild only after the bar has
// been built on it.
TScrollListBox::TScrollListBox(Twb_GrBasic& parent) : Twb_ListBox(nullptr) {
  ScrollBar = new TVorn_ScrollBar(parent);
  parent.AddChild(this);
}

int32_t TScrollListBox::Position() const {
  return ScrollBar->Position;
}

void TScrollListBox::PlaceBar() {
  const int32_t width = ScrollBar->BarWidth;
  // The bar lies inside the list's right edge: with Left 100, Width 200 and a bar 16 wide it
  // starts at 284.
  ScrollBar->SetBounds(Left + Width - width, Top, width, Height);
}

void TScrollListBox::FitBar() {
  // The bar keeps its line height in a byte; without the clamp a row height of 300 would wrap to
  // 44.
  ScrollBar->LineHeight = uint8_t(std::clamp(RowHeight(), 0, 255));
  PlaceBar();
}

Twb_GrBasic& TScrollListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_ListBox::SetBounds(left, top, width, height);
  PlaceBar();
  return *this;
}

void TScrollListBox::SetFontSize(uint8_t size) {
  Twb_ListBox::SetFontSize(size);
  if (ScrollBar) FitBar();  // the list box's own construction sets the size before the bar
}

void TScrollListBox::SetLineSpacing(int32_t n) {
  LineSpacing = n;
  FitBar();
}

void TScrollListBox::Clear() {
  Twb_ListBox::Clear();
  // Without the reset an emptied and refilled list would start at the old position.
  ScrollBar->ResetPosition();
}

void TScrollListBox::AddItem(const std::string& text) {
  Twb_ListBox::AddItem(text);
  ScrollBar->SetCount(int32_t(Lines.size()) - 1);
}

void TScrollListBox::SetVisible(bool visible) {
  Twb_ListBox::SetVisible(visible);
  // The bar is the list's sibling, not its child, so it has to be shown and hidden along with it.
  ScrollBar->SetVisible(visible);
}

void TScrollListBox::SetBarPicture(std::string_view name, int32_t width, int32_t pictureHeight) {
  ScrollBar->SetBarPicture(name);
  ScrollBar->BarWidth = width;
  ScrollBar->TrackPictureHeight = pictureHeight;
  // The bar's left edge depends on its width, so a new width needs a new placing.
  PlaceBar();
}

void TScrollListBox::SetUpButton(std::string_view name, int32_t width, int32_t height) {
  ScrollBar->SetUpButtonPicture(name);
  ScrollBar->UpButton->SetWidth(width);
  ScrollBar->UpButton->SetHeight(height);
}

void TScrollListBox::SetDownButton(std::string_view name, int32_t width, int32_t height) {
  ScrollBar->SetDownButtonPicture(name);
  ScrollBar->DownButton->SetWidth(width);
  ScrollBar->DownButton->SetHeight(height);
}

void TScrollListBox::SetThumb(std::string_view name, int32_t width, int32_t height) {
  ScrollBar->SetThumbPicture(name);
  ScrollBar->Thumb->SetWidth(width);
  ScrollBar->Thumb->SetHeight(height);
}

Rect TScrollListBox::RowRect(int32_t row, size_t length) const {
  const Point at = ScreenPos();
  // The text is inset by 20 across and 10 down. For a list at (100, 50) with rows 16 high and
  // characters 8 wide, row 2 with 5 bytes spans x 120 to 160 and y 92 to 108.
  const int32_t top = at.y + 10 + row * RowHeight();
  return {at.x + 20, top, at.x + 20 + int32_t(length) * CharWidth, top + RowHeight()};
}

void TScrollListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Selectable) return;
  const int32_t position = Position();
  for (int32_t i = 0; i <= ScrollBar->VisibleLines; ++i) {
    // The sum is made in 64 bits so it cannot overflow, and a line outside the list ends the loop.
    const int64_t line = int64_t(i) + position;
    if (line < 0 || line >= int64_t(Lines.size())) break;
    const Rect row = RowRect(i, Lines[size_t(line)].size());
    if (x >= row.left && x < row.right && y >= row.top && y < row.bottom) {
      Selected = int32_t(line);
      break;
    }
  }
  // Also when no row was hit.
  FireEvent(OnSelect, Selected);
}

void TScrollListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t position = Position();
  for (int32_t i = 0; i <= ScrollBar->VisibleLines; ++i) {
    const int64_t line = int64_t(i) + position;
    if (line < 0 || line >= int64_t(Lines.size())) break;
    // The selected line is left out here and drawn after the loop in its own colours.
    if (line == Selected) continue;
    const std::string& text = Lines[size_t(line)];
    const Rect row = RowRect(i, 0);
    DrawMarkupText(row.left, row.top, Width, NormalColor, 0, FontSize, text);
    if (!HoverHighlight) continue;
    // The highlight is as wide as the visible text: markup is stripped before the bytes are
    // counted, and the plain text is drawn over the row.
    const std::string plain = StripMarkup(text);
    const Rect hot = RowRect(i, plain.size());
    if (handler.MouseX >= hot.left && handler.MouseX < hot.right && handler.MouseY >= hot.top &&
        handler.MouseY < hot.bottom) {
      DrawKitText(0, hot.left, hot.top, 1, plain, LineHeight, Width, HotBackColor, HotColor, 0);
    }
  }
  const int64_t shown = int64_t(Selected) - position;
  if (Selected >= 0 && size_t(Selected) < Lines.size() && shown >= 0 &&
      shown <= ScrollBar->VisibleLines) {
    const Rect row = RowRect(int32_t(shown), 0);
    DrawKitText(0, row.left, row.top, 0, StripMarkup(Lines[size_t(Selected)]), LineHeight, Width,
                SelectedBackColor, SelectedColor, 0);
  }
  const Point at = ScreenPos();
  // The bar's strip is left out, so the list does not claim the mouse over the bar.
  if (handler.MouseX >= at.x && handler.MouseX < at.x + Width - ScrollBar->Width &&
      handler.MouseY >= at.y && handler.MouseY < at.y + Height) {
    handler.ClaimMouseOver(this);
  }
}
