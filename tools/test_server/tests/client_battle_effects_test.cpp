// End to end, effect and refusal messages in a solo battle of kind 1: an effect that turns the
// own fighter toward another is reported (231), a refused use of inner power and a refused
// flight are told on the notice strip.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleEffectsTest : public ClientTest {};

// The own role (10001) alone in a battle of kind 1, placed on cell (5, 5) of camp 1.
const std::string kEffectsBattle = kLoginSteps +
                                   "enter-world 51 1001 800 600\n"
                                   "arrive\n"
                                   "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
                                   "send 220 w:1 l:10001 b:1 b:5 b:5 b:0 l:100 w:0 b:0 b:0 l:0\n"
                                   "wait 1000\n";

TEST_F(ClientBattleEffectsTest, TheOwnFighterTurnedByAnEffectReportsItsTurn) {
  const int exitCode = Play(kEffectsBattle +
                                "send 239 l:10001 b:11 l:100300001\n"
                                "expect 231\n",
                            {{400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(231).size(), 1u);
}

// The server's refusal of an inner-power use, and of a flight from the own start cell (a flight
// cell), each told on the notice strip. (A granted flight ends the battle through the result
// rules, which report it once they are built: no 229 yet.)
TEST_F(ClientBattleEffectsTest, RefusalsAreToldOnTheNoticeStrip) {
  struct Case {
    const char* send;
    const char* notice;
  };
  for (const Case& c :
       {Case{"send 246 b:4", "内力不足,无法使用"}, Case{"send 249 b:0", "逃离失败"}}) {
    std::vector<std::string> strip;
    EventSteps steps = ShotsAt("refusal", {200, 230, 260, 290, 320, 350, 380}, strip);
    steps.push_back({400, "quit"});
    const int exitCode = Play(kEffectsBattle + c.send + "\nwait 4000\n", steps);
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    EXPECT_TRUE(StripShows(strip, c.notice)) << c.send << "\n" << ClientLogs();
  }
}

}  // namespace
