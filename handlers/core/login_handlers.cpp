// Messages 1 (the login answer), 5 (the end of play), 22 (password results), 90 kind 3 (the
// role-creation window's re-roll) and 142 (the checksum request).
#include "handlers/core/login_handlers.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/data_checksums.h"
#include "handlers/core/handler_boxes.h"
#include "handlers/core/keep_alive.h"
#include "handlers/core/login_state.h"
#include "handlers/core/login_tables.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/resumable_action.h"
#include "net/byte_helpers.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_services.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"

namespace {

// Where the player goes when a refusal's message box closes.
enum class Then : uint8_t { kLogin, kQuit, kRealName };

struct Refusal {
  uint8_t reason;
  const char* text;
  Then then;
  bool disconnects;
};

// Reasons 7 and 50 show no box; they are handled before this table.
constexpr Refusal kRefusals[] = {
    {1, "账号登录错误", Then::kLogin, false},
    {2, "用户名不存在", Then::kLogin, false},
    {3, "账号或密码太简单,请重新输入", Then::kLogin, false},
    {8, "密码错误", Then::kLogin, false},
    {11, "帐号密码错误", Then::kQuit, false},
    {15, "帐号已有人使用", Then::kLogin, false},
    {16, "账号封停,不能登录", Then::kLogin, false},
    {17, "同一ip登陆帐号数超过阀值", Then::kLogin, false},
    {20, "客户端版本与服务器版本不匹配！", Then::kQuit, false},
    {25, "连接不到服务器", Then::kQuit, false},
    {30, "连接不到服务器", Then::kLogin, false},
    {51, "您所提供的认证资讯不规范", Then::kRealName, false},
    {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。",
     Then::kQuit, true},
    {53, "账号信息错误", Then::kQuit, true},
    {54, "您已有身份证信息", Then::kQuit, true},
    {55, "您所提供的认证资讯不规范", Then::kRealName, false},
    {56, "身份证信息已被注册", Then::kRealName, false},
};

constexpr uint8_t kStageLogin = 1;

constexpr std::string_view kFirstPasswordMarker = "%&wen!elor*#";
constexpr std::string_view kNoRoleMarker = "%&wen!elor*2";
constexpr std::string_view kSecondCodeMarker = "%&wen!elor*3";

const Refusal* RefusalFor(uint8_t reason) {
  for (const Refusal& refusal : kRefusals) {
    if (refusal.reason == reason) return &refusal;
  }
  return nullptr;
}

void Refuse(LoginRoad& state, uint8_t reason) {
  state.loginWaiting = false;
  Reach<ShellPort>().KeepRefusalReason(reason);
  if (reason == 7) {
    Reach<ShellPort>().OpenRealNameForm();
    return;
  }
  if (reason == 50) {
    state.loginWaiting = true;
    Reach<ShellPort>().CloseRealNameForm();
    return;
  }
  const Refusal* known = RefusalFor(reason);
  if (!known) {
    // A reason without a text of its own shows nothing; the log keeps it.
    char line[48];
    std::snprintf(line, sizeof line, "login refused, reason %d", int(reason));
    WriteErrorLog(line);
    return;
  }
  const Refusal& refusal = *known;
  switch (refusal.then) {
    case Then::kLogin:
      ShowLoginBox(refusal.text);
      break;
    case Then::kRealName:
      ShowBoxThen(refusal.text, [] { Reach<ShellPort>().ReopenRealNameForm(); });
      break;
    case Then::kQuit:
      if (refusal.disconnects && Commute) Commute->Disconnect();
      state.endRequested = true;
      ShowQuitBox(refusal.text);
      break;
  }
}

// The role part of an accepted answer: [m][name:m][values:7][roleId:4][b1][b2]...
struct RolePart {
  std::string name;
  std::array<uint8_t, 7> values{};
  int32_t roleId = 0;
  std::string_view rest;  // b1, b2 and what follows
};

RolePart ReadRolePart(std::string_view r) {
  RolePart part;
  const size_t m = ByteAt(r, 0);
  part.name = std::string(Slice(r, 1, m));
  const std::string_view values = Slice(r, 1 + m, 7);
  for (size_t i = 0; i < 7; ++i) part.values[i] = uint8_t(values[i]);
  part.roleId = IdAt(r, 8 + m);
  part.rest = r.substr(12 + m);
  return part;
}

// The first-password road: b2 names the server variant, any value but 2, 3 and 4 counting 1.
void ReadNewAccountPart(LoginRoad& state, std::string_view r) {
  const RolePart part = ReadRolePart(r);
  state.newRoleBaseValues = part.values;
  state.ownRoleId = part.roleId;
  if (part.rest.size() > 1) {
    const uint8_t b2 = uint8_t(part.rest[1]);
    state.variantFlags[b2 >= 2 && b2 <= 4 ? b2 - 1 : 0] = true;
  }
}

// The roads with a role: b1 names the variant 1 to 4, another value none.
void ReadRoleAccountPart(LoginRoad& state, std::string_view r) {
  const RolePart part = ReadRolePart(r);
  state.roleName = part.name;
  state.roleValues = part.values;
  state.ownRoleId = part.roleId;
  if (part.rest.size() > 1) {
    const uint8_t b1 = uint8_t(part.rest[0]);
    if (b1 >= 1 && b1 <= 4) state.variantFlags[b1 - 1] = true;
  }
}

// Nothing is sent when a data file has no checksum (unreadable, or its sum leaves 32 bits):
// that file's name is returned, empty when the report went out.
std::string SendChecksums(uint8_t mode) {
  std::string failed;
  const auto report = BuildDataChecksums(mode, &failed);
  if (report && MsgSender) ServiceSender()->SendChecksumAnswer(mode, *report);
  return failed;
}

void Accept(LoginRoad& state, std::string_view payload) {
  if (payload.size() == 3) return;
  Reach<ShellPort>().CloseRealNameForm();
  ClearLoginTables();
  Twb_Commute::SetSessionSeed(Slice(payload, 1, 4));
  state.loginWaiting = false;
  const size_t n = ByteAt(payload, 5);
  const std::string_view marker = Slice(payload, 6, n);
  state.loggedIn = true;
  if (Ping) {
    Ping->Enabled = true;
    Ping->Start();
  }
  const std::string_view r = payload.substr(6 + n);
  if (marker == kFirstPasswordMarker || marker == kNoRoleMarker) {
    ReadNewAccountPart(state, r);
    if (marker == kNoRoleMarker) {
      Reach<ShellPort>().LeaveStage();
    } else {
      state.firstPasswordPending = true;
      Reach<ShellPort>().AskFirstSecrets();
    }
    return;
  }
  if (marker == kSecondCodeMarker) {
    ReadRoleAccountPart(state, r);
    state.secondCodePending = true;
    Reach<ShellPort>().AskFirstSecrets();
    return;
  }
  // Without the checksums the server would not let the role in: the login ends here, and the
  // player is told which file is missing.
  std::string failed = SendChecksums(2);
  if (failed.empty()) failed = SendChecksums(1);
  if (!failed.empty()) {
    char text[160];
    std::snprintf(text, sizeof text, "资料档 %s 无法读取，游戏即将结束", failed.c_str());
    state.endRequested = true;
    ShowQuitBox(text);
    return;
  }
  RequestEnterRole(1, "");
  Reach<ShellPort>().SetNextStageGame();
  state.enterGamePending = true;
  state.roleCount = 1;
  ReadRoleAccountPart(state, r);
}

}  // namespace

void RequestEnterRole(uint8_t slot, const std::string& data) {
  if (LoginState) LoginState->roleSlot = slot;
  Reach<ShellPort>().SelectRole(slot, data);
}

void HandleLoginResult(const std::string& payload) {
  if (Cursor) Cursor->SetCursorKind(0);
  if (!LoginState) return;
  if (ByteAt(payload, 0) == 0) {
    Refuse(*LoginState, ByteAt(payload, 1));
  } else {
    Accept(*LoginState, payload);
  }
}

void HandleGameEnd(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint8_t reason = ByteAt(payload, 4);
  if (!LoginState || id != LoginState->ownRoleId) {
    // Another man left the game: his man and his player record go, silently.
    if (id == 0) return;
    if (ManManager) ManManager->RemoveMan(id);
    if (PlayerManager) PlayerManager->RemovePlayer(id);
    return;
  }
  // Reason 3 (the play time ran out) keeps the connection: at the login the renewal window
  // takes a card on it; in the game the box's quit path closes it.
  constexpr uint8_t kPlayTimeOut = 3;
  if (reason != kPlayTimeOut && Commute) Commute->Disconnect();
  LoginState->endRequested = true;
  Reach<TradePort>().CloseLuckyPoke();
  if (reason == kPlayTimeOut && Reach<ShellPort>().CurrentStage() == kStageLogin) {
    Reach<ShellPort>().OpenRenewal();
    return;
  }
  char text[96];
  switch (reason) {
    case 2:
      ShowQuitBox("游戏版本不对，请更新最新游戏");
      break;
    case 4:
      ShowQuitBox("密码错误，游戏即将结束");
      break;
    case 5:
      std::snprintf(text, sizeof text, "帐号被锁，请等待约%u分钟再执行游戏",
                    unsigned(BytesToWord(Slice(payload, 5, 2))));
      ShowQuitBox(text);
      break;
    case 10:
      ShowQuitBox("帐号已有人使用，游戏即将结束");
      break;
    case 214:
      ShowQuitBox("在安全区停留过久,请重新进入");
      break;
    case 215:
      ShowQuitBox("离开竞技场");
      break;
    default:
      // With the resume option on and a busy role, the automatic re-login takes over.
      if (TryResume()) {
        Reach<ShellPort>().QuitGame();
        break;
      }
      std::snprintf(text, sizeof text, "server connected broken. type: %d", int(reason));
      ShowQuitBox(text);
      break;
  }
}

void HandleRoleReroll(const std::string& payload) {
  // Kind 3 answers the role-creation window's re-roll; the others concern organisations.
  if (ByteAt(payload, 0) != 3 || !LoginState) return;
  const std::string_view values = Slice(payload, 1, 7);
  std::array<uint8_t, 7> base{};
  for (size_t i = 0; i < base.size(); ++i) base[i] = uint8_t(values[i]);
  const std::array<uint8_t, 7> kept = LoginState->newRoleBaseValues;
  LoginState->newRoleBaseValues = base;
  if (!Reach<ShellPort>().ApplyNewRoleBaseValues()) LoginState->newRoleBaseValues = kept;
}

void HandlePasswordResult(const std::string& payload) {
  if (!LoginState) return;
  LoginRoad& state = *LoginState;
  const bool firstSecrets = state.firstPasswordPending || state.secondCodePending;
  switch (ByteAt(payload, 0)) {
    case 0:
      if (firstSecrets) {
        ShowQuitBox("第一次设定密码失败，游戏即将结束");
      } else {
        Reach<ChatPort>().AddNotice("更改密码失败", 0);
      }
      break;
    case 1:
      if (state.firstPasswordPending) {
        Reach<ShellPort>().LeaveStage();
      } else if (state.secondCodePending) {
        RequestEnterRole(1, "");
        Reach<ShellPort>().SetNextStageGame();
        state.enterGamePending = true;
      } else {
        Reach<ChatPort>().AddNotice("更改密码成功", 0);
      }
      break;
    case 2:
      if (MsgSender) {
        MsgSender->SendChangePassword(state.passwordChange[0], state.passwordChange[1],
                                      state.passwordChange[2]);
      }
      break;
    case 3:
      ShowQuitBox("设定暗码失败，游戏即将结束");
      break;
    case 4:
      ShowQuitBox("设定暗密码与原先暗密码相同,请重新设定");
      break;
    case 5:
      ShowQuitBox("设定密码与原先密码相同,请重新设定");
      break;
    default:
      break;
  }
}

void HandleChecksumRequest(const std::string& payload) {
  SendChecksums(ByteAt(payload, 0));
}
