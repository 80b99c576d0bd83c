// The renewal window of the login stage: when the account's play time has run out, it asks for
// a stored-value card and, by the card's kind, hands it to the confirmation list, the gift
// choice or the other-account window. Cancel ends the program.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_ModalButton;
class Twb_PasswdEditor;

class Twb_SaveMonthCardForm : public Twb_Form {
 public:
  Twb_SaveMonthCardForm();
  void Paint() override;

  void Open();
  void Submit();

  Twb_Editor* CardNumberEditor = nullptr;
  Twb_PasswdEditor* CardPasswordEditor = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline FormGlobal<Twb_SaveMonthCardForm> SaveMonthCardForm;

// Creates and registers the renewal window when there is none, and opens it.
void OpenSaveMonthCardForm();
void RenewalCancel();
// A card the client cannot send: the player is told and asked for a card again.
void RefusePointCard();

// The card numbers the card issuer fixes: "GD" cards above the limit, and "GH" cards in the
// range that come with a gift.
inline constexpr int32_t kGdCardLimit = 90000000;
inline constexpr int32_t kGhCardFirst = 1, kGhCardLast = 90000000;
