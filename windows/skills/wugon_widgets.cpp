/*
 * Draws an art line and turns mouse events into its colours and its click. Draw paints first, then
 * tests the mouse against the text area and claims it for the line. MouseEnter, MouseLeave and
 * SetMarked share the font colour, with hovered_ deciding which of them may set it. Paint only
 * reads the resulting state.
 */
#include "windows/skills/wugon_widgets.h"

#include "ui/kit_draw.h"
#include "world/role/rules/battle_running.h"

namespace {

constexpr int32_t kLineCharWidth = 8, kArtLineHeight = 15, kArtMarkerOffset = 12;
constexpr int32_t kArtHintWidth = 100;
constexpr uint16_t kArtHintColour = 0xFFE0, kArtHintBackColour = 0x0841;
constexpr int32_t kArtLineOutlined = 1, kArtLineFilled = 0;

}  // namespace

Twb_WugonLabel::Twb_WugonLabel(Twb_GrBasic* parent) : Twb_Label(parent) {
  AutoSize = false;
  FontColor = kNormalColour;
  BackColor = 0;
  TextStyle = kArtLineOutlined;
  Enabled = true;
}

void Twb_WugonLabel::Paint() {
  const Point at = ScreenPos();
  DrawKitText(0, at.x, at.y, 1, Caption, kArtLineHeight, WidthInChars * kLineCharWidth, BackColor,
              FontColor, uint8_t(TextStyle));
  // The marker stands 12 pixels left of the text, outside the area that Draw tests, so the mouse
  // over it does not hit the line.
  if (Marked) DrawKitPicture(MarkerPicture, at.x - kArtMarkerOffset, at.y, true);
}

void Twb_WugonLabel::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const Point at = ScreenPos();
  const int32_t width = WidthInChars * kLineCharWidth;
  // Caption length is counted in bytes: with the default width of 16, a caption of 17 bytes makes
  // the area 128 by 30. The right and bottom edges are excluded.
  const int32_t height =
      int32_t(Caption.size()) > WidthInChars ? 2 * kArtLineHeight : kArtLineHeight;
  if (handler.MouseX < at.x || handler.MouseX >= at.x + width || handler.MouseY < at.y ||
      handler.MouseY >= at.y + height) {
    return;
  }
  handler.ClaimMouseOver(this);
  if (BattleRunning() && !Hint.empty()) {
    DrawKitText(0, at.x + width, at.y, 1, Hint, kArtLineHeight, kArtHintWidth, kArtHintBackColour,
                kArtHintColour, 0);
  }
}

void Twb_WugonLabel::MouseEnter() {
  Twb_Label::MouseEnter();
  hovered_ = true;
  FontColor = kHoverColour;
  BackColor = kHoverBackColour;
  TextStyle = kArtLineFilled;
}

void Twb_WugonLabel::MouseLeave() {
  Twb_Label::MouseLeave();
  hovered_ = false;
  // The colour is derived from Marked again, because a mark changed under the mouse was stored
  // without touching the colour.
  FontColor = Marked ? kMarkedColour : kNormalColour;
  BackColor = 0;
  TextStyle = kArtLineOutlined;
}

void Twb_WugonLabel::MouseDown(TShiftState, int32_t, int32_t) {
  FireEvent(OnClickRow, Id);
}

void Twb_WugonLabel::SetMarked(bool marked) {
  // Stored before the hover test, so the marker picture follows at once even while the colour
  // waits.
  Marked = marked;
  // Under the mouse the line keeps the hover colours (the marked colour is the hover box's);
  // the mark's colour shows when the mouse leaves.
  if (hovered_) return;
  FontColor = marked ? kMarkedColour : kNormalColour;
}
