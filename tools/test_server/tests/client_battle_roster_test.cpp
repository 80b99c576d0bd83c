// End to end, the battle's roster: message 220 places the own fighter and an NPC once the
// battle is entered; message 230 for the own fighter ends the battle for this client and gives
// the map and its windows back, unless its long form keeps the client watching.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/test_server/tests/battle_ground_colours.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The battle of kind 1 on map 100100, this client thinking for the NPCs, the own camp 1; then
// the own fighter (10001) on cell (5, 5) and the NPC of kind 40001 in slot 0 on (10, 10), both
// in 26-byte records.
const std::string kEnterAndPlace =
    "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
    "send 220 w:2"
    " l:10001 b:1 b:5 b:5 b:2 l:1000 w:0 w:0 b:0 l:0 b:0 l:0"
    " l:100040001 b:2 b:10 b:10 b:6 l:500 w:0 w:0 b:0 l:0 b:0 l:0\n";

class ClientBattleRosterTest : public ClientTest {
 protected:
  // The share of the battle map's ground in the column of the system buttons at the right edge
  // (x 756..799, y 0..308): the map's buttons cover it, the battle's field shows there.
  double GroundInButtonColumn(const std::string& shot) const {
    const auto shares = battle_ground::Shares(Shot(shot), ground_, 756, 0, 800, 309);
    return shares[0] + shares[1];
  }
  // Plays the battle with the leave message given; the shots every 0.3 seconds.
  std::vector<std::string> PlayBattle(const std::string& leave) {
    boxClicksUntil_ = 0;
    std::vector<int> ticks;
    for (int tick = 15; tick <= 390; tick += 15) ticks.push_back(tick);
    std::vector<std::string> shots;
    EventSteps steps = ShotsAt("roster", ticks, shots);
    steps.push_back({400, "quit"});
    const int exitCode = Play(kLoginSteps +
                                  "enter-world 51 1001 800 600\n"
                                  "arrive\n"
                                  "wait 2000\n" +
                                  kEnterAndPlace +
                                  "wait 2000\n"
                                  "send 230 " +
                                  leave +
                                  "\n"
                                  "wait 3000\n",
                              steps);
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    return shots;
  }
  // The first shot at or after `from` that shows the buttons (the ground hardly seen there) or,
  // for `field`, the battle's ground where they stood; shots.size() when none.
  size_t FirstShot(const std::vector<std::string>& shots, size_t from, bool field) const {
    for (; from < shots.size(); ++from) {
      const double ground = GroundInButtonColumn(shots[from]);
      if (field ? ground > 0.6 : ground < 0.1) return from;
    }
    return from;
  }

  const std::array<uint16_t, 2> ground_ = battle_ground::Colours(Data());
};

// The own fighter's leave ends the battle through the scene's battle step: the map's windows
// come back.
TEST_F(ClientBattleRosterTest, TheOwnFightersLeaveGivesTheMapBack) {
  const std::vector<std::string> shots = PlayBattle("l:10001");
  const std::string logs = ClientLogs();
  for (const char* wait : {"Receive220", "Receive230", "HandleBattleMessage"}) {
    EXPECT_EQ(logs.find(std::string("not built: ") + wait), std::string::npos) << wait;
  }
  for (const char* dropped : {"battle message 220", "battle message 230"}) {
    EXPECT_EQ(logs.find(dropped), std::string::npos) << "taken whole: " << dropped;
  }
  EXPECT_NE(logs.find("battle set up: kind 1, map 100100"), std::string::npos) << logs;
  const size_t map = FirstShot(shots, 0, false);
  ASSERT_LT(map, shots.size()) << "the map shows the buttons";
  const size_t battle = FirstShot(shots, map, true);
  ASSERT_LT(battle, shots.size()) << "the battle hides the buttons";
  EXPECT_LT(FirstShot(shots, battle, false), shots.size()) << "the leave shows them again";
  EXPECT_EQ(FirstShot(shots, shots.size() - 1, false), shots.size() - 1)
      << "the last shot is on the map";
}

// The five-byte leave keeps the client in the battle as a watcher: the buttons stay hidden.
TEST_F(ClientBattleRosterTest, TheLongLeaveKeepsTheClientWatching) {
  const std::vector<std::string> shots = PlayBattle("l:10001 b:0");
  const size_t map = FirstShot(shots, 0, false);
  ASSERT_LT(map, shots.size()) << "the map shows the buttons";
  const size_t battle = FirstShot(shots, map, true);
  ASSERT_LT(battle, shots.size()) << "the battle hides the buttons";
  EXPECT_EQ(FirstShot(shots, battle, false), shots.size())
      << "no shot after the battle's start shows the map's buttons";
}

}  // namespace
