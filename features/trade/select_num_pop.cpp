/*
 * Builds the picker's grid of balls and hands a pressed ball's index to OnPick, without knowing
 * which slot of the form asked. Open makes the picker once, Popup places and shows it, and
 * ClosePop hides it. A press does not close it, so the receiver of OnPick must call ClosePop.
 */
#include "features/trade/select_num_form.h"

#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/wb_button.h"

namespace {

constexpr int32_t kPickerBallSize = 25, kPickerColumns = 7, kPickerPitch = 27;

}  // namespace

TB_SelectNumPop::TB_SelectNumPop() {
  SetBounds(0, 0, 238, 210);
  Enabled = true;
  Picture = FindKitPicture("add005");
  auto* close = new Twb_Button(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(215, 8, 16, 16);
  close->SetKind(9);
  close->OnClick = [this] { ClosePop(); };
  const int32_t strip = FindKitPicture("lote_k1");
  for (int32_t i = 0; i < kBalls; ++i) {
    TB_Image* ball = Balls[size_t(i)] = new TB_Image(this);
    ball->Picture = strip;
    ball->Id = i;
    // Ball 9 stands in column 2 of row 1, at 20 + 2 x 27 = 74 across and 12 + 27 = 39 down.
    ball->SetBounds(20 + (i % kPickerColumns) * kPickerPitch, 12 + (i / kPickerColumns) * kPickerPitch,
                    kPickerBallSize, kPickerBallSize);
    // Ball i + 1, the last image the blank ball.
    const int32_t cell = i + 1 < kBalls ? i + 1 : 0;
    ball->SourceRect = BallCell(cell);
    ball->OnPress = [this](int32_t id) { FireEvent(OnPick, id); };
  }
}

void TB_SelectNumPop::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TB_SelectNumPop::Open() {
  if (SelectNumPop) return;
  SelectNumPop.Create();
  if (MenuHandler) MenuHandler->AddForm(SelectNumPop.get());
}

void TB_SelectNumPop::Popup(int32_t left, int32_t top) {
  SetLeft(left);
  SetTop(top);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetModal(1, this);
  MenuHandler->SetFocus(this);
}

void TB_SelectNumPop::ClosePop() {
  if (!MenuHandler) return;
  // Modality that another form holds by now is left alone.
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  MenuHandler->HideLater(this);
}
