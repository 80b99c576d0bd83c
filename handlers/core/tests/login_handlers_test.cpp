/*
 * Hands raw payloads for login results, game end, password results, checksums and the echo counter
 * to their handlers, and checks what each leaves behind. LoginState carries the road from one
 * message to the next: an accepted login sets a pending flag there, and a later password result
 * acts on it. The hooks record the steps taken in order, and Queued holds the requests sent. A box
 * delays its step, so QuitGame or the return to a form appears only once CloseBox has run. Tests
 * with several cases therefore clear the calls, and the state where it matters, before each one.
 */
#include "handlers/core/login_handlers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/now_time.h"
#include "handlers/core/data_checksums.h"
#include "handlers/core/handler_boxes.h"
#include "handlers/core/keep_alive.h"
#include "handlers/core/login_state.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/core/resumable_action.h"
#include "handlers/core/state_notice.h"
#include "handlers/families/estate/headquarters_handler.h"
#include "handlers/families/family_state.h"
#include "handlers/families/master_state.h"
#include "handlers/families/race/race_family_state.h"
#include "handlers/families/resource_state.h"
#include "handlers/tests/handler_fixture.h"
#include "net/commute.h"
#include "net/session_key.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"

namespace {

using Calls = std::vector<std::string>;

// An accepted login answer: seed, marker and the role part [m][name][7 values][id][b1][b2].
std::string Accepted(std::string_view marker, int32_t roleId, std::string_view tail = "\x01\x01") {
  // The leading 1 says accepted. Marker and name each have a one-byte length in front, and the
  // tail comes from the caller, so a test can vary the two variant bytes or leave one out.
  return Bytes{1}
      .U32(0x01020304)
      .U8(uint8_t(marker.size()))
      .Raw(marker)
      .U8(3)
      .Raw("Kai")
      .Raw(std::string("\x0B\x0C\x0D\x0E\x0F\x10\x11", 7))
      .I32(roleId)
      .Raw(tail)
      .str();
}

// The seventeen checksummed data files, each empty; the checksums are reported only when every
// one of them can be read.
void WriteChecksumFiles(TempDir& data) {
  for (const char* name : ChecksumFiles()) {
    std::string path = name;
    // The names use backslashes, which would not make folders on every system, so they are turned
    // before the file is written.
    for (char& c : path) c = c == '\\' ? '/' : c;
    data.Write(path, "");
  }
}

class LoginResultTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The base fixture must be up first, as it provides the data folder these files go into.
    WriteChecksumFiles(data);
  }
};

TEST_F(LoginResultTest, EachRefusalShowsItsTextAndClosesIntoItsWindow) {
  const struct {
    // The window to return to and the end of the game belong together: each reason that quits also
    // sets endRequested. Reasons 25 and 30 share a text but not the way on.
    uint8_t reason;
    const char* text;
    const char* then;
    bool ends;
  } cases[] = {
      {1, "账号登录错误", "AfterLoginMessage", false},
      {2, "用户名不存在", "AfterLoginMessage", false},
      {3, "账号或密码太简单,请重新输入", "AfterLoginMessage", false},
      {8, "密码错误", "AfterLoginMessage", false},
      {11, "帐号密码错误", "QuitGame", true},
      {15, "帐号已有人使用", "AfterLoginMessage", false},
      {16, "账号封停,不能登录", "AfterLoginMessage", false},
      {17, "同一ip登陆帐号数超过阀值", "AfterLoginMessage", false},
      {20, "客户端版本与服务器版本不匹配！", "QuitGame", true},
      {25, "连接不到服务器", "QuitGame", true},
      {30, "连接不到服务器", "AfterLoginMessage", false},
      {51, "您所提供的认证资讯不规范", "ReopenRealNameForm", false},
      {53, "账号信息错误", "QuitGame", true},
      {56, "身份证信息已被注册", "ReopenRealNameForm", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.reason));
    *LoginState = LoginRoad{};
    // The wait is switched on by hand, so that its end is seen to be the handler's doing.
    LoginState->loginWaiting = true;
    hooks->calls.clear();
    // The first byte 0 is the refusal, the second its reason.
    HandleLoginResult(Bytes{0, c.reason});
    EXPECT_FALSE(LoginState->loginWaiting);
    EXPECT_EQ(hooks->refusalReason, c.reason);
    ASSERT_TRUE(BoxShown());
    // Closing returns the text and also runs the step that follows, so the calls can be compared
    // only after this.
    EXPECT_EQ(CloseBox(), c.text);
    EXPECT_EQ(hooks->calls, Calls{c.then});
    EXPECT_EQ(LoginState->endRequested, c.ends);
  }
}

// A reason without a text of its own ends the wait and shows nothing.
TEST_F(LoginResultTest, AnUnlistedRefusalShowsNoBox) {
  for (uint8_t reason : {0, 4, 99, 255}) {
    SCOPED_TRACE(int(reason));
    LoginState->loginWaiting = true;
    HandleLoginResult(Bytes{0, reason});
    EXPECT_FALSE(LoginState->loginWaiting);
    // The reason is still passed on to the login window, though there is nothing to show.
    EXPECT_EQ(hooks->refusalReason, reason);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_FALSE(LoginState->endRequested);
  }
}

TEST_F(LoginResultTest, IdentityReasonsOpenAndCloseTheRegistrationWithoutABox) {
  HandleLoginResult(Bytes{0, 7});
  EXPECT_EQ(hooks->calls, Calls{"OpenRealNameForm"});
  HandleLoginResult(Bytes{0, 50});
  // The wait was not switched on in this test: reason 50 closes the form and has the login wait
  // again for the next answer.
  EXPECT_TRUE(LoginState->loginWaiting);
  EXPECT_EQ(hooks->calls, (Calls{"OpenRealNameForm", "CloseRealNameForm"}));
  EXPECT_FALSE(BoxShown());
}

TEST_F(LoginResultTest, NormalEntrySendsBothChecksumsThenAsksForTheRole) {
  HandleLoginResult(Accepted("%&wen!elor*1", 4711));
  const std::vector<std::string> sent = Queued();
  // Mode 2 goes out before mode 1. Each report is two leading bytes and four for each of the
  // seventeen files, 2 + 68 = 70.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x74\x02", 2));
  EXPECT_EQ(sent[0].size(), 2u + 68u);
  EXPECT_EQ(sent[1].substr(0, 2), std::string("\x74\x01", 2));
  EXPECT_EQ(sent[1].size(), 2u + 68u);
  // The order counts: the form closes first, then the role is asked for, and only then is the game
  // stage set.
  EXPECT_EQ(hooks->calls, (Calls{"CloseRealNameForm", "SelectRole 1 0", "SetNextStageGame"}));
  EXPECT_EQ(LoginState->roleSlot, 1);
  EXPECT_EQ(LoginState->roleCount, 1);
  EXPECT_TRUE(LoginState->enterGamePending);
  EXPECT_TRUE(LoginState->loggedIn);
  EXPECT_EQ(LoginState->ownRoleId, 4711);
  EXPECT_EQ(LoginState->roleName, "Kai");
  // The last of the seven values, which shows that all of them were read in place and the role id
  // after them.
  EXPECT_EQ(LoginState->roleValues[6], 0x11);
  EXPECT_TRUE(LoginState->variantFlags[0]);  // b1 = 1
  EXPECT_TRUE(Ping->Enabled);
  EXPECT_NE(CurrentSessionKey().choiceCount, 0u);  // the seed went to the key routine
}

// The end of the marker picks the road: *2 leaves the stage for a new role, *# asks for the first
// secrets, and *3 asks for them with only the second code open. None of them reports checksums or
// asks for a role yet.
TEST_F(LoginResultTest, MarkersChooseTheAccountsRoad) {
  HandleLoginResult(Accepted("%&wen!elor*2", 12, std::string("\x01\x03", 2)));
  EXPECT_EQ(hooks->calls, (Calls{"CloseRealNameForm", "LeaveStage"}));
  EXPECT_EQ(LoginState->newRoleBaseValues[0], 0x0B);
  // b1 is 1 here but flag 2 is set, so this road goes by b2; variant n sets flag n - 1. The *3
  // road further down goes by b1 instead.
  EXPECT_TRUE(LoginState->variantFlags[2]);  // b2 = 3
  EXPECT_TRUE(Queued().empty());

  *LoginState = LoginRoad{};
  hooks->calls.clear();
  // The state was reset before this, as flags from the road above would otherwise still be set.
  HandleLoginResult(Accepted("%&wen!elor*#", 12, std::string("\x01\x09", 2)));
  EXPECT_EQ(hooks->calls, (Calls{"CloseRealNameForm", "AskFirstSecrets"}));
  EXPECT_TRUE(LoginState->firstPasswordPending);
  EXPECT_TRUE(LoginState->variantFlags[0]);  // any other b2 counts as variant 1

  *LoginState = LoginRoad{};
  hooks->calls.clear();
  HandleLoginResult(Accepted("%&wen!elor*3", 12, std::string("\x04\x00", 2)));
  EXPECT_EQ(hooks->calls, (Calls{"CloseRealNameForm", "AskFirstSecrets"}));
  EXPECT_TRUE(LoginState->secondCodePending);
  EXPECT_EQ(LoginState->roleName, "Kai");
  EXPECT_TRUE(LoginState->variantFlags[3]);  // b1 = 4
}

// The tail has b1 only. Neither byte may be used then, not even the one that arrived, but the role
// read before it is kept.
TEST_F(LoginResultTest, ARolePartWithoutBothVariantBytesSetsNoFlag) {
  HandleLoginResult(Accepted("%&wen!elor*2", 12, "\x02"));
  EXPECT_EQ(LoginState->variantFlags, (std::array<bool, 4>{}));
  EXPECT_EQ(LoginState->ownRoleId, 12);
}

TEST_F(LoginResultTest, ThreeBytesAreIgnoredAndANegativeRoleIdStopsTheRoad) {
  LoginState->loginWaiting = true;
  // A payload of exactly three bytes is not a login result even though it starts with 1: the wait
  // goes on.
  HandleLoginResult(Bytes{1, 2, 3});
  EXPECT_TRUE(LoginState->loginWaiting);
  EXPECT_TRUE(hooks->calls.empty());

  // The form is closed before the role part is read, so that one call remains; the marker's own
  // step must not follow.
  EXPECT_THROW(HandleLoginResult(Accepted("%&wen!elor*2", -5)), RangeError);
  EXPECT_EQ(hooks->calls, Calls{"CloseRealNameForm"});
  // After the accepting byte and the four seed bytes, a marker of 40 bytes is announced and none
  // follow.
  EXPECT_THROW(HandleLoginResult(Bytes{1, 1, 2, 3, 4, 40}), RangeError);  // the marker is cut
}

class GameEndTest : public HandlerTest {};

// Each reason has its text, and one without any is shown by its number, as 77 is. Every one of
// them quits when the box is closed.
TEST_F(GameEndTest, TheOwnEndShowsItsReasonAndQuits) {
  const struct {
    uint8_t reason;
    // Only reason 5 has more to read: two bytes, low one first, so 1E 00 is the 30 minutes in the
    // text.
    std::string extra;
    const char* text;
  } cases[] = {
      {2, "", "游戏版本不对，请更新最新游戏"},
      {4, "", "密码错误，游戏即将结束"},
      {5, std::string("\x1E\x00", 2), "帐号被锁，请等待约30分钟再执行游戏"},
      {10, "", "帐号已有人使用，游戏即将结束"},
      {214, "", "在安全区停留过久,请重新进入"},
      {215, "", "离开竞技场"},
      {77, "", "server connected broken. type: 77"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.reason));
    // The id in the message has to be the own one, or the end would be taken as another man's.
    LoginState->ownRoleId = 900;
    LoginState->endRequested = false;
    hooks->calls.clear();
    HandleGameEnd(Bytes{}.I32(900).U8(c.reason).Raw(c.extra));
    EXPECT_TRUE(LoginState->endRequested);
    EXPECT_EQ(CloseBox(), c.text);
    EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
  }
}

// The play time ran out (reason 3): the connection stays. At the login the renewal window
// takes a card; in the game the end goes the way of an unlisted reason, by the automatic
// re-login when the role was busy, else by the box. The hall game is left either way.
TEST_F(GameEndTest, ThePlayTimeEndRenewsAtTheLoginAndEndsTheGameElsewhere) {
  // Counts how often the hall game is closed, whichever way the end goes.
  struct Poke : public TradePort {
    void CloseLuckyPoke() override { ++closed; }
    int closed = 0;
  };
  // Plays a role that was busy and whose action can be taken up again after the new login.
  struct Busy : public ResumeCapture {
    bool CaptureResumableAction() override { return true; }
  };
  Poke& poke = LayerAnswer<TradePort>(std::make_unique<Poke>());
  LoginState->ownRoleId = 900;
  const std::string end = Bytes{}.I32(900).U8(3).str();

  // Stage 1 is the login: the renewal window takes the place of the box, though the end is still
  // marked as requested.
  hooks->stage = 1;
  HandleGameEnd(end);
  EXPECT_EQ(hooks->calls, Calls{"OpenRenewal"});
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(LoginState->endRequested);

  // The same message outside the login: no renewal, but the text of an unlisted reason with its
  // number 3.
  hooks->stage = 3;
  hooks->calls.clear();
  HandleGameEnd(end);
  EXPECT_EQ(CloseBox(), "server connected broken. type: 3");
  EXPECT_EQ(hooks->calls, Calls{"QuitGame"});

  hooks->calls.clear();
  // The re-login needs both the option and a captured action. With both there is no box, and the
  // game quits at once with the resume request left in the state.
  LoginState->resumeOption = true;
  ResumeCaptureLink.Adopt(std::make_unique<Busy>());
  HandleGameEnd(end);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
  EXPECT_TRUE(LoginState->resumeRequested);
  // One closing for each of the three messages, so none of the three ways skips it.
  EXPECT_EQ(poke.closed, 3);
}

TEST_F(GameEndTest, WithoutADisplayTheEndIsWrittenOutAndQuitsAtOnce) {
  // Nobody could answer the box: its text goes to the desktop's messages, the game ends.
  SimplifiedLocale = true;
  QuitBoxesAtOnce = true;
  // Catches the texts that go to the desktop instead of a box in the game.
  ShownBoxes desktop;
  LoginState->ownRoleId = 900;
  HandleGameEnd(Bytes{}.I32(900).U8(10));
  // Both switches are global and outlast this test, so they are put back by hand before anything
  // is checked.
  QuitBoxesAtOnce = false;
  SimplifiedLocale = false;
  EXPECT_EQ(desktop.texts, std::vector<std::string>{"帐号已有人使用，游戏即将结束"});
  EXPECT_FALSE(BoxShown());
  // Recorded without a CloseBox: the step does not wait for an answer here.
  EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
}

TEST_F(GameEndTest, AnotherMansEndTakesHisManAndPlayerAndLeavesThePlayerAlone) {
  LoginState->ownRoleId = 900;
  ManManager.Create(900).AddOwnMan();
  PlayerManager.Create();
  for (int32_t id : {901, 902}) {
    ManManager->AddMan(id);
    PlayerManager->AddPlayer(id);
  }
  // Reason 4 would quit the game if the id were the own 900. For 901 only his entries in the two
  // lists go, and 902 keeps both of his.
  HandleGameEnd(Bytes{}.I32(901).U8(4));
  EXPECT_FALSE(LoginState->endRequested);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(ManManager->GetIndexById(901), -1);
  EXPECT_EQ(PlayerManager->GetIndexById(901), -1);
  EXPECT_NE(ManManager->GetIndexById(902), -1);
  EXPECT_NE(PlayerManager->GetIndexById(902), -1);
  HandleGameEnd(Bytes{}.I32(0).U8(4));  // no one
  // The own man and 902 are left of the three, so id 0 has removed nobody.
  EXPECT_EQ(ManManager->ManCount(), 2);
  EXPECT_FALSE(BoxShown());
  EXPECT_THROW(HandleGameEnd(Bytes{}.I32(-1).U8(4)), RangeError);
  // Reason 5 must be followed by its two bytes. The message fails here instead of showing a text
  // without minutes.
  EXPECT_THROW(HandleGameEnd(Bytes{}.I32(900).U8(5)), RangeError);  // the minutes are missing
}

class PasswordResultTest : public HandlerTest {};

// The same result 1 leads on in two ways. After a first password the stage is left, as no role
// exists yet; after a missing second code the role is selected and the game entered.
TEST_F(PasswordResultTest, SuccessContinuesTheRoadThatAskedForTheSecrets) {
  LoginState->firstPasswordPending = true;
  HandlePasswordResult(Bytes{1});
  EXPECT_EQ(hooks->calls, Calls{"LeaveStage"});

  *LoginState = LoginRoad{};
  hooks->calls.clear();
  LoginState->secondCodePending = true;
  HandlePasswordResult(Bytes{1});
  EXPECT_EQ(hooks->calls, (Calls{"SelectRole 1 0", "SetNextStageGame"}));
  EXPECT_TRUE(LoginState->enterGamePending);
}

// All four results quit after the box, also 4 and 5, whose texts ask for another choice.
TEST_F(PasswordResultTest, FailuresOfTheFirstSecretsEndTheGame) {
  const struct {
    uint8_t result;
    const char* text;
  } cases[] = {
      {0, "第一次设定密码失败，游戏即将结束"},
      {3, "设定暗码失败，游戏即将结束"},
      {4, "设定暗密码与原先暗密码相同,请重新设定"},
      {5, "设定密码与原先密码相同,请重新设定"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.result));
    LoginState->firstPasswordPending = true;
    hooks->calls.clear();
    HandlePasswordResult(Bytes{c.result});
    EXPECT_EQ(CloseBox(), c.text);
    EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
  }
}

// A change asked for in the game (no first secrets pending) is told in the message strip; the
// road goes nowhere.
TEST_F(PasswordResultTest, AChangeInTheGameIsToldAsANotice) {
  // A shell that keeps only the notice texts, connected by the relay below.
  struct NoticeLink : public ShellPort {
    void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
    Calls notices;
  };
  NoticeLink& link = LayerAnswer<ShellPort>(std::make_unique<NoticeLink>());
  RelayNotices(link);
  // No pending flag is set, and this alone turns the same results into notices instead of steps on
  // the road.
  HandlePasswordResult(Bytes{1});
  HandlePasswordResult(Bytes{0});
  EXPECT_EQ(link.notices, (Calls{"更改密码成功", "更改密码失败"}));
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(hooks->calls.empty());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PasswordResultTest, TheServerAsksForTheLastPasswordChangeAgain) {
  LoginState->passwordChange = {"OLD", "NEW", "CODE1"};
  HandlePasswordResult(Bytes{2});
  ASSERT_EQ(Queued().size(), 1u);
  // The kept secrets go out in lower case, each after its two-byte length: "CODE1" becomes 5 and
  // "code1".
  EXPECT_EQ(Queued()[0], Bytes{20}.U16(3).Raw("old").U16(3).Raw("new").U16(5).Raw("code1").str());
}

// A data file without a checksum stops the login: no report, no role asked for, and the box
// that ends the game names the file.
TEST_F(LoginResultTest, AnUnreadableDataFileStopsTheLoginNamingTheFile) {
  // One missing file is enough. The checksums are worked out before anything is sent, so neither
  // report may be queued.
  std::remove((data.Path() + "rol/Tlk.mrg").c_str());
  HandleLoginResult(Accepted("%&wen!elor*1", 4711));
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(LoginState->enterGamePending);
  // The role is counted only once the entry goes ahead; 0 shows that the login stopped before
  // that.
  EXPECT_EQ(LoginState->roleCount, 0);
  EXPECT_TRUE(LoginState->endRequested);
  EXPECT_EQ(CloseBox(), "资料档 rol\\Tlk.mrg 无法读取，游戏即将结束");
  EXPECT_EQ(hooks->calls, (Calls{"CloseRealNameForm", "QuitGame"}));
}

// An accepted login starts the handlers' tables afresh; the once-a-run warning stays given.
TEST_F(LoginResultTest, AnAcceptedLoginEmptiesTheLastLoginsTables) {
  // One value is planted in each table, so that every one that is forgotten in the clearing shows
  // up on its own line.
  FamilyStates().freePkNoticeShown = true;
  FamilyStates().mergeAsker = 77;
  MasterStates().requesterId = 5;
  RaceFamily().ids = {1, 2};
  ResourceStates().codeNumber = 9;
  Cabinet().pieces.push_back({});
  ServerNotices.Create().saving = true;
  // The *2 road clears the tables too, so the clearing belongs to the accepted login and not to
  // entering the game.
  HandleLoginResult(Accepted("%&wen!elor*2", 12));
  EXPECT_TRUE(FamilyStates().freePkNoticeShown);
  EXPECT_EQ(FamilyStates().mergeAsker, 0);
  EXPECT_EQ(MasterStates().requesterId, 0);
  EXPECT_TRUE(RaceFamily().ids.empty());
  EXPECT_EQ(ResourceStates().codeNumber, 0);
  EXPECT_TRUE(Cabinet().pieces.empty());
  EXPECT_FALSE(ServerNotices->saving);
  // A refusal and the three-byte answer keep them.
  MasterStates().requesterId = 5;
  HandleLoginResult(Bytes{0, 2});
  // Takes the refusal's box away before the next message comes.
  CloseBox();
  HandleLoginResult(Bytes{1, 2, 3});
  EXPECT_EQ(MasterStates().requesterId, 5);
}

class ChecksumRequestTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    WriteChecksumFiles(data);
  }
};

TEST_F(ChecksumRequestTest, TheRequestedModeIsAnsweredAndAnEmptyRequestIsDropped) {
  // One file gets content and the others stay empty, so its sum can be told from theirs.
  data.Write("Dat/Effect.dat", std::string(10, '\x41'));
  HandleChecksumRequest(Bytes{0});
  ASSERT_EQ(Queued().size(), 1u);
  const std::string answer = Queued()[0];
  ASSERT_EQ(answer.size(), 70u);
  EXPECT_EQ(answer.substr(0, 2), std::string("\x74\x00", 2));
  // The effect table is the 16th file: ten bytes of 0x41, each adding 0x41 & 0x3F.
  EXPECT_EQ(answer.substr(2 + 15 * 4, 4), Bytes{}.U32(10).str());
  EXPECT_THROW(HandleChecksumRequest(""), RangeError);
}

class EchoValueTest : public HandlerTest {};

// One step is 5000. From 1000 to 13300 there are 12300, two steps with 2300 left over, so 40
// becomes 42. The next 2700 complete a third step; without the remainder the counter would stay at
// 42.
TEST_F(EchoValueTest, TheCounterRunsInWholePeriodsAndGoesBackOnRequest) {
  wb_NowTime = 1000;
  HandleEchoValue(Bytes{1}.I32(40));
  AdvanceEchoValue(1000 + 12300);
  EXPECT_EQ(LoginState->echoValue, 42);
  AdvanceEchoValue(1000 + 15000);  // the remainder carried over makes the third period
  EXPECT_EQ(LoginState->echoValue, 43);
  // Form 1 sets the counter and form 2 asks for it back. The answer carries the advanced value 43,
  // not the 40 that was sent.
  HandleEchoValue(Bytes{2});
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0], Bytes{26}.I32(43).str());
}

// The request builder takes no negative 4-byte field: the message is dropped, nothing sent.
TEST_F(EchoValueTest, ANegativeCounterIsNotSentBack) {
  // Storing a negative value is accepted; the failure comes only when it has to be written into a
  // request.
  HandleEchoValue(Bytes{1}.I32(-3));
  EXPECT_THROW(HandleEchoValue(Bytes{2}), RangeError);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(EchoValueTest, TheDebugMessageShowsThePayloadLength) {
  // The content plays no part, only the number of bytes, shown as plain digits.
  HandleDebugLength(std::string(17, 'x'));
  EXPECT_EQ(CloseBox(), "17");
}

}  // namespace
