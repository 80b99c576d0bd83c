/*
 * Shows the top-left part of a picture, as large as the widget, with a label over it, and passes
 * presses and releases on with the widget's Id while Enabled. SetCaption works out the label's
 * place once and Draw only reuses it. SetBounds must therefore come before SetCaption, and the
 * caption must be set again after a move or resize.
 */
#include "ui/picture_label.h"

#include "ui/kit_draw.h"

TB_Image::TB_Image(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  BackColor = 0;
  FontColor = 0x0841;
  Picture = -1;
}

Twb_GrBasic& TB_Image::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  SourceRect = Rect{0, 0, Width, Height};
  return *this;
}

void TB_Image::SetCaption(const std::string& text) {
  LabelText = text;
  // Each byte counts 8 pixels, so a 4-byte text is 32 wide and, centred in a width of 100, starts
  // 34 from the left.
  LabelWidth = int32_t(text.size()) * 8;
  const int32_t parentLeft = Parent ? Parent->Left : 0;
  const int32_t parentTop = Parent ? Parent->Top : 0;
  LabelY = parentTop + Top + (Height - LabelHeight) / 2;
  switch (Alignment) {
    case 0:
      LabelX = parentLeft + Left;
      break;
    case 1:
      LabelX = parentLeft + Left + (Width - LabelWidth) / 2;
      break;
    case 2:
      LabelX = parentLeft + Left + Width - LabelWidth;
      break;
    default:
      break;
  }
}

void TB_Image::Draw(Twb_MenuHandler& handler) {
  if (!Visible || Picture < 0) return;
  const Point at = ScreenPos();
  DrawKitPictureRect(Picture, at.x, at.y, SourceRect, true);
  if (!LabelText.empty()) {
    DrawKitText(0, LabelX, LabelY, 0, LabelText, LabelHeight, LabelWidth, BackColor, FontColor, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TB_Image::MouseDown(TShiftState, int32_t, int32_t) {
  if (Enabled) FireEvent(OnPress, Id);
}

void TB_Image::MouseUp(TShiftState, int32_t, int32_t) {
  if (Enabled) FireEvent(OnRelease, Id);
}
