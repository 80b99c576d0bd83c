// The login road inside one process: the real login window, stage controller, handlers and
// connection against the server side of the wire on loopback, on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/account/login_form.h"
#include "app/account/new_role_form.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "app/tests/box_probe.h"
#include "app/tests/login_road_fixture.h"
#include "base/file_log.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

class LoginRoadTest : public ::testing::Test {
 protected:
  LoginRoadRun road;
};

TEST_F(LoginRoadTest, TheFirstOkConnectsToTheGatewayAndLogsInOnlyOnceConnected) {
  road.Submit("Player", "Secret1");
  // Only one attempt may be counted and only one login may reach the wire, however often OK is
  // pressed while the first is pending.
  LoginForm->Submit();  // a second press before the answer
  EXPECT_EQ(StageCtrl->GameServerAddress, "127.0.0.1");
  EXPECT_EQ(StageCtrl->GameServerPort, road.server.Port());
  EXPECT_TRUE(Commute->normalQueue.empty());  // nothing before the connection exists
  road.Accept();
  road.TickFor(400);
  EXPECT_EQ(road.Wire(), std::vector<std::string>{kLogin});
  EXPECT_EQ(LoginForm->AttemptCount, 1);
}

TEST_F(LoginRoadTest, TooSimpleOrMissingCredentialsAreRefusedWithoutSending) {
  // The rows lie just below the limits: three bytes for the account and four for the password are
  // refused, while the pair after the loop, with four and five, is accepted.
  const struct {
    const char* account;
    const char* password;
    const char* text;
  } cases[] = {
      {"", "secret1", "账号未填写"},
      {"abc", "secret1", "账号或密码太简单,请重新输入"},
      {"player", "", "密码未填写"},
      {"player", "abcd", "账号或密码太简单,请重新输入"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    road.Submit(c.account, c.password);
    EXPECT_EQ(CloseBox(), c.text);
    EXPECT_FALSE(LoginForm->Busy);
    EXPECT_TRUE(LoginForm->PasswordEditor->RawText.empty());
  }
  EXPECT_EQ(LoginForm->AttemptCount, 0);
  // A refused press stops before the server's address is set, so no connection can have been
  // started.
  EXPECT_TRUE(StageCtrl->GameServerAddress.empty());
  road.Submit("abcd", "abcde");  // four and five bytes pass
  EXPECT_EQ(LoginForm->AttemptCount, 1);
  EXPECT_FALSE(BoxShown());
}

TEST_F(LoginRoadTest, TheLoginMarkerIsAnEmptyFileMadeByTheFirstAcceptedPress) {
  road.run.folder.dir.MakeDir("share/prlfile");
  road.Submit("abc", "secret1");  // refused: no marker yet
  CloseBox();
  EXPECT_FALSE(platform::FileExists(road.run.folder.Data() + "prlfile/login.dat"));
  road.Submit();
  EXPECT_EQ(road.run.folder.dir.Read("share/prlfile/login.dat"), "");
  // The marker is normally empty, so text is put in to make a truncation visible when the next
  // window opens the file.
  road.run.folder.WriteDataFile("prlfile/login.dat", "kept?");
  { Twb_LoginForm another; }  // a window made with the file there only opens it
  EXPECT_EQ(road.run.folder.dir.Read("share/prlfile/login.dat"), "kept?");
}

TEST_F(LoginRoadTest, AWrongPasswordReturnsToInputAndTheNextTryUsesTheOpenConnection) {
  road.LogIn();
  // The first byte, 0, refuses the login and the second gives the reason; 8 is the wrong password.
  road.Deliver(1, Bytes{0, 8});
  EXPECT_EQ(CloseBox(), "密码错误");
  EXPECT_FALSE(LoginForm->Busy);
  EXPECT_EQ(MenuHandler->Focus, LoginForm->AccountEditor);
  EXPECT_EQ(LoginForm->AccountEditor->RawText, "player");
  // There is no second Accept() here: the request has to arrive over the connection that is
  // already open, which is why the wire then holds two logins.
  road.Submit();
  road.TickFor(400);
  EXPECT_EQ(road.Wire(), (std::vector<std::string>{kLogin, kLogin}));
  EXPECT_TRUE(LoginState->loginWaiting);  // the second try re-arms the time-out
}

TEST_F(LoginRoadTest, AnUnknownUserGetsTheLaunchersAccountBack) {
  road.LogIn();
  road.Deliver(1, Bytes{0, 2});
  EXPECT_EQ(CloseBox(), "用户名不存在");
  EXPECT_EQ(LoginForm->AccountEditor->RawText, "name");  // the launcher's "-account"
}

TEST_F(LoginRoadTest, AVersionMismatchEndsTheProgramWithTheCredentialsWiped) {
  // The launcher's password is filled in first, since otherwise the check that it was wiped would
  // pass without any wiping.
  road.run.form->Launch.password = "launcherpw";
  road.LogIn();
  road.Deliver(1, Bytes{0, 20});
  EXPECT_EQ(CloseBox(), "客户端版本与服务器版本不匹配！");
  EXPECT_TRUE(road.run.form->CloseRequested);
  EXPECT_NE(StageCtrl->AccountText(), "PLAYER");
  EXPECT_TRUE(road.run.form->Launch.password.empty());
  EXPECT_TRUE(road.server.ClientClosed());
}

TEST_F(LoginRoadTest, NormalEntryReportsChecksumsAsksForTheRoleAndEntersTheGameOnItsRecord) {
  road.LogIn();
  // The last character of the marker picks the road: with 1 the client goes on towards the game,
  // with 2 it goes to role creation.
  road.AcceptLogin("%&wen!elor*1", 31337);
  EXPECT_EQ(StageCtrl->CurrentStage, 1);
  EXPECT_EQ(StageCtrl->NextStage, 3);
  road.TickFor(1000);
  const std::vector<std::string>& wire = road.Wire();
  // The login comes first, then two checksum reports of 70 bytes with code 0x74, then message 24
  // and last the request for the role, 0x19 (25). The order matters as much as the count, because
  // the checks below go by position.
  ASSERT_EQ(wire.size(), 5u);
  EXPECT_EQ(wire[1].substr(0, 2), std::string("\x74\x02", 2));
  EXPECT_EQ(wire[1].size(), 70u);
  EXPECT_EQ(wire[2].substr(0, 2), std::string("\x74\x01", 2));
  EXPECT_EQ(wire[2].size(), 70u);
  EXPECT_EQ(uint8_t(wire[3][0]), 24);
  EXPECT_EQ(wire[4], std::string("\x19\x01", 2));

  road.Deliver(30, EnterWorldPayload());
  EXPECT_EQ(StageCtrl->CurrentStage, 3);
  ASSERT_TRUE(wb_Role1);
  EXPECT_EQ(wb_Role1->roleId, 31337);
  EXPECT_EQ(StageCtrl->StagePicture(), nullptr);  // the role stage was skipped
}

TEST_F(LoginRoadTest, InTheGameTheKeepAliveLeavesEveryThirtySeconds) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*1", 5);
  road.Deliver(30, EnterWorldPayload());
  road.TickFor(1000);
  const auto keepAlives = [&] {
    const std::vector<uint8_t> codes = road.WireCodes();
    return std::count(codes.begin(), codes.end(), 170);
  };
  const auto before = keepAlives();
  road.TickFor(29000, 500);
  // The phase of the keep-alive clock is not fixed here, so one message may or may not fall into
  // these 29 seconds.
  EXPECT_LE(keepAlives() - before, 1);
  road.TickFor(60000, 500);
  // With the second before the count, the 89 seconds counted make 90 seconds in the game, enough
  // for three intervals of thirty.
  EXPECT_EQ(keepAlives() - before, 3);
}

TEST_F(LoginRoadTest, AnAccountWithoutARoleGoesToRoleCreation) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*2", 5);
  EXPECT_EQ(StageCtrl->CurrentStage, 2);
  ASSERT_TRUE(NewRoleForm);
  EXPECT_EQ(NewRoleForm->FreePoints, 12);  // the answer's variant 1
  EXPECT_EQ(NewRoleForm->Values[0], 9);
}

TEST_F(LoginRoadTest, TheServerEndingThePlayShowsItsReasonAndQuits) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*2", 5);
  // The body repeats the id 5 of the accepted login and adds the reason byte 10, which selects the
  // text checked below.
  road.Deliver(5, Bytes{}.I32(5).U8(10).str());
  road.Tick();
  EXPECT_TRUE(road.server.ClientClosed());
  EXPECT_TRUE(MessageForm->Visible);
  // The box of the lost connection and the box of the reason make one modal box on top.
  EXPECT_EQ(MenuHandler->Windows.Get(MenuHandler->Windows.Count() - 1), MessageForm.get());
  EXPECT_EQ(MenuHandler->Modal, MessageForm.get());
  EXPECT_EQ(CloseBox(), "帐号已有人使用，游戏即将结束");
  EXPECT_TRUE(road.run.form->CloseRequested);
}

TEST_F(LoginRoadTest, ANewRoleIsCreatedAndEntersTheGame) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*2", 77);
  ASSERT_EQ(StageCtrl->CurrentStage, 2);
  // The form opens on the birthplace map, and a click has to leave it before the fields are filled
  // in.
  NewRoleForm->MouseDown(0, 400, 300);  // leaves the birthplace map
  NewRoleForm->NameEditor->SetText("AB");
  NewRoleForm->NicknameEditor->SetText("C");
  while (NewRoleForm->FreePoints > 0) NewRoleForm->AddPoint(0);
  NewRoleForm->Submit();
  road.TickFor(400);
  // The literal is split because A and B are hex digits: written in one piece, "\x01AB" would be
  // read as a single escape.
  EXPECT_EQ(road.Wire().back(), std::string("\x20\x01"
                                            "AB",
                                            4));
  // The record is taken while the form still exists; it is gone once the game is entered.
  const std::string record = NewRoleForm->BuildRoleRecord();
  // A zero byte in message 37 accepts the new role. The client answers with message 24 and then
  // the role request, this time with the whole record behind its two bytes.
  road.Deliver(37, std::string(1, '\0'));
  road.TickFor(600);
  ASSERT_GE(road.Wire().size(), 2u);
  EXPECT_EQ(uint8_t(road.Wire()[road.Wire().size() - 2][0]), 24);
  EXPECT_EQ(road.Wire().back(), std::string("\x19\x01", 2) + record);
  road.Deliver(30, EnterWorldPayload());
  EXPECT_EQ(StageCtrl->CurrentStage, 3);
  EXPECT_FALSE(NewRoleForm);
  ASSERT_TRUE(wb_Role1);
  EXPECT_EQ(wb_Role1->roleId, 77);
}

TEST_F(LoginRoadTest, ACutShortMessageIsDroppedAndTheNextOfTheTickStillApplies) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*1", 5);
  road.Deliver(30, EnterWorldPayload());
  // Codes and bodies are parallel queues, so each code needs its body pushed with it, even an
  // empty one. Filling them directly puts both messages into the same tick, which separate
  // deliveries would not guarantee.
  Commute->receivedCodes.push_back(142);  // without its mode byte
  Commute->receivedBodies.push_back("");
  Commute->receivedCodes.push_back(170);
  // From the server, code 170 carries a skill, here id 501; the client's own 170 is the
  // keep-alive.
  Commute->receivedBodies.push_back(Bytes{}.U16(501).U16(3).I32(77).str());
  road.Tick();
  ASSERT_TRUE(ErrorLogFile);
  std::string log;
  platform::ReadWholeFile(ErrorLogFile->FileName(), log);
  EXPECT_NE(log.find("message 142 (0 bytes) dropped"), std::string::npos) << log;
  EXPECT_EQ(wb_Role1->skillCount, 1);
  EXPECT_EQ(wb_Role1->skills[0].id, 501);
}

TEST_F(LoginRoadTest, AConnectionThatComesAfterTheFailureWasShownSendsNothing) {
  // The flag is set before the connection exists, so the connection succeeds afterwards and must
  // still not send the login.
  StageCtrl->ConnectFailureShown = true;
  road.Submit();
  road.Accept();
  road.TickFor(400);
  EXPECT_TRUE(road.Wire().empty());
}

TEST_F(LoginRoadTest, TheConnectTimeOutQuitsOrSaysConnectingFail) {
  StageCtrl->LoginAgain("PLAYER", "SECRET1");  // an attempt that hears nothing back
  // A hundred ticks of 500 ms reach 50 seconds without passing the limit. The 60 ms that follow do
  // pass it, so the limit is pinned between 50000 and 50060 ms.
  road.TickFor(50000, 500);
  EXPECT_FALSE(road.run.form->CloseRequested);
  road.TickFor(60);
  EXPECT_TRUE(road.run.form->CloseRequested);  // a fresh resume record quits without a word
  EXPECT_FALSE(BoxShown());
}

TEST_F(LoginRoadTest, AResumedLoginThatTimesOutSaysConnectingFailOnce) {
  // Any difference from the test above comes from this field: with 25 in the resume record the
  // time-out shows a box instead of quitting silently.
  StageCtrl->Resume.actionKind = 25;
  StageCtrl->LoginAgain("PLAYER", "SECRET1");
  road.TickFor(50100, 500);
  EXPECT_EQ(CloseBox(), "connecting fail");
  road.TickFor(100);
  // The connection is still missing, so more ticks would bring the box back if the failure were
  // not remembered.
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(StageCtrl->ConnectFailureShown);
}

TEST_F(LoginRoadTest, FiftyReceiveErrorsAreToleratedAndTheFiftyFirstEndsTheGame) {
  for (int i = 0; i < 50; ++i) StageCtrl->OnSocketError(platform::SocketErrorKind::Read, 104);
  // A connect error between the fiftieth and the fifty-first read error shows that the kinds are
  // told apart: if it counted, the box would already be up.
  StageCtrl->OnSocketError(platform::SocketErrorKind::Connect, 111);  // not counted
  EXPECT_FALSE(BoxShown());
  StageCtrl->OnSocketError(platform::SocketErrorKind::Read, 104);
  EXPECT_EQ(CloseBox(), "网路传输错误，游戏即将结束");
  EXPECT_TRUE(road.run.form->CloseRequested);
}

// The lucky-poke board is the server's: every lost connection leaves its game.
TEST_F(LoginRoadTest, ALostConnectionSaysWhyUnlessTheServerAlreadyDid) {
  struct Poke : public TradePort {
    void CloseLuckyPoke() override { ++closed; }
    int closed = 0;
  };
  // The port layer takes ownership of the fake, and the reference stays behind to read its
  // counter.
  const Poke& poke = LayerAnswer<TradePort>(std::make_unique<Poke>());
  const struct {
    bool endRequested;
    int stage;
    const char* text;  // nullptr: no box
  } cases[] = {
      {false, 1, "server connected broken. type: 12"},
      {true, 1, "网路传输中断，游戏即将结束"},
      {true, 3, nullptr},
  };
  for (const auto& c : cases) {
    LoginState->endRequested = c.endRequested;
    StageCtrl->CurrentStage = uint8_t(c.stage);
    // OnDisconnected clears this flag, so each row has to set it again for the check below to mean
    // anything.
    Commute->connected = true;
    StageCtrl->OnDisconnected();
    EXPECT_FALSE(Commute->connected);
    if (c.text) {
      EXPECT_EQ(CloseBox(), c.text);
    } else {
      EXPECT_FALSE(BoxShown());
    }
  }
  // One call for each row, including the last, which shows no box.
  EXPECT_EQ(poke.closed, 3);
}

TEST_F(LoginRoadTest, ATransferMovesTheLoginToTheGameServerOnceAndASecondIsALostConnection) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*1", 20001);
  road.TickFor(1000);
  LoopbackListener gameServer;
  road.Deliver(50, Bytes{67}.I32(4242).Raw("127.0.0.1").str());
  EXPECT_TRUE(road.server.ClientClosed());
  EXPECT_TRUE(LoginState->transferring);
  EXPECT_EQ(road.run.form->TransferTicket, 4242u);
  EXPECT_TRUE(Commute->handOverRequested);
  // This must happen before the next tick, which switches to the second connection and would
  // otherwise use the port from the first login.
  StageCtrl->GameServerPort = gameServer.Port();  // the game server listens on another port here
  road.Tick();
  EXPECT_TRUE(Commute->useSecondary);
  EXPECT_FALSE(road.run.form->ReloginDone);
  // The hand-over takes two ticks: the first selects the second connection and the next one sends
  // the login again.
  road.Tick();
  EXPECT_TRUE(road.run.form->ReloginDone);
  ASSERT_TRUE(gameServer.Accept());
  NetPeer gamePeer;
  // The client keeps its session key across the transfer, so the new peer can read the first frame
  // only with the key of the old one.
  gamePeer.UseKey(road.peer.Key());
  for (int i = 0; i < 100 && gamePeer.messages.empty(); ++i) {
    road.Tick();
    // Wire() reads the first listener alone, so what reaches the game server has to be fed to its
    // peer here.
    gamePeer.Feed(gameServer.Receive(0));
  }
  ASSERT_FALSE(gamePeer.messages.empty());
  // The own role id is the account, which the request writes behind the launcher's prefix.
  const std::string relogin = Bytes{1, 0}
                                  .U16(12)
                                  .Raw("name00020001")
                                  .U16(6)
                                  .Raw(kTransferPassword)
                                  .U16(7)
                                  .Raw("1.0.0.1")
                                  .str();
  // The account is the prefix "name" and the role id padded to eight digits, 20001 becoming
  // 00020001, which gives the length of 12.
  EXPECT_EQ(gamePeer.messages.front(), relogin);
  const std::string accepted =
      Bytes{1}.U32(77).U8(12).Raw("%&wen!elor*1").U8(4).Raw("Hero").Zeros(7).I32(20001).str();
  gameServer.SendAll(NetPeer::ServerFrame(1, accepted));
  gameServer.SendAll(NetPeer::ServerFrame(49, ""));
  // The login answer and message 49 are sent back to back and may arrive in different ticks, so
  // the loop waits for the state and not for a fixed time.
  for (int i = 0; i < 100 && LoginState->transferring; ++i) road.Tick();
  EXPECT_FALSE(LoginState->transferring);
  EXPECT_TRUE(Commute->handOverDone);

  // A second transfer: the client does not follow it.
  gameServer.SendAll(NetPeer::ServerFrame(50, Bytes{67}.I32(4343).Raw("127.0.0.1").str()));
  for (int i = 0; i < 100 && !BoxShown(); ++i) road.Tick();
  // The text is the one for a broken connection, not a message of its own for a second transfer.
  EXPECT_EQ(CloseBox(), "网路传输中断，游戏即将结束");
}

}  // namespace
