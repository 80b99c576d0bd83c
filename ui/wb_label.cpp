/*
 * Keeps the size, alignment and colours of text widgets in step with their captions and paints
 * them. Twb_Label measures the real text width and, when auto-sized, copies it into its box, while
 * Twb_FixedLabel counts one cell per byte and leaves the box alone. The setters do this work, so a
 * field written directly takes effect on the layout only at the next call that measures or aligns.
 * Blinking has no timer: each Paint compares the shared main loop clock with the label's own last
 * flip.
 */
#include "ui/wb_label.h"

#include <algorithm>

#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/markup.h"

namespace {

constexpr uint32_t kBlinkHalfMs = 250;

// Advances the blink when its half is over and answers the colour to draw.
uint16_t BlinkStep(bool blinking, bool& phase, uint32_t& last, uint16_t fontColor,
                   uint16_t blinkColor) {
  // The comparison is strict: with last at 1000, clock 1250 keeps the phase and 1251 flips it.
  // Since last takes the current clock, a long pause gives one flip, not several.
  if (blinking && MainLoopClock - last > kBlinkHalfMs) {
    last = MainLoopClock;
    phase = !phase;
  }
  return blinking && phase ? blinkColor : fontColor;
}

// The width of the parent's client rectangle; 800 for a window.
int32_t ClientWidthOf(const Twb_GrBasic* parent) {
  if (!parent) return 800;
  if (const auto* form = dynamic_cast<const Twb_Form*>(parent)) {
    // A form's borders are left out of the width, while any other parent counts in full.
    const Rect client = form->GetClientRect();
    return client.right - client.left;
  }
  return parent->Width;
}

}  // namespace

// Works on 5-6-5 colours, dropping the lowest green bit so that all channels have five bits. Red
// 0xF800 rotates to blue 0x001F. Grey 0x8410 rotates onto itself and takes the second formula,
// which gives 0xFA1F; black stays black.
uint16_t DeriveBlinkColor(uint16_t fontColor) {
  const int32_t red = fontColor >> 11 & 31;
  const int32_t green5 = fontColor >> 6 & 31;
  const int32_t blue = fontColor & 31;
  // Blue is doubled to fill the six-bit green field.
  const auto rotated = uint16_t((green5 << 11) + ((2 * blue) << 5) + red);
  if (rotated != fontColor) return rotated;
  return uint16_t((std::min(2 * green5, 31) << 11) + (blue << 5) + std::min(2 * red, 31));
}

// ---- Twb_Label ----

Twb_Label::Twb_Label(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  // Nothing is measured here: the text size stays 0 until a setter calls Measure.
  BackColor = 0xFFFF;
  TextFlag = 1;
}

// An unknown font size returns early and keeps the previous width and height.
void Twb_Label::Measure() {
  switch (FontSize) {
    case 0:
      TextWidth = Twb_Chinese::TextWidth(Caption, TextStyle);
      break;
    case 1:
      TextWidth = Twb_Chinese::TextWidthMedium(Caption, TextStyle);
      break;
    case 2:
      TextWidth = Twb_Chinese::TextWidthLarge(Caption, TextStyle);
      break;
    default:
      return;
  }
  int32_t cellWidth = 0;
  GetFontCellSize(FontSize, cellWidth, TextHeight);
}

void Twb_Label::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  Measure();
  Align(Alignment);
  if (AutoSize) {
    Width = TextWidth;
    Height = TextHeight;
  }
}

// Switching on takes the text size before aligning, so a centred label gets CaptionX 0: text 100
// wide in a client area of 800 puts Left at 350. Switching off leaves size and position alone.
void Twb_Label::SetAutoSize(bool autoSize) {
  AutoSize = autoSize;
  if (!autoSize) return;
  Measure();
  Width = TextWidth;
  Height = TextHeight;
  Align(Alignment);
}

void Twb_Label::SetFontSize(uint8_t size) {
  if (size == FontSize) return;
  FontSize = size;
  Measure();
  if (AutoSize) {
    Width = TextWidth;
    Height = TextHeight;
  }
  Align(Alignment);
}

// Stores the position without the clamp of SetLeft. With AutoSize and centring, the realignment
// then replaces Left.
void Twb_Label::SetPosition(int32_t x, int32_t y) {
  Left = x;
  Top = y;
  SetAutoSize(AutoSize);
}

Twb_Label& Twb_Label::SetLeft(int32_t value) {
  Twb_GrBasic::SetLeft(value);
  Align(Alignment);
  return *this;
}

Twb_Label& Twb_Label::SetTop(int32_t value) {
  Twb_GrBasic::SetTop(value);
  Align(Alignment);
  return *this;
}

void Twb_Label::SetFontColor(uint16_t colour) {
  if (colour == FontColor) return;
  FontColor = colour;
  UpdateBlinkColor();
}

void Twb_Label::SetBackColor(uint16_t colour) {
  if (colour == BackColor) return;
  BackColor = colour;
  // The blink colour depends on FontColor alone, so this matters only if FontColor was written
  // directly.
  UpdateBlinkColor();
}

void Twb_Label::Align(uint8_t kind) {
  Alignment = kind;
  CaptionY = TextHeight < Height ? (Height - TextHeight) / 2 : 0;
  switch (kind) {
    case 0:
      CaptionX = 0;
      break;
    case 1:
      // Goes negative when the text is wider than the box: width 50 and text 80 give -15, so the
      // text sticks out on both sides.
      CaptionX = (Width - TextWidth) / 2;
      Left = (ClientWidthOf(Parent) - Width) / 2;
      break;
    case 2:
      CaptionX = Width - TextWidth;
      Left = Left + Width - TextWidth;
      break;
    default:
      break;
  }
}

void Twb_Label::Paint() {
  const uint16_t colour = BlinkStep(Blinking, BlinkPhase, LastBlink, FontColor, BlinkColor);
  const Point at = ScreenPos();
  DrawKitText(FontSize, at.x + CaptionX, at.y + CaptionY, TextFlag, Caption, TextHeight, TextWidth,
              BackColor, colour, uint8_t(TextStyle));
}

void Twb_Label::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

// ---- Twb_FixedLabel ----

Twb_FixedLabel::Twb_FixedLabel(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  SetFontSize(0);  // before AutoAlign, so nothing is aligned yet
  AutoAlign = true;
  BackColor = 0xFFFF;
  TextFlag = 1;
}

void Twb_FixedLabel::AlignIfAuto() {
  if (AutoAlign) SetAlign(Alignment);
}

void Twb_FixedLabel::SetAlign(uint8_t kind) {
  Alignment = kind;
  // A double-byte character takes two cells. Four bytes of 8 pixels make 32, so in a box of 100
  // the caption starts at 34 when centred and at 68 when right-aligned.
  const int32_t textWidth = int32_t(Caption.size()) * CharWidth;
  CaptionY = CharHeight < Height ? (Height - CharHeight) / 2 : 0;
  switch (kind) {
    case 0:
      CaptionX = 0;
      break;
    case 1:
      CaptionX = (Width - textWidth) / 2;
      break;
    case 2:
      CaptionX = Width - textWidth;
      break;
    default:
      break;
  }
}

Twb_FixedLabel& Twb_FixedLabel::SetLeft(int32_t value) {
  Twb_GrBasic::SetLeft(value);
  // The caption offsets do not depend on Left; realigning picks up a box size set since the last
  // alignment, because SetBounds does not realign.
  AlignIfAuto();
  return *this;
}

Twb_FixedLabel& Twb_FixedLabel::SetTop(int32_t value) {
  Twb_GrBasic::SetTop(value);
  AlignIfAuto();
  return *this;
}

void Twb_FixedLabel::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  AlignIfAuto();
}

void Twb_FixedLabel::SetFontSize(uint8_t size) {
  FontSize = size;
  GetFontCellSize(size, CharWidth, CharHeight);
  AlignIfAuto();
}

void Twb_FixedLabel::SetFontColor(uint16_t colour) {
  if (colour == FontColor) return;
  FontColor = colour;
  UpdateBlinkColor();
}

void Twb_FixedLabel::SetBackColor(uint16_t colour) {
  if (colour == BackColor) return;
  BackColor = colour;
  UpdateBlinkColor();
}

void Twb_FixedLabel::Paint() {
  const uint16_t colour = BlinkStep(Blinking, BlinkPhase, LastBlink, FontColor, BlinkColor);
  const Point at = ScreenPos();
  DrawKitText(FontSize, at.x + CaptionX, at.y + CaptionY, TextFlag, Caption, CharHeight, Width,
              BackColor, colour, TextStyle);
}

void Twb_FixedLabel::Draw(Twb_MenuHandler&) {
  if (Visible) Paint();
}

// ---- TVorn_Label ----

void TVorn_Label::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TVorn_Label::ShowHint() {
  const Point at = ScreenPos();
  // Eight pixels per byte plus a margin of 2 on each side: a 5-byte hint gets a box 44 wide.
  const int32_t boxWidth = 8 * int32_t(Hint.size()) + 4;
  FillKitRect(Rect{at.x, at.y + 20, at.x + boxWidth, at.y + 39}, 0xFFE0);
  DrawKitText(0, at.x + 2, at.y + 22, 1, Hint, 19, boxWidth, 0, 0x0841, 0);
}
