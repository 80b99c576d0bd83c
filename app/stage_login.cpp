// The stage controller's side of the connection: the login, the connection's events, the
// connect time-out and the quit paths.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/account/login_form.h"
#include "app/account/remembered_password.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "handlers/core/handler_boxes.h"
#include "handlers/core/login_state.h"
#include "handlers/core/resumable_action.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/wb_cursor.h"
#include "world/ports/trade_port.h"

namespace {

constexpr uint32_t kConnectTimeoutMs = 50000;
constexpr int32_t kSocketErrorLimit = 50;
// Resume-record action kinds below this quit without a message on a connect time-out.
constexpr int32_t kQuietKinds = 20;
const char kLoginFiller[] = "WB-FILL";
const char kNoConnectionLine[] = "no connection to the server within 50 seconds";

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
  } else if (LossReported) {
    // The socket's error already told the player, or the re-login took over.
  } else if (!LoginState || !LoginState->endRequested) {
    WriteErrorLog("the server closed the connection");
    if (UserQuit || !TryResume()) {
      ShowQuitBox("server connected broken. type: 12");
    } else {
      QuitGame();
    }
  } else if (CurrentStage != 3) {
    ReportLoss("网路传输中断，游戏即将结束");
  }
  if (Commute) Commute->connected = false;
  // The lucky-poke board is the server's: without the connection its game is over.
  Reach<TradePort>().CloseLuckyPoke();
}

void Twb_StageCtrl::OnSocketError(platform::SocketErrorKind kind, int code) {
  using Kind = platform::SocketErrorKind;
  if (kind == Kind::Send || kind == Kind::Read) ++SocketErrorCount;
  if (SocketErrorCount > kSocketErrorLimit) {
    ReportLoss("网路传输错误，游戏即将结束");
  } else if (kind == Kind::Disconnect) {
    ReportLoss("网路传输中断，游戏即将结束");
  } else if ((kind == Kind::Connect || kind == Kind::Lookup) && LoginState &&
             LoginState->loginWaiting && !ConnectFailureShown) {
    // A refused or unreachable server is told at once rather than after the time-out.
    char line[160];
    std::snprintf(line, sizeof line, "cannot connect to %s:%d (error %d)",
                  GameServerAddress.c_str(), int(GameServerPort), code);
    WriteErrorLog(line);
    LoginState->loginWaiting = false;
    ConnectFailureShown = true;
    ShowQuitBox("连接不到服务器，游戏即将结束");
  }
}

void Twb_StageCtrl::ReportLoss(const char* text) {
  LossReported = true;
  if (TryResume()) {
    QuitGame();
  } else {
    ShowQuitBox(text);
  }
}

void Twb_StageCtrl::CheckConnectTimeout() {
  if (!LoginState || !LoginState->loginWaiting ||
      wb_NowTime - LoginState->connectStartTime <= kConnectTimeoutMs) {
    return;
  }
  if (Resume.actionKind >= 0 && Resume.actionKind < kQuietKinds) {
    WriteErrorLog(kNoConnectionLine);
    QuitQuietly();
  } else if (!ConnectFailureShown && LoginForm && LoginForm->Visible) {
    WriteErrorLog(kNoConnectionLine);
    ShowQuitBox("connecting fail");
    ConnectFailureShown = true;
  }
}

void Twb_StageCtrl::QuitGame() {
  if (Commute && Commute->connected) Commute->Disconnect();
  // The record is kept for the next start's automatic login only when an action waits to be
  // resumed.
  const bool keep = LoginState && LoginState->resumeRequested && LoginState->resumeOption &&
                    Resume.HasAccount() && ResumeCaptureLink &&
                    ResumeCaptureLink->CaptureResumableAction();
  if (!keep || PlayerQuit || (MainForm && MainForm->ShuttingDown)) {
    Resume.ForgetCredentials();
    WipeCredentials();
  }
  CloseMainWindow();
}

void Twb_StageCtrl::QuitQuietly() {
  WipeCredentials();
  if (Commute && Commute->connected) Commute->Disconnect();
  CloseMainWindow();
}

void Twb_StageCtrl::ExitFromLogin() {
  QuitQuietly();
  if (MainForm) MainForm->CloseByPlayer();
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
  if (MsgSender) RoleSender()->SendCreateRole(slot, text);
}

void Twb_StageCtrl::SelectRole(uint8_t slot, const std::string& text) {
  RequestedRoleSlot = slot;
  if (!MsgSender) return;
  RoleSender()->SendClientReport();
  RoleSender()->SendSelectRole(slot, text);
}

void Twb_StageCtrl::LoginFromResumeRecord() {
  if (!Resume.HasAccount() || !LoginForm) return;
  std::string password = DescrambleRememberedPassword(Resume.password);
  LoginForm->SetCredentials(Resume.account, password);
  // The automatic login is the window's first attempt: a refusal's retry re-sends on the open
  // connection.
  LoginForm->AttemptCount = 1;
  LoginForm->Busy = true;
  if (MainForm) {
    GameServerAddress =
        Resume.serverAddress.empty() ? MainForm->Launch.gatewayAddress : Resume.serverAddress;
    GameServerPort = MainForm->Launch.gatewayPort;
  }
  ConnectAndLogin(Resume.account, password);
  WipeText(password);
  if (Cursor) Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
}
