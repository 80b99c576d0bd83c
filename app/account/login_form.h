// The login window of stage 1: account and password, their checks, the first connection and the
// login sent again on the open connection after a refusal.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

class Twb_LoginForm : public Twb_Form {
 public:
  // Fills the editors from the launcher's account and password and touches the login marker.
  Twb_LoginForm();
  void Paint() override;

  // The OK action: checks, then the first connection or the login again.
  void Submit();
  // The cancel action: the password emptied, the launcher's account back after reason 2.
  void ResetInput();
  // The continuation of every login message: input again.
  void AfterMessage();
  void SetCredentials(const std::string& account, const std::string& password);
  void FocusAccount();
  void FocusPassword();

  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_DoCloseButton* ExitButton = nullptr;
  bool Busy = false;  // an accepted press waits for its answer; OK is ignored meanwhile
  uint8_t LastRefusalReason = 0;
  Twb_Editor* AccountEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  int32_t AttemptCount = 0;  // presses of OK that passed the checks
};

// The exit button: disconnects and leaves the program from the login stage.
void LoginExitClick();

// The empty marker file "prlfile\login.dat": mode 1 opens it when it exists, mode 2 creates or
// empties it. Nothing is ever written into it.
struct TWex_ForTeststr {
  static void TouchLoginMarker(int mode);
};

inline Global<Twb_LoginForm> LoginForm;
