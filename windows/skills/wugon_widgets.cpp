#include "windows/skills/wugon_widgets.h"

#include "ui/kit_draw.h"
#include "world/role/rules/battle_running.h"

namespace {

constexpr int32_t kCharWidth = 8, kLineHeight = 15, kMarkerOffset = 12;
constexpr int32_t kHintWidth = 100;
constexpr uint16_t kHintColour = 0xFFE0, kHintBackColour = 0x0841;
constexpr int32_t kOutlined = 1, kFilled = 0;

}  // namespace

Twb_WugonLabel::Twb_WugonLabel(Twb_GrBasic* parent) : Twb_Label(parent) {
  AutoSize = false;
  FontColor = kNormalColour;
  BackColor = 0;
  TextStyle = kOutlined;
  Enabled = true;
}

void Twb_WugonLabel::Paint() {
  const Point at = ScreenPos();
  DrawKitText(0, at.x, at.y, 1, Caption, kLineHeight, WidthInChars * kCharWidth, BackColor,
              FontColor, uint8_t(TextStyle));
  if (Marked) DrawKitPicture(MarkerPicture, at.x - kMarkerOffset, at.y, true);
}

void Twb_WugonLabel::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const Point at = ScreenPos();
  const int32_t width = WidthInChars * kCharWidth;
  const int32_t height = int32_t(Caption.size()) > WidthInChars ? 2 * kLineHeight : kLineHeight;
  if (handler.MouseX < at.x || handler.MouseX >= at.x + width || handler.MouseY < at.y ||
      handler.MouseY >= at.y + height) {
    return;
  }
  handler.ClaimMouseOver(this);
  if (BattleRunning() && !Hint.empty()) {
    DrawKitText(0, at.x + width, at.y, 1, Hint, kLineHeight, kHintWidth, kHintBackColour,
                kHintColour, 0);
  }
}

void Twb_WugonLabel::MouseEnter() {
  Twb_Label::MouseEnter();
  FontColor = kHoverColour;
  BackColor = kHoverBackColour;
  TextStyle = kFilled;
}

void Twb_WugonLabel::MouseLeave() {
  Twb_Label::MouseLeave();
  FontColor = Marked ? kMarkedColour : kNormalColour;
  BackColor = 0;
  TextStyle = kOutlined;
}

void Twb_WugonLabel::MouseDown(TShiftState, int32_t, int32_t) {
  FireEvent(OnClickRow, Id);
}

void Twb_WugonLabel::SetMarked(bool marked) {
  Marked = marked;
  FontColor = marked ? kMarkedColour : kNormalColour;
}
