// End to end, the formation command: a role who knows formation 1019 presses 阵法(D) once his
// fighter is ready; the client turns to face (231) and lays the formation (236 with 101901), and
// the server's answer marks its cells.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleFormationTest : public ClientTest {};

// Battle 7 of kind 1 on map 100100 (scene 1001) with an NPC; the role has art 1019 at level 60 in
// its formation slot (10).
const std::string kFormationBattle =
    kLoginSteps +
    "enter-world 51 1001 800 600 skill:0:1019:60 slot:10:1019\narrive\n"
    "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
    "send 220 w:2 l:51 b:1 b:1 b:15 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:29 b:15 b:4 l:300 w:0 b:0 b:0 l:0\n"
    "expect 219\nwait 500\n";

// 阵法(D), command 16, is the 16th button of the generated layout: second row, eighth column.
constexpr int kFormationButtonX = 574, kFormationButtonY = 349;

TEST_F(ClientBattleFormationTest, TheFormationButtonLaysTheFormation) {
  boxClicksUntil_ = 0;
  const std::string at =
      std::to_string(kFormationButtonX) + " " + std::to_string(kFormationButtonY);
  const int exitCode =
      Play(kFormationBattle +
               "send 223\nwait 3000\n"
               "expect 231\nexpect 236\n"
               "send 236 l:10001 l:101901\nwait 1000\n",
           {{300, "move " + at}, {304, "click " + at}, {390, "shot laid.bmp"}, {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> laid = Received(236);
  ASSERT_EQ(laid.size(), 1u) << ClientLogs();
  EXPECT_EQ(laid[0].substr(1, 4), Bytes().I32(101901).str()) << "the formation skill id";
  EXPECT_EQ(Received(231).size(), 1u);
  EXPECT_TRUE(StripShows({"laid.bmp"}, "布阵成功")) << "the answer found room for the formation";
}

}  // namespace
