// End to end, the command panel's view of the world: the competition the server announces
// (message 153, kind 3) refuses the system page's safe trade before any switch is looked at.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPanelWorldTest : public ClientTest {};

// 指令 at the right edge, the system page's tab, then its fifth icon (safe trade).
TEST_F(ClientPanelWorldTest, TheCompetitionRefusesTheSafeTrade) {
  boxClicksUntil_ = 0;
  EventSteps steps = {{296, "move 778 213"},  {298, "click 778 213"},         {302, "move 511 193"},
                      {304, "click 511 193"}, {306, "shot panel_system.bmp"}, {308, "move 413 225"},
                      {310, "click 413 225"}};
  std::vector<std::string> shots;
  for (const auto& step : ShotsAt("safe_trade", {340, 380, 420, 460, 500}, shots)) {
    steps.push_back(step);
  }
  steps.push_back({510, "quit"});
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 408 560\n"
                               "arrive\n"
                               "send 153 b:3\n",
                 steps),
            0)
      << ClientLogs();
  EXPECT_TRUE(StripShows(shots, "比赛中无法使用本指令")) << "the competition's refusal";
  EXPECT_FALSE(StripShows(shots, "请先打开安全交易开关")) << "the switch is not reached";
}

}  // namespace
