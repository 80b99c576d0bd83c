/*
 * Keeps the letters as plain lines and draws the rows from TopIndex on, at most VisibleRows of
 * them. Draw and MouseDown both take their rows from RowTop and the same index range, so a click
 * lands on the row the player sees. Marks runs parallel to Lines by index but is filled
 * separately.
 */
#include "ui/mail_list_box.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/markup.h"

namespace {

constexpr uint16_t kRed = 0xF800, kYellow = 0xFFE0, kBlue = 0x001F;
constexpr int32_t kLastReadableLetter = 255;

}  // namespace

TRusk_ListBox::TRusk_ListBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Width = Height = 20;
  SetFontSize(0);
}

void TRusk_ListBox::Clear() {
  Lines.clear();
  Marks.clear();
  Selected = -1;
}

void TRusk_ListBox::SetFontSize(uint8_t size) {
  FontSize = size;
  GetFontCellSize(size, CharWidth, LineHeight);
}

void TRusk_ListBox::AddItem(const std::string& text) {
  Lines.push_back(text);
  if (!AutoSize) return;
  // Only the height grows with each line; the width follows the longest text, counted in bytes,
  // plus 16 pixels.
  Height += LineHeight + 5;
  Width = std::max(Width, int32_t(text.size()) * CharWidth + 16);
}

int32_t TRusk_ListBox::RowTop(int32_t row) const {
  // A box at screen y 100 with 15-pixel lines has its row 2 at 100 + 10 + 30 = 140.
  return ScreenPos().y + 10 + row * LineHeight;
}

void TRusk_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point at = ScreenPos();
  const int32_t last = std::min<int32_t>(TopIndex + VisibleRows, int32_t(Lines.size()));
  for (int32_t i = std::max(TopIndex, 0); i < last; ++i) {
    if (i == Selected) continue;
    DrawKitText(0, at.x + 20, RowTop(i - TopIndex), 1, Lines[size_t(i)], LineHeight, Width, 0, kRed,
                0);
  }
  if (Selected >= TopIndex && Selected < last) {
    DrawKitText(0, at.x + 20, RowTop(Selected - TopIndex), 0, Lines[size_t(Selected)], LineHeight,
                Width, kBlue, kYellow, 0);
  }
  for (int32_t i = std::max(TopIndex, 0); i < last; ++i) {
    const bool marked = size_t(i) < Marks.size() && Marks[size_t(i)] != "0";
    DrawKitText(0, at.x + 5, RowTop(i - TopIndex), 1, marked ? "X" : "_", LineHeight, Width, 0,
                kRed, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TRusk_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const Point at = ScreenPos();
  const int32_t last = std::min<int32_t>(TopIndex + VisibleRows, int32_t(Lines.size()));
  for (int32_t i = std::max(TopIndex, 0); i < last; ++i) {
    const int32_t top = RowTop(i - TopIndex);
    if (y < top || y >= top + LineHeight) continue;
    const int32_t textRight = at.x + 20 + int32_t(Lines[size_t(i)].size()) * CharWidth;
    if (x >= at.x + 40 && x < textRight) {
      // The refusal comes before Selected changes, so the earlier selection stands.
      if (i > kLastReadableLetter) return;
      Selected = i;
      FireEvent(OnReadMail, i);
      return;
    }
    if (x >= at.x && x < at.x + 20) {
      Selected = i;
      // AddItem leaves Marks alone, so it can be shorter than Lines and has to reach this row
      // before the mark is written.
      if (Marks.size() <= size_t(i)) Marks.resize(size_t(i) + 1);
      std::string& mark = Marks[size_t(i)];
      mark = std::string(mark == "1" ? "0" : "1");
      return;
    }
  }
}
