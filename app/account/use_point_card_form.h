// The point-card window of the top-up chooser: a card number and its password, sent once both
// have 10 to 20 characters and no batch top-up is under way.
#pragma once

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;
class Twb_PasswdEditor;

class Twb_UsePointCardForm : public Twb_Form {
 public:
  Twb_UsePointCardForm();
  void Paint() override;

  void Open();
  void Submit();
  void Cancel();

  Twb_Editor* CardNumberEditor = nullptr;
  Twb_PasswdEditor* CardPasswordEditor = nullptr;
  // OK keeps the window when the card is refused, so the player can correct it.
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<Twb_UsePointCardForm> UsePointCardForm;
