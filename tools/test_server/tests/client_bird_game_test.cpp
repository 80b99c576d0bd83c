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
  // A ground click at tick 300 walks; the server answers the walk with the activity, so the
  // game starts a tick or two later: 3 ready seconds, 61 counted ones, then the loss shows.
  std::vector<std::string> lostShots;
  EventSteps events = ShotsAt("birds_lost", {3600, 3625, 3650}, lostShots);
  events.insert(events.begin(), {{296, "move 520 200"},
                                 {300, "click 520 200"},
                                 {330, "shot birds_ready.bmp"},
                                 {600, "shot birds_flying.bmp"}});
  events.push_back({4000, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "expect 6\n"
                                "send 169 b:100 b:1 b:1 b:3\n"
                                "send 169 b:180 w:1 w:1 w:2\n"
                                "expect 49 = 7C 01 00 01 00 02 00 01\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsLargeText(Shot("birds_ready.bmp"), "目标 15 只，预备...", 0x07FF, 299,
                                     204, 300))
      << "the ready text";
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
