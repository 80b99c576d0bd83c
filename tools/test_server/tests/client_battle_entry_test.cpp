// End to end, entering and leaving a battle: message 209 makes the battle state and hides the
// system buttons; entering a map leaves the battle and shows them again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleEntryTest : public ClientTest {};

// The battle comes three seconds after the arrival, the map three seconds after the battle; the
// arrival's tick depends on how quickly the login went, so shots every 0.3 seconds cover the
// map before, the battle and the map after.
TEST_F(ClientBattleEntryTest, TheBattleHidesTheSystemButtonsUntilAMapIsEntered) {
  boxClicksUntil_ = 0;
  std::vector<int> ticks;
  for (int tick = 15; tick <= 390; tick += 15) ticks.push_back(tick);
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("battle", ticks, shots);
  steps.push_back({400, "quit"});
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "wait 3000\n"
               "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
               "wait 3000\n"
               "enter-map 9001 300 400 4\n"
               "arrive\n",
           steps);
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  EXPECT_NE(logs.find("battle set up: kind 1, map 100100, 50 slots"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("not built: TLUMEK_Fight_SetUp"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("not built: EnterBattle"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("not built: LeaveBattle"), std::string::npos) << logs;
  // The column of the system buttons at the right edge (x 756..799, y 0..308) as each shot shows
  // it; the last shot is on the map after the battle, where the buttons stand again.
  const auto column = [&](const std::string& shot) {
    const Image image = Shot(shot);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 309; ++y)
      for (int x = 756; x < 800; ++x) pixels.push_back(image.At(x, y));
    return pixels;
  };
  const std::vector<uint32_t> buttons = column(shots.back());
  ASSERT_GT(std::count(buttons.begin(), buttons.end(), buttons[0]), 0);
  EXPECT_LT(size_t(std::count(buttons.begin(), buttons.end(), buttons[0])), buttons.size() / 2)
      << "the buttons' faces, not a plain field";
  // Shown on the map, hidden from the battle on, shown again once the map is entered.
  size_t i = 0;
  while (i < shots.size() && column(shots[i]) != buttons) ++i;  // the login
  const size_t map = i;
  while (i < shots.size() && column(shots[i]) == buttons) ++i;
  EXPECT_GT(i, map) << "the map shows the buttons before the battle";
  const size_t battle = i;
  while (i < shots.size() && column(shots[i]) != buttons) ++i;
  EXPECT_GT(i, battle) << "the battle hides them";
  EXPECT_LT(i, shots.size()) << "the map after the battle shows them again";
  // The battle's field (not drawn yet) is one plain colour where the buttons stood.
  if (battle < shots.size()) {
    const std::vector<uint32_t> hidden = column(shots[battle]);
    EXPECT_EQ(size_t(std::count(hidden.begin(), hidden.end(), hidden[0])), hidden.size())
        << shots[battle];
  }
}

}  // namespace
