// A button whose picture strip is drawn colour-keyed only while its TextFlag byte is set; the
// window that uses it clears the byte so that its pictures are drawn opaque.
#pragma once

#include "ui/wb_button.h"

class Twb_ModalButton2 : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
};
