// The school message window, TVorn_MessageForm: the explanation pages' closing text; its OK
// closes it and runs the command panel's remembered school action.
#pragma once

#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_MessageForm : public Twb_Form {
 public:
  TVorn_MessageForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Made and registered when none is open, then shown with the text.
  static void Open(const std::string& text);
  void ShowText(const std::string& text);
  void CloseWindow();

  std::string Text;
  int32_t Background = -1;
};

inline FormGlobal<TVorn_MessageForm> SchoolMessageForm;
