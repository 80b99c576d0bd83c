// End to end, the own fighter's field clicks: with the gauge full and the move range given, a
// click on 移动(W) (or Ctrl+W on the keyboard) and one on a cell two columns away walk the own man
// there and report the move (211); after the own death the click on the result strip reports the
// result (229).
#include <cstdint>
#include <string>

#include "net/battle_wire.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleClicksTest : public ClientTest {};

std::string KindOne(int32_t man) {
  const std::string id = std::to_string(man);
  return "expect 1\nlogin normal " + id +
         "\nexpect 25\nenter-world 51 1001 800 600 attr:23:500 attr:24:500\narrive\n"
         "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
         "send 220 w:2 l:" +
         id +
         " b:1 b:20 b:20 b:0 l:500 w:0 b:0 b:0 l:0"
         " l:100040001 b:2 b:26 b:26 b:4 l:300 w:0 b:0 b:0 l:0\n"
         "expect 219\nwait 1000\n";
}

// The own man (the own role, 10001) stands on his side-1 start cell (21, 19), the view centred on
// it; the cell two columns on, (21, 21), has its middle at (544, 188).
constexpr int kTargetX = 544, kTargetY = 188;
std::string AtTarget(const char* action) {
  return std::string(action) + " " + std::to_string(kTargetX) + " " + std::to_string(kTargetY);
}

// The move report as a server reads it: [row 21][column 21][check byte][tick:4], no jump byte;
// the scripted server checks the check byte against the connection's key.
const std::string kExpectedWalk = "expect 211 = 15 15 .. .. .. .. ..\n";

class ClientBattleWalkTest : public ClientBattleClicksTest {
 protected:
  // 移动 chosen by the steps (ticks 280..284), then a click on the cell two away: the walk reports.
  void WalkAfter(EventSteps choose) {
    boxClicksUntil_ = 0;
    choose.insert(choose.end(), {{288, AtTarget("move")}, {294, AtTarget("click")}, {360, "quit"}});
    const int exitCode = Play(KindOne(10001) + "send 213 w:1 l:10001 b:30 b:5\nsend 223\n" +
                                  kExpectedWalk + "wait 1000\n",
                              choose);
    const std::string logs = ClientLogs();
    EXPECT_EQ(exitCode, 0) << logs;
    ASSERT_EQ(Received(211).size(), 1u) << logs;
  }
};

TEST_F(ClientBattleWalkTest, AClickOnTheWalkButtonThenOnACellTwoAwayWalksThereAndReportsIt) {
  WalkAfter({{280, "move 224 299"}, {283, "click 224 299"}});
}

// The player's keyboard: Ctrl held down, then W (the key carries the held Ctrl as a real keyboard
// reports it), chooses 移动 as the button does.
TEST_F(ClientBattleWalkTest, HoldingCtrlTheWKeyChoosesTheWalkThenACellTwoAwayWalksThere) {
  WalkAfter({{280, "key-down 17"}, {282, "key 87"}, {284, "key-up 17"}});
}

// A game-master viewer (role 123) holding Ctrl presses Z: the shared box asks for the target's id,
// and what he types shows in it.
TEST_F(ClientBattleClicksTest, AGameMasterViewersCtrlZAsksForTheTargetId) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(KindOne(123) + "wait 2000\n", {{280, "key-down 17"},
                                                           {282, "key 90"},
                                                           {284, "key-up 17"},
                                                           {290, "type x123"},
                                                           {296, "shot asked.bmp"},
                                                           {300, "key 13"},
                                                           {330, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image asked = Shot("asked.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(drawing.FindText(asked, "输入目标者ID", 0x0841, {300, 200, 496, 260}).first, 0);
  EXPECT_GE(drawing.FindText(asked, "x123", 0xFFE0, {300, 300, 500, 360}).first, 0);
}

// The own man leaves the field but stays to watch (230 in its long form); F11 then leaves the
// battle at once: 230 with the outcome "left".
TEST_F(ClientBattleClicksTest, AWatchersF11LeavesTheBattle) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(KindOne(10001) + "send 230 l:10001 b:0\nwait 1500\nexpect 230 = .. .. .. .. .. ..\n",
           {{330, "key 122"}, {400, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  const auto reports = Received(230);
  ASSERT_EQ(reports.size(), 1u) << logs;
  ASSERT_EQ(reports[0].size(), 7u);
  EXPECT_EQ(uint8_t(reports[0][1]) ^ BattleMasksFor(10001, 0).outcome, battle_outcome::kLeft);
}

// The own death (216, life 0, once the battle's first 5 s are over) ends the battle for the lone
// fighter: the result strip shows, and a click on it at (400, 10) reports the lost fight (229):
// [outcome, masked][stamp:4][check byte], the stamp and check byte as the server checks them.
TEST_F(ClientBattleClicksTest, AfterTheOwnDeathAClickOnTheResultStripReportsTheResult) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(KindOne(10001) + "send 213 w:1 l:10001 b:30 b:5\nsend 223\n" +
                                kExpectedWalk + "wait 6000\nsend 216 b:0 l:10001 l:0\nwait 2000\n" +
                                "expect 229 = .. .. .. .. .. ..\n",
                            {{280, "move 224 299"},
                             {283, "click 224 299"},
                             {288, AtTarget("move")},
                             {294, AtTarget("click")},
                             {716, "shot strip.bmp"},
                             {720, "move 400 10"},
                             {724, "click 400 10"},
                             {820, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(
      drawing.FindText(Shot("strip.bmp"), "按键盘任何键离开战场", 0xFFFF, {0, 0, 800, 30}).first, 0)
      << "the result strip asks to leave";
  const auto results = Received(229);
  ASSERT_EQ(results.size(), 1u) << logs;
  ASSERT_EQ(results[0].size(), 7u);
  // Battle 7's random base is 0: the outcome comes under the own man's mask of it.
  EXPECT_EQ(uint8_t(results[0][1]) ^ BattleMasksFor(10001, 0).outcome, battle_outcome::kSoloLost);
}

}  // namespace
