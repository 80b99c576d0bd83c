/*
 * Collects the password and the secondary code for one purpose and sends that purpose's request.
 * Confirm stores the purpose and moves the controls; Paint and SendConfirmed then work from the
 * stored value, so Confirm has to run before OK does anything useful. The OK button and Enter in
 * the code editor share SendConfirmed, which overwrites the typed texts and frees the window. With
 * Purpose still 0 no request leaves, yet the window goes all the same.
 */
#include "app/account/delete_role_form.h"

#include "app/account/account_widgets.h"
#include "base/msg_helpers.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_mail.h"
#include "net/requests_masters.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "net/requests_table_games.h"
#include "ui/form_drop.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/skill_delete_form.h"

namespace {

// Without a transfer list the key is empty, and purpose 8 then sends the two counted texts alone.
std::string ServerKeyChosen() {
  return SelectionList ? SelectionList->ServerText : std::string();
}

constexpr int32_t kEditorLeft = 48;
constexpr int32_t kTextColour = 2113;
// Overwrites the typed texts once they are sent.
constexpr const char* kFiller = "************";

// Where a purpose puts the editors, the buttons, the prompt and the two labels.
struct Layout {
  int32_t passwordTop, codeTop, buttonsTop;
  int32_t promptX, promptY, promptWidth;
  int32_t labelX, passwordLabelY, codeLabelY;
};
constexpr Layout kDeleteRoleLayout{105, 159, 196, 30, 15, 200, 34, 95, 150};
constexpr Layout kOtherLayout{80, 134, 186, 34, 20, 180, 34, 70, 124};

// Paint and Confirm both ask here, which keeps the labels beside the editors they name.
const Layout& LayoutOf(int32_t purpose) {
  return purpose == 1 ? kDeleteRoleLayout : kOtherLayout;
}

// Purpose 9 has a request in SendConfirmed but no text here, so Prompt keeps what it held, which
// is empty in a new window.
const char* PromptOf(int32_t purpose) {
  switch (purpose) {
    case 1:
      return "！！！删除角色将丧失所有资料(含物流中心物品)";
    case 2:
      return "你确定要背叛师门？";
    case 3:
      return "删除技能";
    case 4:
      return "输入密暗码 按确定即执行自宫";
    case 5:
      return "输入密暗码按确定即执行叛师";
    case 6:
    case 7:
    case 8:
      return "请输入密码及暗码";
    default:
      return nullptr;  // the prompt stays as it was
  }
}

std::string Counted(const std::string& text) {
  // The length goes in front as one byte: "AB12" becomes the byte 4 and then the four characters.
  // The text may therefore not exceed 255 bytes.
  return char(uint8_t(text.size())) + text;
}

}  // namespace

Twb_DeleteRoleForm::Twb_DeleteRoleForm() {
  SetupSmallWindow(*this, 250, 150, 254, 240, "add002");
  PasswordEditor =
      AddEditor<Twb_PasswdEditor>(*this, "yes003", kEditorLeft, kOtherLayout.passwordTop, 132, 10);
  CodeEditor =
      AddEditor<Twb_PasswdEditor>(*this, "yes003", kEditorLeft, kOtherLayout.codeTop, 132, 10);
  ChainEditors(*PasswordEditor, *CodeEditor);
  CodeEditor->OnEnter = [this] { SendConfirmed(); };
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 35, kOtherLayout.buttonsTop);
  OKButton->OnClick = [this] { SendConfirmed(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 148, kOtherLayout.buttonsTop);
  // The skill deletion window waits hidden and unregistered for the answer: a cancel ends it.
  CancelButton->OnClick = [this] {
    if (Purpose == 3) DropForm(SkillDeleteWindow);
  };
}

void Twb_DeleteRoleForm::Confirm(int32_t purpose) {
  const Layout& layout = LayoutOf(purpose);
  PasswordEditor->SetTop(layout.passwordTop);
  CodeEditor->SetTop(layout.codeTop);
  OKButton->SetTop(layout.buttonsTop);
  CancelButton->SetTop(layout.buttonsTop);
  PasswordEditor->Clear();
  CodeEditor->Clear();
  Purpose = purpose;
  // A std::string must not be assigned a null pointer, hence the test before the assignment.
  if (const char* prompt = PromptOf(purpose)) Prompt = prompt;
  if (MenuHandler) MenuHandler->SetFocus(PasswordEditor);
}

void Twb_DeleteRoleForm::Paint() {
  DrawBackground(*this);
  const Layout& layout = LayoutOf(Purpose);
  DrawWindowText(*this, layout.promptX, layout.promptY, Prompt, kTextColour, layout.promptWidth);
  DrawWindowText(*this, layout.labelX, layout.passwordLabelY, "输入密码", kTextColour, 96);
  DrawWindowText(*this, layout.labelX, layout.codeLabelY, "输入暗码", kTextColour, 96);
}

void Twb_DeleteRoleForm::SendConfirmed() {
  const std::string password = UpperCaseLetters(PasswordEditor->RawText);
  const std::string code = UpperCaseLetters(CodeEditor->RawText);
  // With password "ABCDE" and code "XY" this is 5, "ABCDE", 2, "XY"; the counts let a reader split
  // the two again.
  const std::string both = Counted(password) + Counted(code);
  if (MsgSender) {
    switch (Purpose) {
      case 1:
        MsgSender->SendDeleteRole(password, code);
        break;
      case 2:
      case 9:
        RoleSender()->SendConfirmWithPassword(password, code);
        break;
      case 3:
        // The skill window builds its own requests from the two texts; when it is gone, nothing is
        // sent.
        if (SkillDeleteWindow) SkillDeleteWindow->SendRequests(password, code);
        break;
      case 4:
        TableGameSender()->SendCodeConfirm152(password, code);
        break;
      case 5:
        MasterSender()->SendCodeConfirm153(password, code);
        break;
      case 6:
        RecreationSender()->SendGunCommand(16, both);
        break;
      case 7:
        // Only the password is counted here; the code is simply the rest of the text.
        MailSender()->SendChildCommand(5, Counted(password) + code);
        break;
      case 8:
        // The key of the server the transfer list chose; emptied once sent.
        QueueRequest(RequestBytes(49).Byte(73).Text(both + ServerKeyChosen()).str());
        if (SelectionList) SelectionList->ServerText.clear();
        break;
      default:
        break;
    }
  }
  PasswordEditor->SetText(kFiller);
  CodeEditor->SetText(kFiller);
  // This runs inside a handler owned by a child control, so the window is handed to FreeLater
  // instead of being deleted on the spot. The comparison keeps an unregistered instance from
  // freeing the registered one.
  if (DeleteRoleForm.get() == this) DeleteRoleForm.FreeLater();
}
