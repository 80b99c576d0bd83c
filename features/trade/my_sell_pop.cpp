// TVorn_MySellPop: the auction's rank pop-up, the merged list of the own items' ranks with
// the channel headers in their own colour.
#include <algorithm>

#include "features/trade/sells_main_form.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kRankRowStep = 20;
constexpr uint16_t kHeaderColour = 0x07FF, kLineColour = 0xFFFF;

}  // namespace

TVorn_MySellPop::TVorn_MySellPop() {
  Twb_GrBasic::SetBounds(327, 253, 250, 180);
  Picture = FindKitPicture("add012");
}

// The base call has to come first: the arrow buttons and the thumb placed below are not made in
// this method.
void TVorn_MySellPop::CreateControls() {
  TVorn_PopForm::CreateControls();
  TrackPicture = FindKitPicture("cwugon21");
  UpButton->SetBounds(Width - 23, 10, 15, 15);
  UpButton->Picture = FindKitPicture("cwugon22");
  DownButton->SetBounds(Width - 23, Height - 21, 15, 15);
  DownButton->Picture = FindKitPicture("cwugon23");
  Thumb->SetBounds(Width - 22, 27, 13, 13);
  Thumb->Picture = FindKitPicture("cwugon24");
  // The thumb travels between the arrows: at height 180 its top ends at 144 and its lower edge at
  // 157, just above the down button at 159.
  Thumb->MinPos = 27;
  Thumb->MaxPos = Height - 36;
  Id = -1;
}

void TVorn_MySellPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The picture is narrower than the pop-up: its left part, then its right end beside it.
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, 180, 180}, false);
  // This piece is 70 pixels wide, so 180 + 70 fills the width of 250.
  DrawKitPictureRect(Picture, Left + 180, Top, Rect{130, 0, 200, 180}, false);
  const int32_t trackLeft = Left + Width - 23;
  // The track body is Height - 60 = 120 pixels tall and ends at 147, exactly where the 10-pixel
  // end piece begins.
  DrawKitPictureRect(TrackPicture, trackLeft, Top + 27, Rect{0, 0, 15, Height - 60}, false);
  DrawKitPictureRect(TrackPicture, trackLeft, Top + Height - 33, Rect{0, 190, 15, 200}, false);
  for (int32_t k = 0; Lines && k < ShownLines; ++k) {
    const int32_t index = k + Position;
    if (index < 0 || index >= int32_t(Lines->size())) break;
    // HeaderIndex refers to the whole list, so the scrolled index is compared and not the shown
    // row k.
    const bool header =
        HeaderIndex && std::find(HeaderIndex->begin(), HeaderIndex->end(), index) !=
                           HeaderIndex->end();
    DrawKitText(0, Left + 12, Top + kRankRowStep * k + 26, 1, (*Lines)[size_t(index)], 15, 200,
                0, header ? kHeaderColour : kLineColour, 0);
  }
  DrawChildren(handler);
}

void TVorn_MySellPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t k = 0; k < ShownLines; ++k) {
    const Rect line{Left + 20, Top + kRankRowStep * k + 10, Left + 132,
                    Top + kRankRowStep * k + 26};
    if (!line.Contains(x, y)) continue;
    // Id is an index into the merged list: a click on the third shown row (k = 2) at Position 5
    // gives 7.
    Id = k + Position;
    return;
  }
}
