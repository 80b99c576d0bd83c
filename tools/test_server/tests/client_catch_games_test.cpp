// End to end, the falling-people game an event starts: 张三's errand goes to the server, whose
// answer names map 9001's mini-game effect; game 60 starts ([138][15]), its figures fall past
// the idle catcher until the misses end it, it reports its catches ([152][163], keyed as the
// server checks) and ends ([138][19]). The home game board's fishing and fruit games fill the
// screen and the play area with their pictures and texts.
#include <string>
#include <vector>

#include "tests/support/bmp_image.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/home_furniture_entry.h"

namespace {

// 张三 at cell (15, 6) of map 9001, the view's corner at (0, 100): a click 40 pixels above his
// feet lands on him.
const std::string kOnCatchErrandNpc = std::to_string(15 * 48) + " " + std::to_string(6 * 48 - 140);

class ClientCatchGamesTest : public ClientTest {};

TEST_F(ClientCatchGamesTest, AnEventsFallingPeopleGameReportsItsCatchesAndEnds) {
  boxClicksUntil_ = 0;  // presses belong to the game
  std::vector<std::string> playShots, closingShots;
  EventSteps events = {{300, "move " + kOnCatchErrandNpc},
                       {304, "click " + kOnCatchErrandNpc},
                       {320, "move 400 200"}};
  for (auto& step : ShotsAt("people_falling", {420, 480}, playShots)) events.push_back(step);
  std::vector<int> closingTicks;
  for (int tick = 600; tick <= 2400; tick += 60) closingTicks.push_back(tick);
  for (auto& step : ShotsAt("people_closing", closingTicks, closingShots)) events.push_back(step);
  events.push_back({2600, "quit"});
  const std::string errand = std::to_string(kValleyErrand.event);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "expect 36 = 05 02\n"
                                "expect 107\n"
                                "send 125 l:" + errand + " w:" +
                                std::to_string(kValleyCatchGame.effect) +
                                "\n"
                                "expect 36 = 05 02\n"
                                "expect 138 15\n"
                                "expect 152 163\n"
                                "expect 138 19\n"
                                "expect 36 = 05 01\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> reports = Received(152);
  ASSERT_EQ(reports.size(), 1u) << "the catches are reported once";
  EXPECT_EQ(reports[0].size(), 5u) << "[152][163], the key byte and the masked count";
  const ClientDrawing drawing = Drawing();
  // The game's texts: the large font, outlined, in yellow.
  const auto shows = [&](const std::string& shot, const std::string& text, int x, int y) {
    return drawing.ShowsOutlinedText(Shot(shot), text, 0xFFE0, 0, x, y, 200, true, 1);
  };
  bool missesShown = false;
  for (const std::string& name : playShots) {
    for (int missed = 0; missed <= 2 && !missesShown; ++missed)
      missesShown = shows(name, "漏接 " + std::to_string(missed) + " 个", 644, 130);
  }
  EXPECT_TRUE(missesShown) << "the count of missed figures while they fall";
  bool closingShown = false;
  for (const std::string& name : closingShots) {
    for (int caught = 0; caught <= 30 && !closingShown; ++caught)
      closingShown = shows(name, "共接到" + std::to_string(caught) + "个", 300, 200);
  }
  EXPECT_TRUE(closingShown) << "the closing count of the caught figures";
}

// The own man in his house at map pixel (816, 304); the game board (model 77) on cell (18, 22),
// the view at (352, 4); the board window at (100, 50), its line n 20 pixels under the first.
const std::string kOnCatchBoard =
    At(kHomeSceneWidth / 2 - 48 + 48 * (22 - 18) - (kHomeSceneWidth - 800),
       16 * (18 + 22) + 16 - kHomeSceneHeight / 2 - 4 - 30);
std::string CatchBoardLine(int n) {
  return At(100 + 30 + 12, 50 + 88 + 20 * (n - 1) + 6);
}

TEST_F(ClientCatchGamesTest, TheBoardsFishingFillsTheScreenWithItsPoolAndClock) {
  boxClicksUntil_ = 0;
  // Line 10 of the board is game 11.
  const int exitCode = Play(kHomeFurnitureEntry, {{300, "move " + kOnCatchBoard},
                                                  {304, "click " + kOnCatchBoard},
                                                  {320, "move " + CatchBoardLine(10)},
                                                  {324, "click " + CatchBoardLine(10)},
                                                  {330, "move 400 400"},
                                                  {332, "press 400 400"},
                                                  {360, "shot fishing.bmp"},
                                                  {362, "release 400 400"},
                                                  {366, "shot throw.bmp"},
                                                  {370, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_FALSE(Received(138).empty()) << ClientLogs();
  EXPECT_EQ(Received(138)[0], std::string("\x8A\x0F", 2)) << "the game's start message";
  const ClientDrawing drawing = Drawing();
  const Image fishing = Shot("fishing.bmp");
  bool clockShown = false;
  for (int left = 58; left <= 60 && !clockShown; ++left) {
    clockShown = drawing.ShowsOutlinedText(fishing, "剩余时间:" + std::to_string(left), 0xFFE0, 0,
                                           591, 70, 200, true, 1);
  }
  EXPECT_TRUE(clockShown) << "the time left over the pool";
  EXPECT_TRUE(drawing.ShowsOutlinedText(fishing, "X 0", 0xFFE0, 0, 644, 130, 200, true, 1))
      << "no first-kind fish caught";
}

}  // namespace
