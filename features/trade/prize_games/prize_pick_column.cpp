/*
 * Keeps a scrollable list with a capped set of picked lines, and draws it inside a window it
 * doesn't own. The first visible line, top_, ties the parts together: arrows change it and then
 * place the thumb, while dragging the thumb changes it the other way round. Hit testing and
 * drawing share RowRect, so a click lands on the row that is seen. Fill starts the list over, and
 * ToggleLine is the one way to change a pick after that.
 */
#include "features/trade/prize_games/prize_pick_column.h"

#include <algorithm>
#include <utility>

#include "base/text_utils.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr uint16_t kPickHoverText = 0xFFE0, kPickHoverBack = 0xF800;
constexpr uint16_t kPickChosenText = 0x001F, kPickChosenBack = 0x07E0, kPickPlainText = 0x0841;

Twb_Button* PrizeColumnArrow(Twb_Form& window, const char* picture, int32_t left, int32_t top,
                             TNotifyEvent click) {
  auto* arrow = new Twb_Button(&window);
  arrow->Picture = FindKitPicture(picture);
  arrow->SetBounds(left, top, 12, 12);
  arrow->OnClick = std::move(click);
  return arrow;
}

}  // namespace

// The buttons' handlers capture this column, so it must stay at the same address and live as long
// as they can fire. The window is held by reference and must outlive the column too.
PrizePickColumn::PrizePickColumn(Twb_Form& window, const PrizeColumnLayout& layout, size_t limit)
    : window_(window), layout_(layout), limit_(limit), track_(FindKitPicture("scr004")) {
  PrizeColumnArrow(window, "scr007", layout.arrowLeft, layout.upTop, [this] { ScrollUp(); });
  PrizeColumnArrow(window, "scr008", layout.arrowLeft, layout.downTop, [this] { ScrollDown(); });
  thumb_ = new Twb_ScrollButton(&window);
  thumb_->Picture = FindKitPicture("scr005");
  thumb_->Orientation = 1;
  thumb_->SetBounds(layout.thumbLeft, layout.thumbMin, 10, 10);
  thumb_->SetMin(layout.thumbMin);
  thumb_->SetMax(layout.thumbMax);
  thumb_->OnMove = [this] { ThumbMoved(); };
  thumb_->OnRelease = [this] { PlaceThumb(); };
}

void PrizePickColumn::Fill(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // picked_ runs parallel to lines_ and must keep its length, since a line number indexes both.
  picked_.assign(lines_.size(), false);
  top_ = 0;
  PlaceThumb();
}

void PrizePickColumn::ScrollUp() {
  if (top_ < 1) return;
  --top_;
  PlaceThumb();
}

void PrizePickColumn::ScrollDown() {
  if (top_ >= LineCount() - kShownRows) return;
  ++top_;
  PlaceThumb();
}

// Turns the thumb's share of its travel into the same share of the scroll range: halfway with 32
// lines gives top_ 9 of 18. The thumb itself isn't moved here; its release calls PlaceThumb, which
// sets it to the place that belongs to top_.
void PrizePickColumn::ThumbMoved() {
  if (LineCount() <= kShownRows) return;
  top_ = ScaleSpan(int64_t{LineCount()} - kShownRows, int64_t{thumb_->Top} - thumb_->MinPos,
                   int64_t{thumb_->MaxPos} - thumb_->MinPos);
}

void PrizePickColumn::PlaceThumb() {
  // A list that fits on one page parks the thumb at its minimum, which also keeps a scroll range
  // of 0 from being passed on as the divisor.
  thumb_->Top = LineCount() <= kShownRows
                    ? thumb_->MinPos
                    : thumb_->MinPos + ScaleSpan(int64_t{thumb_->MaxPos} - thumb_->MinPos, top_,
                                                 int64_t{LineCount()} - kShownRows);
}

int32_t PrizePickColumn::ShownRows() const {
  return std::min(LineCount(), kShownRows);
}

// Rows are 21 apart but 16 high: row 2 covers 42 to 58 below rowTop and row 3 starts at 63. A
// point in the gap between them belongs to no line.
Rect PrizePickColumn::RowRect(int32_t row) const {
  const int32_t left = window_.Left + layout_.rowLeft;
  const int32_t top = window_.Top + layout_.rowTop + kRowStep * row;
  return {left, top, left + kRowWidth, top + kRowHeight};
}

int32_t PrizePickColumn::LineAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < ShownRows(); ++row) {
    const int32_t line = top_ + row;
    if (RowRect(row).Contains(x, y) && line < LineCount()) return line;
  }
  return -1;
}

// Dropping is tested before the limit, so a full column can still be changed. A new pick never
// replaces an old one: with a limit of 1, the picked line must be dropped first.
PrizePickColumn::Toggle PrizePickColumn::ToggleLine(int32_t line) {
  if (line < 0 || line >= LineCount()) return Toggle::kNone;
  const size_t n = size_t(line);
  if (picked_[n]) {
    picked_[n] = false;
    return Toggle::kDropped;
  }
  if (Picks().size() >= limit_) return Toggle::kFull;
  picked_[n] = true;
  return Toggle::kPicked;
}

std::vector<size_t> PrizePickColumn::Picks() const {
  std::vector<size_t> picks;
  for (size_t n = 0; n < picked_.size(); ++n) {
    if (picked_[n]) picks.push_back(n);
  }
  return picks;
}

void PrizePickColumn::PaintTrack() const {
  DrawKitPicture(track_, window_.Left + layout_.trackLeft, window_.Top + layout_.trackTop, true);
}

void PrizePickColumn::DrawRows(int32_t mouseX, int32_t mouseY) const {
  for (int32_t row = 0; row < ShownRows(); ++row) {
    const size_t line = size_t(top_ + row);
    if (line >= lines_.size()) break;
    const Rect rect = RowRect(row);
    uint16_t back = 0, text = kPickPlainText;
    // Hovering wins over picked, so a chosen row loses its chosen colours while the mouse is on
    // it.
    if (rect.Contains(mouseX, mouseY)) {
      back = kPickHoverBack;
      text = kPickHoverText;
    } else if (picked_[line]) {
      back = kPickChosenBack;
      text = kPickChosenText;
    }
    DrawKitText(0, rect.left, rect.top, 1, TrimBlanks(lines_[line]), 20, 192, back, text, 0);
  }
}
