// The strongbox's access-code dialog: one small modal window that takes the code in a masked
// editor and sends the request of its mode: 0 apply for a strongbox, 1 withdraw one piece of
// the chosen line of the withdrawal list, 2 withdraw the typed quantity, 3 stop renting.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_PasswdEditor;

class Tmev_ApplyStrongBox : public Twb_Form {
 public:
  static constexpr uint8_t kApply = 0, kWithdrawOne = 1, kWithdrawCount = 2, kRelease = 3;

  Tmev_ApplyStrongBox();

  void Paint() override;

  // Sets the mode, focuses the editor and makes the dialog modal.
  void ShowMode(uint8_t mode);
  // Sends the mode's request with the typed code, then closes.
  void Confirm();
  // Unregisters and frees the dialog; closing mode 1 hands the still open withdrawal list back
  // to the player.
  void CloseForm();

  uint8_t Mode = kApply;
  Twb_PasswdEditor* CodeEditor = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<Tmev_ApplyStrongBox> StrongBoxDialog;

// Creates and registers the dialog when it is missing, then shows it in the mode.
void OpenStrongBoxDialog(uint8_t mode);
