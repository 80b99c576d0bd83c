/*
 * Draws close buttons, which hide their parent window once the pressed frame has run its time, and
 * the hint box of card buttons.
 */
#include "ui/wb_dialog_buttons.h"

#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"

namespace {

// The cursor slot of close buttons.
constexpr int32_t kCloseCursor = 9;

}  // namespace

Twb_CloseButton::Twb_CloseButton(Twb_GrBasic* parent) : Twb_Button(parent) {
  Kind = kCloseCursor;
}

void Twb_CloseButton::Paint() {
  // Windows that close themselves are left alone.
  if (ReleaseIfDue() && Parent && MenuHandler && !Reach<ChatPort>().ClosesItself(Parent)) {
    MenuHandler->HideLater(Parent);
  }
  DrawFrame();
}

void Twb_CardButton::ShowHint() {
  const Point at = ScreenPos();
  // Eight pixels per byte plus margins: 10 bytes give 84.
  const int32_t boxWidth = int32_t(Hint.size()) * 8 + 4;
  FillKitRect(Rect{at.x, at.y, at.x + boxWidth, at.y + 19}, 0xFFE0);
  DrawKitText(0, at.x + 2, at.y + 2, 1, Hint, 19, boxWidth, 0, 0x0841, 0);
}
