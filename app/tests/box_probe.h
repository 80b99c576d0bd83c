// What the login-road tests read of the shared message box, and the login request the fixtures'
// credentials (player / secret1, version 1.0.0.1) produce.
#pragma once

#include <string>

#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

inline bool BoxShown() { return MenuHandler->Modal == MessageForm.get(); }

// The shown box's text; the box is closed.
inline std::string CloseBox() {
  const std::string text = MessageForm->Prompt;
  MessageForm->Close();
  return text;
}

inline const std::string kLogin =
    Bytes{1, 0}.U16(6).Raw("player").U16(7).Raw("secret1").U16(7).Raw("1.0.0.1").str();
