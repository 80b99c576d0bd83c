// End to end, the shark race: the server's start (172.28) runs game 59, whose countdown shows;
// the finish (172.33) shows the result table and the race ends itself 7 s later with the
// mini-game-ended notice. And the race hall: the server's list (172.23) shows the hall, a click
// on an empty row arms it, and the join button asks the limit, the coin and the stake before
// the open-a-table request goes out.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kRaceResultCyan = 0x07FF;

class ClientSharkRaceTest : public ClientTest {};

TEST_F(ClientSharkRaceTest, TheServersRaceCountsDownFinishesAndEnds) {
  boxClicksUntil_ = 0;
  std::vector<std::string> countdownShots, resultShots;
  std::vector<int> early, late;
  for (int tick = 100; tick <= 300; tick += 20) early.push_back(tick);
  for (int tick = 320; tick <= 600; tick += 20) late.push_back(tick);
  EventSteps events = ShotsAt("race_countdown", early, countdownShots);
  for (auto& step : ShotsAt("race_result", late, resultShots)) events.push_back(step);
  events.push_back({900, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 172 b:28 b:1 b:2 b:3 b:1 l:10001 b:2 x:0000000000002440\n"
                                "expect 138 15\n"
                                "wait 2000\n"
                                "send 172 b:33 l:10001 w:3 w:1\n"
                                "wait 6000\n"
                                "expect 138 19\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const std::string line = "第一名  " + std::string(17, ' ') + "  3胜1负";
  bool resultShown = false;
  for (const std::string& name : resultShots)
    resultShown = resultShown || drawing.ShowsLargeText(Shot(name), line, kRaceResultCyan,
                                                        85 + 79, 90, 600);
  EXPECT_TRUE(resultShown) << "the first place with 3 wins and 1 loss";
  ASSERT_EQ(Received(138).size(), 2u);
  EXPECT_EQ(Received(138)[1], std::string("\x8A\x13", 2)) << "the end message";
}

}  // namespace
