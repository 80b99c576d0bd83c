// The other-account window: after a card of the "TD", "JF" or "TE" kinds it collects the account
// and password of the player to be topped up. No request takes them yet, so OK does nothing;
// cancel wipes what was typed and frees the window.
#pragma once

#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_ModalButton;
class Twb_PasswdEditor;

class Twb_MonthCardForm2 : public Twb_Form {
 public:
  Twb_MonthCardForm2();
  ~Twb_MonthCardForm2() override;
  void Paint() override;

  void Open();
  void Cancel();

  Twb_Editor* AccountEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  std::string CardText, CardPassword;
};

inline FormGlobal<Twb_MonthCardForm2> MonthCardForm2;

// Creates, registers and opens the window, then hands it the card.
void OpenMonthCardForm2(const std::string& cardText, const std::string& cardPassword);
