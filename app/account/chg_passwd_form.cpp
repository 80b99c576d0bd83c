/*
 * Collects the old password, the new one and the code, and sends them once the new password passes
 * its checks. OpenChgPasswdForm makes the window if there is none, and Open empties the editors
 * each time. The OK button and Enter in the last editor both lead to Submit. A refusal keeps the
 * window with the two new-password editors wiped; a sent request releases it, so the next opening
 * builds another.
 */
#include "app/account/chg_passwd_form.h"

#include <string>

#include "app/account/account_text.h"
#include "app/account/account_widgets.h"
#include "app/launch_options.h"
#include "handlers/core/login_state.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint16_t kLabelColour = 2113;
const char* const kLabels[] = {"输入旧密码", "输入新密码", "确认新密码", "输入暗码"};

bool IsAsciiText(const std::string& text) {
  for (const char c : text) {
    if (uint8_t(c) < 32 || uint8_t(c) > 126) return false;
  }
  return true;
}

}  // namespace

Twb_ChgPasswdForm::Twb_ChgPasswdForm() {
  SetupSmallWindow(*this, 190, 120, 254, 300, "add007");
  for (size_t i = 0; i < Editors.size(); ++i) {
    Editors[i] =
        AddEditor<Twb_PasswdEditor>(*this, "yes003", 48, 32 + 54 * int32_t(i), 132, kMaxSecret);
  }
  ChainEditorRing(Editors, [this] { Submit(); });
  OKButton = AddButton<Twb_Button>(*this, "yes001", 35, 242);
  OKButton->OnClick = [this] { Submit(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 148, 242);
}

void Twb_ChgPasswdForm::Paint() {
  DrawBackground(*this);
  for (size_t i = 0; i < Editors.size(); ++i) {
    // Labels share the editors' step of 54 and sit 12 pixels above them: 20 over 32, 74 over 86.
    DrawWindowText(*this, 34, 20 + 54 * int32_t(i), kLabels[i], kLabelColour, 96);
  }
}

void Twb_ChgPasswdForm::Open() {
  for (Twb_PasswdEditor* editor : Editors) WipeEditor(*editor);
  if (MenuHandler) MenuHandler->SetFocus(Editors[0]);
}

void Twb_ChgPasswdForm::Submit() {
  std::string oldPassword = UpperCaseAnsi(Editors[0]->RawText);
  std::string newPassword = UpperCaseAnsi(Editors[1]->RawText);
  std::string again = UpperCaseAnsi(Editors[2]->RawText);
  std::string code = UpperCaseAnsi(Editors[3]->RawText);
  const char* refusal = nullptr;
  // The checks see the raised texts, so two entries that differ only in the case of their letters
  // count as equal.
  if (!IsAsciiText(newPassword)) {
    refusal = "密码请用英文字母或数字";
  } else if (newPassword != again) {
    refusal = "新密码输入错误";
  }
  if (refusal) {
    Reach<ChatPort>().AddNotice(refusal, 0);
    WipeEditor(*Editors[1]);
    WipeEditor(*Editors[2]);
  } else {
    // The server may ask for the same request again (message 22, result 2).
    if (LoginState) LoginState->passwordChange = {oldPassword, newPassword, code};
    if (MsgSender) MsgSender->SendChangePassword(oldPassword, newPassword, code);
  }
  // Runs after a refusal too, and has to stay behind the sending, which reads these strings.
  for (std::string* text : {&oldPassword, &newPassword, &again, &code}) WipeText(*text);
  // The release is put off because Submit runs inside an event of one of this window's own
  // controls.
  if (!refusal && ChgPasswdForm.get() == this) ChgPasswdForm.FreeLater();
}

void OpenChgPasswdForm() {
  if (!MenuHandler) return;
  if (!ChgPasswdForm) MenuHandler->AddForm(&ChgPasswdForm.Create());
  ChgPasswdForm->Open();
}
