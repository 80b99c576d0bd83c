// End to end, the coloured-ball cards of message 151: a present player's refusal of the card swap
// runs on the notice strip as the bare refusal, without the player's name.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientLotteryTest : public ClientTest {};

TEST_F(ClientLotteryTest, ARefusedCardSwapRunsOnTheStripWithoutTheName) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = ShotsAt("swap", {100, 130, 160, 190, 220, 250}, shots);
  events.push_back({255, "quit"});
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 1001 800 600\n"
                               "arrive\n"
                               "man-appear 5001 1001 816 600 0 Rival 1 20\n"
                               "send 151 b:16 l:5001 b:2\n",
                 events),
            0)
      << ClientLogs();
  EXPECT_TRUE(StripShows(shots, "拒绝与你换彩球卡")) << "the refusal on the strip";
  EXPECT_FALSE(StripShows(shots, "Rival")) << "no name before it";
}

}  // namespace
