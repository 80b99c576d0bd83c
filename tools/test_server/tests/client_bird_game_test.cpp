// End to end, the activity's bird game: the server's activity messages start game 64; the ready
// text names the 15 birds, the count of birds left shows while they fly, and when the time runs
// out with none caged the game reports the loss with the activity's values.
#include <string>
#include <vector>

#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBirdGameTest : public ClientTest {};

TEST_F(ClientBirdGameTest, TheActivitysBirdGameReportsALossWhenTheTimeRunsOut) {
  boxClicksUntil_ = 0;  // presses belong to the game
  // The game starts as the role arrives, after a login of varying length: 3 ready seconds (153
  // ticks), 61 counted ones (3111 ticks), then the loss shows for 3 seconds. Shots close enough
  // that some fall in each phase.
  std::vector<std::string> readyShots, lostShots;
  EventSteps events = ShotsAt("birds_ready", {100, 130, 160, 190, 220, 250}, readyShots);
  events.push_back({600, "shot birds_flying.bmp"});
  std::vector<int> lostTicks;
  for (int tick = 3250; tick <= 3750; tick += 25) lostTicks.push_back(tick);
  for (auto& step : ShotsAt("birds_lost", lostTicks, lostShots)) events.push_back(step);
  events.push_back({4000, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 169 b:100 b:1 b:1 b:3\n"
                                "send 169 b:180 w:1 w:1 w:2\n"
                                "expect 49 = 7C 01 00 01 00 02 00 01\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  bool readyShown = false;
  for (const std::string& name : readyShots) {
    readyShown = readyShown ||
                 drawing.ShowsLargeText(Shot(name), "目标 15 只，预备...", 0x07FF, 299, 204, 300);
  }
  EXPECT_TRUE(readyShown) << "the ready text";
  const Image flying = Shot("birds_flying.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(flying, "逞 15 唉", 0xFFE0, 350, 418, 300))
      << "the birds left";
  bool lostShown = false;
  for (const std::string& name : lostShots)
    lostShown = lostShown || drawing.ShowsLargeText(Shot(name), "Loser!", 0xFFE0, 365, 378, 300);
  EXPECT_TRUE(lostShown) << "the loss";
  EXPECT_EQ(Received(49).size(), 1u);
  EXPECT_TRUE(Received(138).empty()) << "neither the start nor the end message";
}

}  // namespace
