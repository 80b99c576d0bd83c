/*
 * Keeps TopLine and the thumb's place in step in both directions: the buttons change TopLine and
 * then move the thumb, while dragging the thumb recomputes TopLine. Both conversions map the
 * thumb's track onto the LineCount - PageLines possible top lines.
 */
#include "ui/scroll_form.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

TVorn_ScrollForm::TVorn_ScrollForm(Twb_GrBasic* parent) : Twb_Form(parent) {
  SetBorderWidth(8);
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseClicked(); };
  UpButton = new Twb_Button(this);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = new Twb_Button(this);
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = new Twb_ScrollButton(this);
  Thumb->Orientation = 1;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  UseFrameSet2();
}

void TVorn_ScrollForm::LayOutListPanel(int32_t upTop, int32_t thumbMin, int32_t thumbMax) {
  SetBounds(290, 85, 260, 350);
  Picture = FindKitPicture("add010");
  CloseButton->SetBounds(223, 5, 16, 16);
  PlaceScrollParts(upTop, thumbMin, thumbMax);
}

// The down button is placed from Height, so a later change of height needs this call again.
void TVorn_ScrollForm::PlaceScrollParts(int32_t upTop, int32_t thumbMin, int32_t thumbMax) {
  UpButton->SetBounds(230, upTop, 12, 12);
  UpButton->Picture = FindKitPicture("scr007");
  DownButton->SetBounds(230, Height - 32, 12, 12);
  DownButton->Picture = FindKitPicture("scr008");
  Thumb->SetBounds(231, thumbMin, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->SetMin(thumbMin);
  Thumb->SetMax(thumbMax);
}

void TVorn_ScrollForm::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  PlaceThumb();
}

void TVorn_ScrollForm::ScrollDown() {
  // With 25 lines and 10 a page TopLine stops at 15; a list that fits its page never moves.
  if (TopLine >= LineCount - PageLines) return;
  ++TopLine;
  PlaceThumb();
}

void TVorn_ScrollForm::ThumbMoved() {
  if (PageLines >= LineCount) return;
  TopLine = ScaleSpan(int64_t{LineCount} - PageLines, int64_t{Thumb->Top} - Thumb->MinPos,
                      int64_t{Thumb->MaxPos} - Thumb->MinPos);
}

void TVorn_ScrollForm::PlaceThumb() {
  // A list that fits its page rests the thumb at the top, which also keeps the divisor above zero.
  Thumb->Top = LineCount <= PageLines
                   ? Thumb->MinPos
                   : Thumb->MinPos + ScaleSpan(int64_t{Thumb->MaxPos} - Thumb->MinPos, TopLine,
                                               int64_t{LineCount} - PageLines);
}
