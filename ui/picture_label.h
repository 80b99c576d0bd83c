// A picture with an optional one-line label and press and release events.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

class TB_Image : public Twb_GrBasic {
 public:
  explicit TB_Image(Twb_GrBasic* parent = nullptr);

  void Paint() override {}
  // Nothing without a picture; else the picture, the label and the mouse claim.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  // Places the label on the screen from the parent's place now; moving the parent later does
  // not move it.
  void SetCaption(const std::string& text);

  uint8_t Alignment = 1;  // 0 left, 1 centre, 2 right
  std::string LabelText;
  int32_t LabelX = 0, LabelY = 0;
  int32_t LabelWidth = 0;
  int32_t LabelHeight = 16;
  TIdEvent OnPress;
  TIdEvent OnRelease;
  Rect SourceRect{};
};
