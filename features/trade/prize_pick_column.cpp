/*
 * Keeps a scrolling list of lines with a pick flag for each and draws its visible part. Top is the
 * state everything shares: the arrows change it and then place the thumb by it, a drag computes it
 * from the thumb, and LineAt and DrawRows add it to a row to find the line. Fill sizes Selected
 * with Lines, so one index serves both.
 */
#include "features/trade/prize_pick_column.h"

#include <algorithm>
#include <utility>

#include "base/text_utils.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr uint16_t kPickHoverText = 0xFFE0, kPickHoverBack = 0xF800, kPickChosenText = 0x001F,
                   kPickChosenBack = 0x07E0, kPickPlainText = 0x0841;
constexpr int32_t kPickLineStep = 20, kPickWrap = 192, kPickArrowSize = 12, kPickThumbSize = 10;

Twb_Button* MakePickArrow(Twb_Form& window, const char* picture, int32_t x, int32_t y) {
  auto* arrow = new Twb_Button(&window);
  arrow->Picture = FindKitPicture(picture);
  arrow->SetBounds(x, y, kPickArrowSize, kPickArrowSize);
  arrow->Visible = arrow->Enabled = true;
  return arrow;
}

}  // namespace

// The handlers capture this and the window is kept by reference, so the column must not move or go
// while its controls can still fire, and the window must outlive its use.
PrizePickColumn::PrizePickColumn(Twb_Form& window, const PickColumnLayout& layout, int32_t limit)
    : window_(window), layout_(layout), limit_(limit) {
  UpArrow = MakePickArrow(window, "scr007", layout.arrowX, layout.upY);
  UpArrow->OnClick = [this] { ScrollUp(); };
  DownArrow = MakePickArrow(window, "scr008", layout.arrowX, layout.downY);
  DownArrow->OnClick = [this] { ScrollDown(); };
  Thumb = new Twb_ScrollButton(&window);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetBounds(layout.thumbX, layout.thumbMin, kPickThumbSize, kPickThumbSize);
  Thumb->SetMin(layout.thumbMin);
  Thumb->SetMax(layout.thumbMax);
  Thumb->Visible = Thumb->Enabled = true;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
}

void PrizePickColumn::Fill(std::vector<std::string> lines) {
  Lines = std::move(lines);
  Selected.assign(Lines.size(), false);
  Top = 0;
  PlaceThumb();
}

int32_t PrizePickColumn::ShownRows() const {
  return std::min(int32_t(Lines.size()), layout_.pageRows);
}

Rect PrizePickColumn::RowRect(int32_t row) const {
  const int32_t top = window_.Top + layout_.rowTop + kRowStep * row;
  return {window_.Left + layout_.rowLeft, top, window_.Left + layout_.rowRight, top + kRowHeight};
}

int32_t PrizePickColumn::LineAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < ShownRows(); ++row) {
    const int32_t line = Top + row;
    if (line < int32_t(Lines.size()) && RowRect(row).Contains(x, y)) return line;
  }
  return -1;
}

// The line is not checked, so a caller must sort out LineAt's -1 first. Deselecting comes before
// the limit test, so a full column can still give up a pick: with limit 2 and two picked, a third
// line returns kFull.
PrizePickColumn::Toggle PrizePickColumn::ToggleLine(int32_t line) {
  if (Selected[size_t(line)]) {
    Selected[size_t(line)] = false;
    return Toggle::kDeselected;
  }
  if (SelectedCount() >= limit_) return Toggle::kFull;
  Selected[size_t(line)] = true;
  return Toggle::kSelected;
}

int32_t PrizePickColumn::SelectedCount() const {
  return int32_t(std::count(Selected.begin(), Selected.end(), true));
}

int32_t PrizePickColumn::FirstSelected() const {
  const auto found = std::find(Selected.begin(), Selected.end(), true);
  return found == Selected.end() ? 0 : int32_t(found - Selected.begin()) + 1;
}

std::vector<size_t> PrizePickColumn::Picks() const {
  std::vector<size_t> picks;
  for (size_t n = 0; n < Selected.size(); ++n) {
    if (Selected[n]) picks.push_back(n);
  }
  return picks;
}

void PrizePickColumn::ScrollUp() {
  if (Top >= 1) --Top;
  PlaceThumb();
}

void PrizePickColumn::ScrollDown() {
  // 30 lines on a page of 10 stop at Top 20. A list shorter than the page makes the bound
  // negative, and Top stays 0.
  if (Top < int32_t(Lines.size()) - layout_.pageRows) ++Top;
  PlaceThumb();
}

// With 30 lines, 10 rows and a thumb range of 100 to 200, a thumb at 154 gives Top = 20 * 54 / 100
// = 10.
void PrizePickColumn::ThumbMoved() {
  const int32_t over = int32_t(Lines.size()) - layout_.pageRows;
  const int32_t travel = layout_.thumbMax - layout_.thumbMin;
  if (over > 0 && travel > 0) Top = over * (Thumb->Top - layout_.thumbMin) / travel;
}

// The reverse of ThumbMoved: in its example Top 10 gives 100 + 100 * 10 / 20 = 150, so a thumb let
// go at 154 snaps back to 150. Testing over first also avoids a division by zero.
void PrizePickColumn::PlaceThumb() {
  const int32_t over = int32_t(Lines.size()) - layout_.pageRows;
  Thumb->SetTop(over <= 0 ? layout_.thumbMin
                          : layout_.thumbMin + (layout_.thumbMax - layout_.thumbMin) * Top / over);
}

void PrizePickColumn::DrawRows(int32_t mouseX, int32_t mouseY) const {
  for (int32_t row = 0; row < ShownRows(); ++row) {
    const int32_t line = Top + row;
    if (line >= int32_t(Lines.size())) break;
    const Rect r = RowRect(row);
    uint16_t back = 0, text = kPickPlainText;
    // Hover is tested first, so a selected row under the mouse shows the hover colours.
    if (r.Contains(mouseX, mouseY)) {
      back = kPickHoverBack;
      text = kPickHoverText;
    } else if (Selected[size_t(line)]) {
      back = kPickChosenBack;
      text = kPickChosenText;
    }
    DrawKitText(0, r.left, r.top, 1, TrimBlanks(Lines[size_t(line)]), kPickLineStep, kPickWrap,
                back, text, 0);
  }
}
