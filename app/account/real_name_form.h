// The identity registration window: the holder's legal name and resident identity number,
// checked here and sent with the login request's code. It cannot be dismissed; its second
// button only clears the fields.
#pragma once

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

class Twb_MonthCardForm3 : public Twb_Form {
 public:
  Twb_MonthCardForm3();
  void Paint() override;

  // Empty fields, the window focused and modal (also the clear button).
  void Open();
  // Empty fields, modality ended, hidden.
  void Close();
  void Submit();

  Twb_Editor* NameEditor = nullptr;
  Twb_PasswdEditor* NumberEditor = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_Button* ClearButton = nullptr;

 private:
  void Refuse(const char* text, TNotifyEvent continuation);
};

inline Global<Twb_MonthCardForm3> MonthCardForm3;

// Creates and registers the window when there is none, then opens it.
void OpenRealNameForm();
// Closes the window and forgets it.
void CloseRealNameForm();
