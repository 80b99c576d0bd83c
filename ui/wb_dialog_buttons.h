// Two small buttons many windows use: the close button, over which the mouse shows the close
// cursor, and the card button, which hands its Id to its event and shows a yellow hint box.
#pragma once

#include "ui/wb_button.h"

class Twb_CloseButton : public Twb_Button {
 public:
  explicit Twb_CloseButton(Twb_GrBasic* parent = nullptr);
  // Hides its window 250 ms after the press, unless the window closes itself.
  void Paint() override;
};

// The press fires OnClickId with the button's Id.
class Twb_CardButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void ShowHint() override;
};
