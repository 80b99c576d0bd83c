// End to end, the activity's assassin runner: the server's activity messages set the activity
// going and start game 61; the instructions wait for the first press, the first assassin's
// strike lands on the idle runner, and three seconds after the loss the game reports it with the
// activity's values instead of leaving like a table.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAssassinTest : public ClientTest {};

TEST_F(ClientAssassinTest, TheActivitysAssassinStrikesTheIdleRunner) {
  boxClicksUntil_ = 0;  // presses belong to the game
  const EventSteps events = {{600, "shot assassin_intro.bmp"}, {610, "move 600 100"},
                             {612, "click 600 100"},           {640, "shot assassin_road.bmp"},
                             {820, "shot assassin_lost.bmp"},  {1150, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 169 b:100 b:1 b:1 b:3\n"
                                "send 169 b:180 w:7 w:2 w:2\n"
                                "expect 49 = 7C 07 00 02 00 02 00 01\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image intro = Shot("assassin_intro.bmp"), road = Shot("assassin_road.bmp"),
              lost = Shot("assassin_lost.bmp");
  EXPECT_TRUE(drawing.ShowsOutlinedText(intro, "请点选滑鼠开始游戏……", 0xF81F, 0, 280, 330, 200))
      << "the instructions wait for the first press";
  EXPECT_FALSE(drawing.ShowsOutlinedText(road, "请点选滑鼠开始游戏……", 0xF81F, 0, 280, 330, 200))
      << "the press started the run";
  EXPECT_TRUE(drawing.ShowsOutlinedText(lost, "闯关失败", 0xFFE0, 0, 325, 250, 300, true))
      << "the strike landed";
  EXPECT_EQ(Received(49).size(), 1u);
  for (const std::string& m : Received(152)) EXPECT_NE(m[0], char(190)) << "no table leave";
  EXPECT_TRUE(Received(138).empty()) << "neither the start nor the end message";
}

}  // namespace
