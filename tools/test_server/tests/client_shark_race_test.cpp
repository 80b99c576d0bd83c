// End to end, the shark race: the server's start (172.28) runs game 59, whose countdown shows;
// the finish (172.33) shows the result table and the race ends itself 7 s later with the
// mini-game-ended notice. And the race hall: the server's list (172.23) shows the hall, a click
// on an empty row arms it, and the join button asks the limit, the coin and the stake before
// the open-a-table request goes out.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kRaceResultCyan = 0x07FF;

// Pixels of the countdown's yellow digit in its 55 x 55 box at (400, 235).
int CountdownDigitPixels(const Image& shot) {
  int count = 0;
  for (int y = 235; y < 290; ++y) {
    for (int x = 360; x < 455; ++x) {
      const uint32_t p = shot.At(x, y);
      if ((p >> 16) > 200 && ((p >> 8) & 0xFF) > 170 && (p & 0xFF) < 140) ++count;
    }
  }
  return count;
}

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
  int digitPixels = 0;
  for (const std::string& name : countdownShots)
    digitPixels = std::max(digitPixels, CountdownDigitPixels(Shot(name)));
  EXPECT_GT(digitPixels, 40) << "the countdown's digit";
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

// The 144-byte table record of table 2 (limit 3, no stake) with the own role (10001) as the host
// in seat 1, ready, with the shark "Fin", in hexadecimal.
std::string OwnTableRecordHex() {
  std::string hex = "0200" "00" "11270000" "01" "03" "00" "00000000";
  hex += "11270000" "03" "46696E" + std::string(2 * 13, '0') + "0300" "0100" "01";
  for (int seat = 2; seat <= 5; ++seat) hex += std::string(2 * 26, '0');
  return hex;
}

TEST_F(ClientSharkRaceTest, TheHallOpensATableAndTheTableWindowShowsIt) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{300, "shot hall_list.bmp"},
                             {302, "move 300 182"},
                             {304, "click 300 182"},
                             {310, "move 366 385"},
                             {314, "click 366 385"},
                             {320, "type 3"},
                             {324, "key 13"},
                             {330, "move 395 270"},
                             {334, "click 395 270"},
                             {340, "type 0"},
                             {344, "key 13"},
                             {400, "shot hall_table.bmp"},
                             {410, "move 523 56"},
                             {414, "click 523 56"},
                             {500, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 172 b:23 w:0\n"
                                "expect 159 = 15 02 00 03 01 00 00 00 00\n"
                                "send 172 b:29 x:" +
                                OwnTableRecordHex() +
                                "\n"
                                "expect 159 = 16 02 00\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsLargeText(Shot("hall_list.bmp"), "斗鱼场比赛", 31, 150 + 190, 35 + 45,
                                     200))
      << "the hall's title";
  const Image table = Shot("hall_table.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(table, "第二桌", 31, 250 + 114, 35 + 40, 120))
      << "the table window's title";
  EXPECT_TRUE(drawing.ShowsText(table, "Fin", 0x0841, 250 + 50, 35 + 100, 100))
      << "the host's shark";
}

}  // namespace
