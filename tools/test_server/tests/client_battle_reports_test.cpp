// End to end, the server's battle messages that the client answers in a battle of kind 1: the
// movement-lag question (237) and a formation the server sets without room for it (236).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleReportsTest : public ClientTest {};

// The own role on scene map 1001.
const std::string kInWorld = kLoginSteps +
                             "enter-world 51 1001 800 600\n"
                             "arrive\n";

// A battle of kind 1 begins; its fighters follow.
const std::string kBattleOpens = "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n";

// The own role (10001) alone in it, on camp 1 (the start placement picks his cell).
const std::string kSoloBattle = kInWorld + kBattleOpens +
                                "send 220 w:1 l:10001 b:1 b:5 b:5 b:0 l:100 w:0 b:0 b:0 l:0\n"
                                "wait 1000\n";

TEST_F(ClientBattleReportsTest, TheMovementLagQuestionIsAnsweredWithOneByte) {
  const int exitCode = Play(kSoloBattle +
                                "send 237\n"
                                "expect 237 = ..\n"
                                "send 237 b:9\n"
                                "expect 237 = ..\n",
                            {{400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(237).size(), 2u);
}

// Two leaders of camp 1 face each other, the own one on cell (2, 16) facing 3, the ally (10002)
// on (4, 16) facing 7: both formations need cells (3, 15) and (3, 17). The server sets the ally's
// formation (236) first, then the own one, which finds those cells taken. With no room left the
// client drops it and tells the server with its own 236 (the formation skill, now 0, and the check
// byte); members bound to another art (238) then change nothing more.
// The ally is a man of the map (message 2) before the battle: a player the client does not know
// enters the battle with no life, dies at once and marks no formation cells.
TEST_F(ClientBattleReportsTest, AFormationWithoutRoomIsDroppedAndReported) {
  const int exitCode =
      Play(kInWorld + "send 2 l:10002 w:1001 w:820 w:600 b:4 z:85\n" + kBattleOpens +
               "send 220 w:2 l:10001 b:1 b:2 b:16 b:3 l:100 w:0 b:0 b:0 l:0"
               " l:10002 b:1 b:4 b:16 b:7 l:100 w:0 b:0 b:0 l:0\n"
               "wait 1000\n"
               // The start placement moves both; the server sets their cells.
               "send 227 l:10001 b:2 b:16 b:3\n"
               "send 227 l:10002 b:4 b:16 b:7\n"
               "send 236 l:10002 l:101901 l:10001 l:101901\n"
               "expect 236 = 00 00 00 00 ..\n"
               "send 238 l:10001 w:0 w:0 w:0 w:0 w:1113\n"
               "wait 1000\n",
           {{400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(236).size(), 1u) << "the dropped formation is reported once";
}

}  // namespace
