/*
 * Shows one page of text lines and tracks which of them the mouse rests on. Draw paints, finds the
 * hovered line through LineAt and restarts the rest timer whenever that line changes; once the
 * timer has run out it calls ShowLineInfo, which a derived class supplies. Paint and LineAt work
 * out a line's place from the same offsets and cell sizes, so a change to one needs the same
 * change in the other.
 */
#include "features/trade/trade_line_list.h"

#include <algorithm>
#include <array>

#include "base/now_time.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint16_t kLineListBack = 0x31E0, kLineListHot = 0x07E0, kLineListHotShade = 0xF800,
                   kLineListText = 0xFFFF;
constexpr uint32_t kLineInfoDelayMs = 400;
constexpr int32_t kLineInfoX = 440, kLineInfoY = 170;
struct LineFontCell {
  int32_t width, height;
};
constexpr std::array<LineFontCell, 3> kLineFontCells{{{8, 15}, {10, 19}, {12, 24}}};

}  // namespace

TradeLineList::TradeLineList(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
}

int32_t TradeLineList::CharWidth() const {
  // Modes above 2 use the last cell, 12 by 24, which keeps the index inside the table.
  return kLineFontCells[std::min<size_t>(FontMode, 2)].width;
}

int32_t TradeLineList::LineHeight() const {
  return kLineFontCells[std::min<size_t>(FontMode, 2)].height;
}

int32_t TradeLineList::LineAt(int32_t x, int32_t y) const {
  const Point at = ScreenPos();
  const int32_t last = std::min(First + kShownLines, LineCount());
  for (int32_t i = std::max(First, 0); i < last; ++i) {
    const int32_t left = at.x + 20, top = at.y + 10 + (i - First) * LineHeight();
    const int32_t width = int32_t(Lines[size_t(i)].size()) * CharWidth();
    if (x >= left && x < left + width && y >= top && y < top + LineHeight()) return i;
  }
  return -1;
}

// The shown lines, the one under the mouse marked.
void TradeLineList::Paint() {
  const Point at = ScreenPos();
  FillKitRect(Rect{at.x, at.y, at.x + Width, at.y + Height}, kLineListBack);
  const int32_t hot = LineAt(::MouseX, ::MouseY);
  const int32_t last = std::min(First + kShownLines, LineCount());
  for (int32_t i = std::max(First, 0); i < last; ++i) {
    DrawKitText(0, at.x + 20, at.y + 10 + (i - First) * LineHeight(), 1, Lines[size_t(i)],
                LineHeight(), Width, i == hot ? kLineListHotShade : 0,
                i == hot ? kLineListHot : kLineListText, 0);
  }
}

// Paints, follows the line under the mouse and shows its information once it rested there,
// claims the mouse-over.
void TradeLineList::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = LineAt(handler.MouseX, handler.MouseY);
  if (hot >= 0 && (!Hovering || HoverLine != hot)) {
    // Must come before the new values are set, because it clears the hover fields and takes the
    // old line's pop-up away.
    if (Hovering) MouseLeave();
    Hovering = true;
    InfoShown = false;
    HoverLine = hot;
    HoverStart = wb_NowTime;
  } else if (hot < 0 && Hovering) {
    MouseLeave();
  }
  if (Hovering && PopupOn && !InfoShown && wb_NowTime - HoverStart > kLineInfoDelayMs) {
    InfoShown = true;
    const Point origin = Origin();
    ShowLineInfo(HoverLine, origin.x + kLineInfoX, origin.y + kLineInfoY);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TradeLineList::EndHover() {
  Hovering = false;
  InfoShown = false;
  HoverLine = -1;
}

void TradeLineList::MouseLeave() {
  Twb_GrBasic::MouseLeave();
  EndHover();
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TradeLineList::Clear() {
  Lines.clear();
  Clicked = -1;
  EndHover();
}

void TradeLineList::ScrollUp() {
  // Moves by whole pages only: 18 goes to 0, while 10 stays at 10.
  if (First - kShownLines >= 0) First -= kShownLines;
}

void TradeLineList::ScrollDown() {
  if (CanScrollDown()) First += kShownLines;
}
