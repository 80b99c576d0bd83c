// The game master's choice over a player picked in the attribute window: jump to him or watch
// his battle.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

class TTAL_SelForm : public Twb_Form {
 public:
  TTAL_SelForm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Option 1 or 2 at the surface point; 0 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  Twb_ModalButton* Button = nullptr;
};

inline FormGlobal<TTAL_SelForm> GmSelForm;

void OpenGmSelForm();
