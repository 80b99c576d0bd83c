/*
 * Draws the cell for State from a horizontal strip of Width-wide pictures, then the caption over
 * it.
 */
#include "ui/modal_button2.h"

#include "ui/kit_draw.h"

void Twb_ModalButton2::Paint() {
  ReleaseIfDue();
  if (Picture != -1) {
    const Point at = ScreenPos();
    const int32_t left = State * Width;
    DrawKitPictureRect(Picture, at.x, at.y, Rect{left, 0, left + Width, Height}, TextFlag != 0);
  }
  DrawCaption();
}
