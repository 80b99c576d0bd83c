/*
 * Provides the scrolling, hit testing and text drawing shared by the two champion-king windows.
 * The constructor places the controls from a KingListLayout and ties them to ScrollTop, the one
 * value that says which entries are shown. The arrows change ScrollTop and then move the slider;
 * dragging the slider works the other way and sets ScrollTop from its position. Derived windows
 * keep RowCount and LastRow up to date.
 */
#include "battle/tournaments/king_list_form.h"

#include <algorithm>
#include <string>

#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kKingArrowSize = 12, kKingCloseSize = 16;
constexpr int32_t kKingCloseTop = 5, kKingSliderWidth = 15, kKingSliderHeight = 27;
constexpr int32_t kKingTextWidth = 8, kKingFontHeight = 16;

}  // namespace

KingListForm::KingListForm(const KingListLayout& layout) : layout_(layout) {
  Visible = Enabled = true;
  SetBorderWidth(8);
  CloseButton = MakeKitWidget<Twb_CloseButton>(*this, "cls002", layout.closeLeft, kKingCloseTop,
                                               kKingCloseSize, kKingCloseSize);
  UpButton = MakeKitWidget<Twb_Button>(*this, "scr007", layout.arrowsLeft, layout.upTop,
                                       kKingArrowSize, kKingArrowSize);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = MakeKitWidget<Twb_Button>(*this, "scr008", layout.arrowsLeft, layout.downTop,
                                         kKingArrowSize, kKingArrowSize);
  DownButton->OnClick = [this] { ScrollDown(); };
  Slider = MakeKitWidget<Twb_ScrollButton>(*this, "cser_2", layout.sliderLeft, layout.sliderFirst,
                                           kKingSliderWidth, kKingSliderHeight);
  Slider->Orientation = 1;
  Slider->MinPos = layout.sliderFirst;
  Slider->MaxPos = layout.sliderLast;
  Slider->OnMove = [this] { TrackSlider(); };
}

void KingListForm::ScrollUp() {
  if (ScrollTop > 0) --ScrollTop;
  PlaceSlider();
}

void KingListForm::ScrollDown() {
  // A list shorter than the window makes MostScrolled negative, so the test fails and ScrollTop
  // stays at 0.
  if (ScrollTop < MostScrolled()) ++ScrollTop;
  PlaceSlider();
}

void KingListForm::TrackSlider() {
  // Also keeps the upper bound of the clamp below positive.
  if (RowCount <= layout_.shownRows) return;
  const int32_t span = layout_.sliderLast - layout_.sliderFirst;
  // In the sign-up window 6 steps share 303 pixels: a slider 150 pixels down gives 6 * 150 / 303 =
  // 2. The division rounds down, so the last step needs the slider at its very end. The slider is
  // not snapped back to the step.
  ScrollTop =
      std::clamp(MostScrolled() * (Slider->Top - layout_.sliderFirst) / span, 0, MostScrolled());
}

void KingListForm::PlaceSlider() {
  const int32_t span = layout_.sliderLast - layout_.sliderFirst;
  // The short-list case also avoids dividing by zero when RowCount equals the shown rows. In the
  // sign-up window ScrollTop 2 gives 42 + 303 * 2 / 6 = 143.
  Slider->Top = RowCount <= layout_.shownRows
                    ? layout_.sliderFirst
                    : layout_.sliderFirst + span * ScrollTop / MostScrolled();
}

// Rows are 16 pixels high but 21 apart, so a point in the 5-pixel gap hits none. The result is a
// window row; callers add ScrollTop to get the entry.
int32_t KingListForm::RowAt(int32_t left, int32_t right, int32_t x, int32_t y) const {
  for (int32_t r = FirstRow; r < LastRow; ++r) {
    const Rect row{Left + left, RowY(r), Left + right, RowY(r) + kRowHeight};
    if (row.Contains(x, y)) return r;
  }
  return -1;
}

void KingListForm::Unregister() {
  if (Cursor) Cursor->CancelCarry();
  if (MenuHandler) MenuHandler->RemoveForm(this);
}

void DrawKingText(int32_t x, int32_t y, std::string_view text, uint16_t back, uint16_t front) {
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, kKingFontHeight,
              kKingTextWidth * int32_t(text.size()) + kKingTextWidth, back, front, 0);
}

void DrawKingTextRight(int32_t right, int32_t y, std::string_view text, uint16_t back,
                       uint16_t front) {
  // "12." ending at 72 starts at 72 - 24 = 48.
  DrawKingText(right - kKingTextWidth * int32_t(text.size()), y, text, back, front);
}
