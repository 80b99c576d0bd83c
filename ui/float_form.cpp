/*
 * Moves a window by keeping the grabbed point under the mouse: pressed at x 130 with Left 100,
 * GrabX is 30, and dragging to 150 sets Left 120.
 */
#include "ui/float_form.h"

Tmev_FloatForm::Tmev_FloatForm(uint8_t movable) : Movable(movable == 1) {
  Frame.fill(-1);
}

void Tmev_FloatForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Movable || x < Left || x >= Left + Width || y < Top || y >= Top + Height) return;
  Dragging = true;
  GrabX = x - Left;
  GrabY = y - Top;
}

void Tmev_FloatForm::MouseUp(TShiftState, int32_t, int32_t) {
  Dragging = false;
}

void Tmev_FloatForm::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!Dragging) return;
  SetLeft(x - GrabX);
  SetTop(y - GrabY);
}
