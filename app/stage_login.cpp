// The stage controller's side of the connection: the login, the connection's events, the
// connect time-out and the quit paths.
#include <algorithm>
#include <string>

#include "app/login_form.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "base/now_time.h"
#include "handlers/handler_boxes.h"
#include "handlers/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"

namespace {

constexpr uint32_t kConnectTimeoutMs = 50000;
constexpr int32_t kSocketErrorLimit = 50;
// Resume-record action kinds below this quit without a message on a connect time-out.
constexpr int32_t kQuietKinds = 20;
const char kLoginFiller[] = "WB-FILL";

void ShowQuitBox(const char* text) {
  ShowBoxThen(text, [] {
    if (StageCtrl) StageCtrl->QuitGame();
  });
}

void Overwrite(std::string& text) {
  WipeText(text);
  text = kLoginFiller;
}

bool IsTransferTicket(uint32_t ticket) {
  return ticket != 0 && ticket != TForm1::kTransferTicket;
}

void StartWaiting() {
  if (!LoginState) return;
  LoginState->loginWaiting = true;
  LoginState->connectStartTime = wb_NowTime;
}

void CloseMainWindow() {
  if (MainForm) MainForm->Close();
}

}  // namespace

void Twb_StageCtrl::ConnectAndLogin(const std::string& account, const std::string& password) {
  if (!Commute) return;
  Commute->Connect(GameServerAddress, GameServerPort);
  account_ = account;
  password_ = password;
  Commute->SetOnConnect([this] { OnConnected(); });
  Commute->SetOnDisconnect([this] { OnDisconnected(); });
  Commute->SetOnError(
      [this](platform::SocketErrorKind kind, int code) { OnSocketError(kind, code); });
  StartWaiting();
}

void Twb_StageCtrl::LoginAgain(const std::string& account, const std::string& password) {
  account_ = account;
  password_ = password;
  if (MsgSender) MsgSender->SendLogin(account_, password_);
  StartWaiting();
}

void Twb_StageCtrl::OnConnected() {
  if (!Commute) return;
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
  if (LoginState) LoginState->loginWaiting = false;
  Commute->connected = true;
  // A connection that comes after the failure was shown must not log in behind the message.
  if (!ConnectFailureShown && MsgSender) MsgSender->SendLogin(account_, password_);
}

void Twb_StageCtrl::OnDisconnected() {
  const bool transferring = LoginState && LoginState->transferring;
  if (transferring && MainForm && IsTransferTicket(MainForm->TransferTicket)) {
    // The first transfer is finished by the main loop on the game server; the connection
    // counts as open meanwhile. Any later one is a lost connection.
    if (!MainForm->ReloginDone) {
      if (Commute) Commute->handOverRequested = true;
      return;
    }
    ShowQuitBox("网路传输中断，游戏即将结束");
  } else if (!LoginState || !LoginState->endRequested) {
    ShowQuitBox("server connected broken. type: 12");
  } else if (CurrentStage != 3) {
    ShowQuitBox("网路传输中断，游戏即将结束");
  }
  if (Commute) Commute->connected = false;
}

void Twb_StageCtrl::OnSocketError(platform::SocketErrorKind kind, int) {
  if (kind == platform::SocketErrorKind::Send || kind == platform::SocketErrorKind::Read) {
    ++SocketErrorCount;
  }
  if (SocketErrorCount > kSocketErrorLimit) ShowQuitBox("网路传输错误，游戏即将结束");
}

void Twb_StageCtrl::CheckConnectTimeout() {
  if (!LoginState || !LoginState->loginWaiting ||
      wb_NowTime - LoginState->connectStartTime <= kConnectTimeoutMs) {
    return;
  }
  if (ResumeActionKind >= 0 && ResumeActionKind < kQuietKinds) {
    QuitQuietly();
  } else if (!ConnectFailureShown && LoginForm && LoginForm->Visible) {
    ShowQuitBox("connecting fail");
    ConnectFailureShown = true;
  }
}

void Twb_StageCtrl::QuitGame() {
  if (Commute && Commute->connected) Commute->Disconnect();
  WipeCredentials();
  CloseMainWindow();
}

void Twb_StageCtrl::QuitQuietly() {
  WipeCredentials();
  if (Commute && Commute->connected) Commute->Disconnect();
  CloseMainWindow();
}

void Twb_StageCtrl::ExitFromLogin() {
  QuitQuietly();
}

void Twb_StageCtrl::WipeCredentials() {
  for (std::string* text : {&password_, &newPassword_, &secondaryCode_, &account_}) {
    Overwrite(*text);
  }
  if (LoginState) {
    for (std::string& text : LoginState->passwordChange) Overwrite(text);
  }
  if (MainForm) WipeText(MainForm->Launch.password);
}

void Twb_StageCtrl::CreateRole(const std::string& text) {
  CreatedRoleNames[SelectedRoleSlot == 1 ? 1 : 0] = text;
  const uint8_t slot = uint8_t(std::min(SelectedRoleSlot + 1, 255));
  RequestedRoleSlot = slot;
  if (LoginState) LoginState->roleSlot = slot;
  if (MsgSender) MsgSender->SendCreateRole(slot, text);
}

void Twb_StageCtrl::SelectRole(uint8_t slot, const std::string& text) {
  RequestedRoleSlot = slot;
  if (!MsgSender) return;
  MsgSender->SendClientReport();
  MsgSender->SendSelectRole(slot, text);
}
