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

void TVorn_ScrollForm::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  PlaceThumb();
}

void TVorn_ScrollForm::ScrollDown() {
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
  Thumb->Top = LineCount <= PageLines
                   ? Thumb->MinPos
                   : Thumb->MinPos + ScaleSpan(int64_t{Thumb->MaxPos} - Thumb->MinPos, TopLine,
                                               int64_t{LineCount} - PageLines);
}
