/*
 * Draws one frame of a picture strip, chosen by State, and runs a press from MouseDown through the
 * next paints. Draw paints first, then hit-tests the same frame, so a paint that ends the press
 * also decides which pixels count.
 */
#include "ui/add_button.h"

#include "ui/kit_draw.h"

namespace {
constexpr int32_t kPressed = 1, kDisabled = 2;
}  // namespace

void Twb_AddButton::Paint() {
  // The first paint after a press raises PaintCount to 1 and keeps frame 1; the second reaches 2
  // and resets both before drawing.
  if (State == kPressed && ++PaintCount >= 2) State = PaintCount = 0;
  const Point at = ScreenPos();
  const int32_t left = State * Width;
  DrawKitPictureRect(Picture, at.x, at.y, Rect{left, 0, left + Width, Height}, true);
  if (!Caption.empty()) {
    DrawKitText(0, at.x + CaptionX, at.y + CaptionY, 1, Caption, CharHeight, Width, BackColor,
                FontColor, 0);
  }
}

void Twb_AddButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const Point at = ScreenPos();
  const int32_t x = handler.MouseX - at.x, y = handler.MouseY - at.y;
  if (x >= 0 && x < Width && y >= 0 && y < Height && KitHitTest(Picture, x + State * Width, y)) {
    handler.ClaimMouseOver(this);
  }
}

void Twb_AddButton::MouseDown(TShiftState, int32_t x, int32_t) {
  if (!Enabled) return;
  State = kPressed;
  if (OnTagClick) OnTagClick(Tag, x);
}

void SetStepButtonEnabled(Twb_AddButton& button, bool on) {
  button.Enabled = on;
  button.State = on ? 0 : kDisabled;
  button.PaintCount = 0;
}
