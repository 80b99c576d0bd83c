// The password change window of the system menu: the old password, the new one twice and the
// secondary code, sent as request 20. Made on demand and freed after a submit.
#pragma once

#include <array>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_PasswdEditor;

class Twb_ChgPasswdForm : public Twb_Form {
 public:
  Twb_ChgPasswdForm();
  void Paint() override;

  // Empties the four editors and focuses the first, which shows the window.
  void Open();
  void Submit();

  // Old password, new password, new password again, secondary code.
  std::array<Twb_PasswdEditor*, 4> Editors{};
  Twb_Button* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline FormGlobal<Twb_ChgPasswdForm> ChgPasswdForm;

// The system menu's password button: makes and registers the window when needed and opens it.
void OpenChgPasswdForm();
