// The ride buttons and the quiz form's answer buttons: a picture button whose caption shows
// below it only while the mouse is over it, with the yellow hint box of the card buttons.
#pragma once

#include "ui/wb_dialog_buttons.h"

class TVorn_CartButton : public Twb_CardButton {
 public:
  using Twb_CardButton::Twb_CardButton;

  // The strip frame of the state; the pressed frame returns to rest after 250 ms.
  void Paint() override;
  // Paint; with the mouse inside the rectangle the caption shows 30 pixels below its centred
  // place, and the button is under the mouse only where its frame is opaque.
  void Draw(Twb_MenuHandler& handler) override;
};
