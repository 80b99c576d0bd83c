// The step button of the attribute points: its pressed frame shows for exactly one paint, and a
// press hands its tag and the press's x to the owner.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/wb_button.h"

class Twb_AddButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
  // The mouse is over it where the frame of its state has a pixel other than the key colour.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t PaintCount = 0;
  std::function<void(uint32_t tag, int32_t x)> OnTagClick;
};

// Enabled with the normal frame, or disabled with the disabled frame (state 2).
void SetStepButtonEnabled(Twb_AddButton& button, bool on);
