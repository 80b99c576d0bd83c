// End to end, the command panel's Q-pet trade: with the own pet following and the trade switch
// on, the pick hints on a click on an NPC and goes on, and a click on a player asks him.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientQPetTradeTest : public ClientTest {};

constexpr int kTraderId = 5003;

// Scene 1001 entered at (800, 600): the view's corner is at (400, 300). The standing NPC 孙七
// at its cell, a player beside the own man at (1000, 600); each clicked a little above his feet.
// The command panel: 指令 at the right edge, the action page's tab, then its icon 18 (Q宝交易),
// the third of the third row.
TEST_F(ClientQPetTradeTest, AnNpcGetsTheHintAndThePlayerIsAsked) {
  std::string settings = BareRoleSettings();
  settings[53 + 14] = 1;  // option 15: the Q-pet trade switch
  settings[86] = 1;       // option 27: the system messages, the notice strip's
  WriteRoleSettings(settings);
  boxClicksUntil_ = 0;
  const int npcX = kScene1001StanderCell[0] * 20 - 400, npcY = kScene1001StanderCell[1] * 20 - 300;
  const std::string npc = std::to_string(npcX) + " " + std::to_string(npcY - 30);
  const std::string trader = std::to_string(1000 - 400) + " " + std::to_string(600 - 300 - 30);
  EventSteps steps = {{296, "move 778 213"}, {298, "click 778 213"}, {302, "move 311 193"},
                      {304, "click 311 193"}, {308, "move 333 305"}, {310, "click 333 305"},
                      {316, "move " + npc},   {320, "click " + npc}};
  std::vector<std::string> shots;
  for (const auto& step : ShotsAt("qpet_hint", {340, 380, 420, 460, 500}, shots)) steps.push_back(step);
  steps.push_back({506, "move " + trader});
  steps.push_back({510, "click " + trader});
  steps.push_back({540, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600 pet:52003\n"
                                "arrive\n"
                                "man-appear " +
                                std::to_string(kTraderId) +
                                " 1001 1000 600 0 Trader 1 20\n"
                                "expect 151 21\n",
                            steps);
  std::filesystem::remove(RoleSettingsFile());
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(StripShows(shots, "欲进行Q宝交易请点选玩家")) << "the hint on the NPC";
  const std::vector<std::string> asked = Received(151);
  ASSERT_EQ(asked.size(), 1u) << "the NPC is not asked, the player once";
  EXPECT_EQ(asked[0], Bytes{}.U8(151).U8(21).U32(kTraderId).str());
}

}  // namespace
