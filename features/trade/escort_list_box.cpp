/*
 * Draws a page of text lines, finds the line under a point, and keeps a selection and an anchor
 * that mouse presses change. LineAt is the one hit test behind presses and hovering, and it uses
 * the same row geometry as Paint, so the two must change together. TopLine is the absolute line in
 * the first row; Selected and Anchor hold absolute line numbers too, so scrolling leaves them
 * valid. The post office's list overrides the two press handlers and switches off the collection
 * window's additions.
 */
#include "features/trade/escort_list_box.h"

#include <algorithm>
#include <cstdio>

#include "base/file_log.h"
#include "gfx/mouse_over.h"
#include "ui/kit_draw.h"

namespace {

struct EscortListFont {
  int32_t byteWidth, lineHeight;
};
constexpr EscortListFont kEscortListFonts[] = {{8, 15}, {10, 19}, {12, 24}};
constexpr int32_t kLineIndent = 20, kFirstLineTop = 10;
constexpr uint16_t kListFill = 12768, kPlainText = 0xFFFF, kHoverText = 2016, kHoverBack = 0xF800;
constexpr uint16_t kSelectedText = 0xFFE0, kSelectedBack = 31, kCountColour = 0xFE04;

}  // namespace

NQV_BodyGaurdListBox::NQV_BodyGaurdListBox(Twb_GrBasic* parent, TIdEvent click)
    : Twb_GrBasic(parent), OnClick(std::move(click)) {
  Visible = true;
  Enabled = true;
}

int32_t NQV_BodyGaurdListBox::LineHeight() const {
  return kEscortListFonts[ListFontKind].lineHeight;
}

int32_t NQV_BodyGaurdListBox::ByteWidth() const {
  return kEscortListFonts[ListFontKind].byteWidth;
}

void NQV_BodyGaurdListBox::SetFontKind(uint8_t kind) {
  // LineHeight and ByteWidth index the font table unchecked, so a kind past 2 is ignored here and
  // the old font stays.
  if (kind < std::size(kEscortListFonts)) ListFontKind = kind;
}

void NQV_BodyGaurdListBox::Clear() {
  Lines.clear();
  Selected.fill(false);
  Anchor = -1;
  TopLine = 0;
  LineCount = 0;
}

void NQV_BodyGaurdListBox::AddLine(const std::string& text) {
  if (int32_t(Lines.size()) >= kMaxLines) {
    WriteClientLog("escort list: line beyond " + std::to_string(kMaxLines) + " not kept");
    return;
  }
  Lines.push_back(text);
  LineCount = int32_t(Lines.size());
}

int32_t NQV_BodyGaurdListBox::LineAt(int32_t x, int32_t y) const {
  const Point at = ScreenPos();
  // LineCount is public and may differ from the number of stored lines; the smaller of the two
  // keeps the index inside Lines.
  const int32_t count = std::min<int32_t>(LineCount, int32_t(Lines.size()));
  for (int32_t k = 0; k < kPageLines && TopLine + k < count; ++k) {
    const int32_t left = at.x + kLineIndent, top = at.y + kFirstLineTop + k * LineHeight();
    const int32_t width = ByteWidth() * int32_t(Lines[size_t(TopLine + k)].size());
    if (x >= left && x < left + width && y >= top && y < top + LineHeight()) return TopLine + k;
  }
  return -1;
}

bool NQV_BodyGaurdListBox::IsSelected(int32_t line) const {
  return line >= 0 && line < kMaxLines && Selected[size_t(line)];
}

std::vector<int32_t> NQV_BodyGaurdListBox::SelectedLines() const {
  std::vector<int32_t> lines;
  const int32_t count = std::min<int32_t>(LineCount, int32_t(Lines.size()));
  for (int32_t line = 0; line < count; ++line) {
    if (Selected[size_t(line)]) lines.push_back(line);
  }
  return lines;
}

void NQV_BodyGaurdListBox::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0) {
    if ((shift & kShiftKey) && (shift & kLeftButton) && Anchor >= 0) {
      for (int32_t l = std::min(Anchor, line); l <= std::max(Anchor, line); ++l) {
        Selected[size_t(l)] = true;
      }
    } else if ((shift & kCtrlKey) && Anchor >= 0) {
      Selected[size_t(line)] = true;
    } else {
      Selected.fill(false);
      Selected[size_t(line)] = true;
    }
    // Each hit moves the anchor, so a second Shift press extends from the line pressed last.
    Anchor = line;
  }
  // Fires on a miss too, with the anchor unchanged, or -1 when there is none.
  FireEvent(OnClick, Anchor);
}

void NQV_BodyGaurdListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line < 0) return;
  Selected[size_t(line)] = false;
  if (line != Anchor) return;
  Anchor = -1;
  // The highest selected line becomes the anchor: with 2, 5 and 9 selected, deselecting anchor 9
  // moves it to 5. With none left it stays -1.
  for (int32_t l = kMaxLines - 1; l >= 0; --l) {
    if (Selected[size_t(l)]) {
      Anchor = l;
      break;
    }
  }
}

// The lines of the page, the hovered one and the selected ones marked; the collection window's
// multi-select hint and its count line under the list.
void NQV_BodyGaurdListBox::Paint() {
  const Point at = ScreenPos();
  FillKitRect({at.x, at.y, at.x + Width, at.y + Height}, kListFill);
  const int32_t hovered = LineAt(::MouseX, ::MouseY);
  const int32_t count = std::min<int32_t>(LineCount, int32_t(Lines.size()));
  int32_t shown = 0;
  for (int32_t k = 0; k < kPageLines && TopLine + k < count; ++k, ++shown) {
    const int32_t line = TopLine + k;
    const std::string& text = Lines[size_t(line)];
    const int32_t x = at.x + kLineIndent, y = at.y + kFirstLineTop + k * LineHeight();
    const int32_t width = ByteWidth() * int32_t(text.size());
    if (line == hovered) {
      DrawKitText(ListFontKind, x, y, 0, text, LineHeight(), width, kHoverBack, kHoverText, 0);
    } else {
      DrawKitText(ListFontKind, x, y, 1, text, LineHeight(), width, 0, kPlainText, 0);
    }
    // Drawn over the row, so a line both selected and hovered shows the selected colours.
    if (Selected[size_t(line)]) {
      DrawKitText(ListFontKind, x, y, 0, text, LineHeight(), width, kSelectedBack, kSelectedText,
                  0);
    }
  }
  const Point window = Parent ? Parent->ScreenPos() : Point{};
  if (extras_ && ListFlag && *ListFlag) {
    DrawKitText(0, window.x + 40, window.y + 25, 1, "多选->加按Shift或Ctrl，按右键取消", 16, 300, 0,
                kSelectedText, 0);
  }
  // The count line needs a visible row, yet its number covers all the lines, not just the page.
  if (extras_ && shown > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "镖局内已有%d种物品", int(count));
    DrawKitText(0, window.x + 238, window.y + 330, 1, text, 16, 200, 0, kCountColour, 0);
  }
}

// Paints, tells the collection window which line the mouse moved to, claims the mouse-over.
void NQV_BodyGaurdListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = LineAt(::MouseX, ::MouseY);
  // HoveredLine remembers the last report, so the event fires on a change and not at each draw.
  if (extras_ && ListFlag && *ListFlag && hovered != HoveredLine) {
    HoveredLine = hovered;
    PopupShown = hovered >= 0;
    FireEvent(OnHoverLine, hovered);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

NQV_PostOfficeListBox::NQV_PostOfficeListBox(Twb_GrBasic* parent, TIdEvent click)
    : NQV_BodyGaurdListBox(parent, std::move(click)) {
  extras_ = false;
}

void NQV_PostOfficeListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0) {
    Selected[size_t(line)] = true;
    Anchor = line;
  }
  FireEvent(OnClick, Anchor);
}

void NQV_PostOfficeListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0) Selected[size_t(line)] = false;
}
