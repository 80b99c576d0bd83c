// A small editor window the player drags by any point of it; dropped off the screen, it comes
// back far enough to be grabbed again.
#pragma once

#include <cstdint>

#include "ui/wb_menu.h"

class DragBackForm : public Twb_Form {
 public:
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  int32_t DragX = 0, DragY = 0;
  bool Dragging = false;
};
