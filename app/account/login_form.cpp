/*
 * Takes the account and password, checks them locally and passes them to StageCtrl. Submit sets
 * Busy, and only AfterMessage clears it, so a second press during an attempt has no effect. A
 * local refusal shows a message whose closing leads to AfterMessage, which resets the input and
 * allows the next try. The first accepted attempt connects; later ones log in again.
 */
#include "app/account/login_form.h"

#include <string>

#include "app/account/account_text.h"
#include "app/main_form.h"
#include "app/setting_picture.h"
#include "app/stage_ctrl.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "platform/files.h"
#include "ui/kit_draw.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

constexpr int32_t kEditorMaxBytes = 10;
// An account of this many bytes or fewer, or a password of kShortPassword bytes or fewer, is
// too simple.
constexpr size_t kShortAccount = 3;
constexpr size_t kShortPassword = 4;

// Null while there is no main form, so the callers test it before reading an option.
const LaunchOptions* Launch() {
  return MainForm ? &MainForm->Launch : nullptr;
}

void SetUpEditor(Twb_Editor& editor, int32_t left, int32_t top) {
  editor.SetBounds(left, top, 130, 26);
  editor.SetMaxLength(kEditorMaxBytes);
  editor.SetFontSize(2);
  editor.CaretPicture = FindKitPicture("crt007");
  editor.FontColor = 0xFFE0;
  editor.BackColor = 0;
}

// Returns the pointer it was given, which is why the constructor may cast the exit button back to
// its own type.
Twb_Button* MakeButton(Twb_Button* button, int32_t left, const char* name, const char* sName) {
  button->SetBounds(left, 215, 48, 20);
  button->Picture = FindSettingPicture(name, sName);
  return button;
}

void ShowAndReturn(const char* text) {
  if (MessageForm)
    MessageForm->ShowMessageThen(text, [] {
      // The form is looked up when the message closes, not captured, because it may be gone by
      // then.
      if (LoginForm) LoginForm->AfterMessage();
    });
}

}  // namespace

Twb_LoginForm::Twb_LoginForm() {
  SetBounds(105, 170, 591, 284);
  Picture = FindSettingPicture("log010", "log010s");
  OKButton = MakeButton(new Twb_Button(this), 159, "log011", "log011s");
  OKButton->OnClick = [this] { Submit(); };
  CancelButton = MakeButton(new Twb_Button(this), 285, "log012", "log012s");
  CancelButton->OnClick = [this] { ResetInput(); };
  ExitButton = static_cast<Twb_DoCloseButton*>(
      MakeButton(new Twb_DoCloseButton(this), 409, "log013", "log013s"));
  ExitButton->OnClick = LoginExitClick;
  AccountEditor = new Twb_Editor(this);
  SetUpEditor(*AccountEditor, 274, 92);
  AccountEditor->OnEnter = AccountEditor->OnTab = [this] { FocusPassword(); };
  PasswordEditor = new Twb_PasswdEditor(this);
  SetUpEditor(*PasswordEditor, 274, 152);
  PasswordEditor->OnEnter = [this] { Submit(); };
  PasswordEditor->OnTab = [this] { FocusAccount(); };
  TWex_ForTeststr::TouchLoginMarker(1);
  if (const LaunchOptions* launch = Launch()) {
    AccountEditor->SetText(launch->account);
    if (!launch->password.empty()) PasswordEditor->SetText(launch->password);
  }
}

void Twb_LoginForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Twb_LoginForm::Submit() {
  if (Busy) return;
  Busy = true;
  // The length checks and the login both use the upper-cased copies; the editors keep what was
  // typed.
  std::string account = UpperCaseAnsi(AccountEditor->RawText);
  std::string password = UpperCaseAnsi(PasswordEditor->RawText);
  // The first failing test decides the message. "ABC" is too simple at 3 bytes, "ABCD" passes; a
  // password needs at least 5 bytes.
  const char* refusal = nullptr;
  if (account.empty()) {
    refusal = "账号未填写";
  } else if (account.size() <= kShortAccount) {
    refusal = "账号或密码太简单,请重新输入";
  } else if (password.empty()) {
    refusal = "密码未填写";
  } else if (password.size() <= kShortPassword) {
    refusal = "账号或密码太简单,请重新输入";
  }
  if (refusal) {
    // The local copy of the password is wiped on this way out as well as after the login call.
    WipeText(password);
    ShowAndReturn(refusal);
    return;
  }
  // Counts only entries that passed the checks, so a refused one does not use up the first
  // attempt, the one that connects.
  ++AttemptCount;
  if (Cursor) Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
  if (StageCtrl) {
    if (AttemptCount == 1) {
      if (const LaunchOptions* launch = Launch()) {
        // The gateway has to be set before ConnectAndLogin is called; later attempts leave it as
        // it is.
        StageCtrl->GameServerAddress = launch->gatewayAddress;
        StageCtrl->GameServerPort = launch->gatewayPort;
      }
      StageCtrl->ConnectAndLogin(account, password);
    } else {
      StageCtrl->LoginAgain(account, password);
    }
    // What the automatic login of a later start needs besides the remembered password.
    if (const LaunchOptions* launch = Launch()) {
      StageCtrl->Resume.serverAddress =
          launch->gatewayAddress.substr(0, ResumeRecord::kAddressLength);
    }
    // Cut to the length the resume record allows for a text.
    StageCtrl->Resume.account = account.substr(0, ResumeRecord::kTextLength);
  }
  WipeText(password);
  TWex_ForTeststr::TouchLoginMarker(2);
}

// After refusal reason 2 the account returns to the launch option, or to empty without one.
// Otherwise the typed account stays and only the password has to be entered again.
void Twb_LoginForm::ResetInput() {
  if (LastRefusalReason == 2) {
    const LaunchOptions* launch = Launch();
    AccountEditor->SetText(launch ? launch->account : std::string());
  }
  PasswordEditor->Clear();
  FocusAccount();
}

void Twb_LoginForm::AfterMessage() {
  ResetInput();
  // From here Submit accepts input again.
  Busy = false;
}

void Twb_LoginForm::SetCredentials(const std::string& account, const std::string& password) {
  AccountEditor->SetText(account);
  PasswordEditor->SetText(password);
}

void Twb_LoginForm::FocusAccount() {
  if (MenuHandler) MenuHandler->SetFocus(AccountEditor);
}

void Twb_LoginForm::FocusPassword() {
  if (MenuHandler) MenuHandler->SetFocus(PasswordEditor);
}

void LoginExitClick() {
  // The connection is closed before the stage leaves the login.
  if (Commute) Commute->Disconnect();
  if (StageCtrl) StageCtrl->ExitFromLogin();
}

// Mode 1, used by the constructor, opens an existing marker for reading and ignores the result.
// Any other mode creates the file; Submit does so after handing over the login.
void TWex_ForTeststr::TouchLoginMarker(int mode) {
  const std::string name = DataRoot + "prlfile\\login.dat";
  platform::File file;
  if (mode == 1) {
    if (platform::FileExists(name)) file.Open(name, platform::File::Mode::Read);
    return;
  }
  // The marker is only a trace; a folder that does not let it be made keeps the login going.
  if (!file.Open(name, platform::File::Mode::Create)) {
    WriteErrorLog("TWex_ForTeststr.TouchLoginMarker: cannot create " + name);
  }
}
