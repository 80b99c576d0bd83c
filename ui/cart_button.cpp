/*
 * Draws the button first and its caption afterwards, so the hint lies on top. Paint releases a
 * press that is due before drawing, so that same paint already shows the frame at rest.
 */
#include "ui/cart_button.h"

#include "ui/kit_draw.h"

namespace {

constexpr int32_t kCaptionDrop = 30, kCaptionWidth = 100, kCaptionLineHeight = 16;
constexpr uint16_t kCaptionColour = 0xFFE0, kCaptionOutline = 0x0841;

}  // namespace

void TVorn_CartButton::Paint() {
  ReleaseIfDue();
  DrawFrame();
}

void TVorn_CartButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Button::Draw(handler);
  if (!MouseInside(handler) || Caption.empty()) return;
  const Point origin = Origin();
  DrawKitText(0, origin.x + CaptionX, origin.y + CaptionY + kCaptionDrop, 1, Caption,
              kCaptionLineHeight, kCaptionWidth, kCaptionOutline, kCaptionColour, 1);
}
