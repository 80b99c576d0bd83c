// Text widgets: the label that measures its caption and can take its size and centre itself,
// the fixed label that aligns its caption inside the box its window gave it, and the fixed
// label that reports the mouse and shows its hint below itself. Both base kinds can blink.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

// The colour of the second blink half: the channels rotated (green into red, blue into green,
// red into blue), or for greys that the rotation keeps, red and blue doubled.
uint16_t DeriveBlinkColor(uint16_t fontColor);

class Twb_Label : public Twb_GrBasic {
 public:
  explicit Twb_Label(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // A caption equal to the current one changes nothing. Aligns by the old size, then takes the
  // new one when auto-sized.
  void SetCaption(const std::string& text);
  void SetAutoSize(bool autoSize);
  void SetFontSize(uint8_t size);
  void SetPosition(int32_t x, int32_t y);
  Twb_Label& SetLeft(int32_t value);
  Twb_Label& SetTop(int32_t value);
  void SetFontColor(uint16_t colour);
  void SetBackColor(uint16_t colour);
  // 0 left, 1 centred (the label also moves to the middle of its window), 2 right (the label
  // moves right by the room its text leaves).
  void Align(uint8_t kind);
  void UpdateBlinkColor() { BlinkColor = DeriveBlinkColor(FontColor); }

  bool AutoSize = true;
  bool BlinkPhase = false;
  uint32_t LastBlink = 0;
  int32_t TextStyle = 0;
  uint8_t Alignment = 0;
  uint8_t FontSize = 0;
  int32_t TextWidth = 0;
  int32_t TextHeight = 0;
  bool Blinking = false;
  uint16_t BlinkColor = 0;

 private:
  void Measure();
};

class Twb_FixedLabel : public Twb_GrBasic {
 public:
  explicit Twb_FixedLabel(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  // Paints only: a fixed label is never under the mouse.
  void Draw(Twb_MenuHandler& handler) override;

  // Aligns the caption in the box, every byte counting one cell; the box never moves.
  void SetAlign(uint8_t kind);
  Twb_FixedLabel& SetLeft(int32_t value);
  Twb_FixedLabel& SetTop(int32_t value);
  void SetCaption(const std::string& text);
  void SetFontSize(uint8_t size);
  void SetFontColor(uint16_t colour);
  void SetBackColor(uint16_t colour);
  void UpdateBlinkColor() { BlinkColor = DeriveBlinkColor(FontColor); }

  bool AutoAlign = false;
  bool BlinkPhase = false;
  uint32_t LastBlink = 0;
  uint8_t Alignment = 0;
  uint8_t FontSize = 0;
  uint8_t TextStyle = 0;  // 0 plain, 1 outlined in the back colour, 2 shadowed
  int32_t CharWidth = 8, CharHeight = 15;
  bool Blinking = false;
  uint16_t BlinkColor = 0;

 private:
  void AlignIfAuto();
};

// A fixed label under the mouse, with its hint in a yellow box 20 pixels below its corner.
class TVorn_Label : public Twb_FixedLabel {
 public:
  using Twb_FixedLabel::Twb_FixedLabel;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowHint() override;
};
