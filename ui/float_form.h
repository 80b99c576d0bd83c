// A window the player can drag with the mouse. It carries no child widgets and no frame
// pictures; its subclass sets bounds, border and picture.
#pragma once

#include <cstdint>

#include "ui/wb_menu.h"

class Tmev_FloatForm : public Twb_Form {
 public:
  // Only a movable value of 1 makes it movable.
  explicit Tmev_FloatForm(uint8_t movable);

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool Movable = false;
  bool Dragging = false;
  int32_t GrabX = 0, GrabY = 0;
};
