// The first-login window: a new password and a secondary code, each typed twice, sent as
// request 88. Lives through stage 1, hidden until the login answer asks for the secrets.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

class Twb_DarkCodeForm : public Twb_Form {
 public:
  static constexpr uint32_t kErrorShowMs = 2000;

  Twb_DarkCodeForm();
  // While an error shows, only its picture (for 2 s); else the background.
  void Paint() override;
  // The editors and the button are drawn, and so take input, only while no error shows.
  void Draw(Twb_MenuHandler& handler) override;
  void Submit();

  bool ErrorShown = false;
  uint32_t ErrorTime = 0;
  int32_t ErrorPicture = -1;
  // New password, new password again, secondary code, secondary code again.
  std::array<Twb_PasswdEditor*, 4> Editors{};
  Twb_Button* OKButton = nullptr;
  bool Sent = false;

 private:
  void ShowError(const char* traditionalName, const char* simplifiedName);
  int32_t ShownPicture() const { return ErrorShown ? ErrorPicture : Picture; }
};

inline Global<Twb_DarkCodeForm> DarkCodeForm;
