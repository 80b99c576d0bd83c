// The password confirmation window: grave actions (deleting the role, leaving the school or the
// master, self-castration, deleting skills and a few services) ask for the account's password
// and secondary code before their request leaves. The window that starts the action creates
// it, registers it and calls Confirm with the action's purpose (1 to 9); OK sends and frees it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;
class Twb_PasswdEditor;

class Twb_DeleteRoleForm : public Twb_Form {
 public:
  Twb_DeleteRoleForm();
  void Paint() override;

  // Lays the window out for the purpose, empties the editors and focuses the password.
  void Confirm(int32_t purpose);
  // The OK action: the purpose's request with the upper-cased texts, then the window goes.
  void SendConfirmed();

  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_PasswdEditor* CodeEditor = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  std::string Prompt;
  int32_t Purpose = 0;
};

inline FormGlobal<Twb_DeleteRoleForm> DeleteRoleForm;
