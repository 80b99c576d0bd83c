/*
 * Draws a pop-up column of text lines with its own background, scroll track, arrows and thumb. The
 * base class must build the controls before they are placed here, and their places follow from the
 * size set in the constructor. Drawing goes from back to front: background, track, the lines from
 * the scroll position on, then the controls.
 */
#include "windows/chat/note_pop.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kRowStep = 20;
constexpr uint16_t kNoteColour = 31;

}  // namespace

TValentNotePop::TValentNotePop() {
  Twb_GrBasic::SetBounds(0, 0, 254, 300);
  Picture = FindKitPicture("add007");
}

void TValentNotePop::CreateControls() {
  TVorn_PopForm::CreateControls();
  TrackPicture = FindKitPicture("cwugon21");
  UpButton->SetBounds(Width - 16, 2, 15, 15);
  UpButton->Picture = FindKitPicture("cwugon22");
  DownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  DownButton->Picture = FindKitPicture("cwugon23");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
  Thumb->Picture = FindKitPicture("cwugon24");
  Id = -1;
}

void TValentNotePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t trackLeft = Left + Width - 16;
  DrawKitPictureRect(TrackPicture, trackLeft, Top + 100, Rect{0, 0, 15, Height - 48}, false);
  DrawKitPictureRect(TrackPicture, trackLeft, Top + 15, Rect{0, 0, 15, 191}, false);
  for (int32_t row = FirstShownLine; row < ShownLines; ++row) {
    // The row fixes the place and Position the text: row 2 with Position 5 shows Notes[7] at Top +
    // 50.
    const size_t note = size_t(row + Position);
    if (note >= Notes.size()) break;
    DrawKitText(0, Left + 20, Top + 10 + kRowStep * row, 1, Notes[note], 15, Width - 20, 0,
                kNoteColour, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
