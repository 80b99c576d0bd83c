// The system menu: ten large buttons for the online time, the password change, the special-attack
// page, music, the channels, sound effects, the message log, the special settings and leaving
// the game. The stage controller keeps it while the game stage lasts.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;

class Twb_SysForm : public Twb_Form {
 public:
  Twb_SysForm();
  void Paint() override;

  void ShowOnlineTime();
  void OpenChangePassword();
  void OpenNewInfo();
  void ToggleMusic();
  void OpenChannels();
  void ToggleSound();
  void ClearLog();
  void OpenSpecialSettings();
  void ToggleLog();
  void AskLeaveGame();

  // By tag: each closes the menu and then runs its action.
  std::array<Twb_DoCloseButton*, 10> Buttons{};
  Twb_CloseButton* CloseButton = nullptr;
};

inline Global<Twb_SysForm> SysForm;

// The answer to the leave question: a confirmed quit tells the server, disconnects and closes
// the main window.
void ConfirmLeaveGame(bool confirmed);
