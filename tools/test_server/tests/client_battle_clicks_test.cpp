// End to end, the own fighter's field clicks: with the gauge full and the move range given, a
// click on 移动(W) and one on a cell two columns away walk the own man there and report the move
// (211).
#include <cstdint>
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleClicksTest : public ClientTest {};

std::string KindOne(int32_t man) {
  const std::string id = std::to_string(man);
  return "expect 1\nlogin normal " + id +
         "\nexpect 25\nenter-world 51 1001 800 600\narrive\n"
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

TEST_F(ClientBattleClicksTest, AClickOnTheWalkButtonThenOnACellTwoAwayWalksThereAndReportsIt) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      KindOne(10001) + "send 213 w:1 l:10001 b:30 b:5\nsend 223\n" + kExpectedWalk + "wait 1000\n",
      {{280, "move 224 299"},
       {283, "click 224 299"},
       {288, AtTarget("move")},
       {294, AtTarget("click")},
       {360, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  const auto walks = Received(211);
  ASSERT_EQ(walks.size(), 1u) << logs;
}

}  // namespace
