/*
 * Keeps the pressed point's offset from the form's corner while Dragging is set. The screen edges
 * are checked on release alone: a form dropped at Left 810 goes back to 780, leaving 20 pixels to
 * grab.
 */
#include "features/society/drag_back_form.h"

namespace {

constexpr int32_t kScreenRight = 800, kScreenBottom = 600, kPullBack = 20;

}  // namespace

void DragBackForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  DragX = x - Left;
  DragY = y - Top;
  Dragging = true;
}

void DragBackForm::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!Dragging) return;
  Left = x - DragX;
  Top = y - DragY;
}

void DragBackForm::MouseUp(TShiftState, int32_t, int32_t) {
  Dragging = false;
  if (Left >= kScreenRight) Left = kScreenRight - kPullBack;
  if (Left <= -Width) Left = kPullBack - Width;
  if (Top >= kScreenBottom) Top = kScreenBottom - kPullBack;
  if (Top < -Height) Top = kPullBack - Height;
}
