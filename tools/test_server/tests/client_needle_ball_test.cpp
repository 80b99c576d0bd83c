// End to end, two games of the house's game board: its ninth line starts the needle carving
// (9), whose board shows the call to drag the needle and the clock; dragging the needle off the
// groove five times uses up the lives, and the game ends quietly as the board's games do. Its
// eighteenth line, scrolled into view, starts the falling balls (20) against the computer.
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/home_furniture_entry.h"

namespace {

constexpr uint16_t kNeedleYellow = 0xFFE0;

// The own man at map pixel (816, 304) in his house; the game board (model 77) on cell (18, 22).
constexpr int kNeedleViewX = kHomeSceneWidth - 800, kNeedleViewY = 4;
const std::string kOnNeedleBoard =
    At(kHomeSceneWidth / 2 - 48 + 48 * (22 - 18) - kNeedleViewX,
       16 * (18 + 22) + 16 - kHomeSceneHeight / 2 - kNeedleViewY - 30);
// The board window at (100, 50): shown row n (from 1) 20 pixels a row under the first at y 88;
// its scroll-down button at (337, 375).
std::string BoardRow(int n) {
  return At(100 + 30 + 12, 50 + 88 + 20 * (n - 1) + 6);
}
const std::string kBoardDown = At(343, 381);

// Whether the shot shows the needle panel's outlined yellow text of the large font at (x, y).
bool Shows(const ClientDrawing& drawing, const Image& shot, const char* text, int x, int y) {
  return drawing.ShowsOutlinedText(shot, text, kNeedleYellow, 0, x, y, 640, true, 1);
}

class ClientNeedleBallTest : public ClientTest {
 protected:
  // Opens the board and clicks its shown row, after `scrolls` clicks on the down button.
  EventSteps OpenBoardRow(int row, int scrolls) {
    EventSteps steps = {{300, "move " + kOnNeedleBoard}, {304, "click " + kOnNeedleBoard}};
    int tick = 320;
    for (int i = 0; i < scrolls; ++i, tick += 16) {
      steps.push_back({tick, "move " + kBoardDown});
      steps.push_back({tick + 4, "click " + kBoardDown});
    }
    steps.push_back({tick, "move " + BoardRow(row)});
    steps.push_back({tick + 4, "click " + BoardRow(row)});
    return steps;
  }
};

TEST_F(ClientNeedleBallTest, TheNeedleCarvingLosesItsLivesOffTheGrooveAndEnds) {
  boxClicksUntil_ = 0;
  EventSteps steps = OpenBoardRow(9, 0);
  steps.push_back({330, "move 760 560"});
  steps.push_back({336, "shot needle_start.bmp"});
  // Five drags by the needle's grab box (51, 287)-(59, 295) to a point far off the groove.
  for (int round = 0; round < 5; ++round) {
    const int t = 340 + 100 * round;
    steps.push_back({t, "move 55 291"});
    steps.push_back({t + 2, "press 55 291"});
    steps.push_back({t + 4, "move 355 100"});
    steps.push_back({t + 90, "release 355 100"});
  }
  steps.push_back({350, "shot needle_fault.bmp"});
  steps.push_back({845, "shot needle_failed.bmp"});
  steps.push_back({1150, "shot needle_after.bmp"});
  steps.push_back({1160, "quit"});
  const int exitCode = Play(kHomeFurnitureEntry, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_FALSE(Received(138).empty()) << ClientLogs();
  EXPECT_EQ(Received(138)[0], std::string("\x8A\x0F", 2)) << "the game's start message";
  const ClientDrawing drawing = Drawing();
  const Image start = Shot("needle_start.bmp");
  EXPECT_TRUE(Shows(drawing, start, "剩余时间", 684, 310))
      << "the clock's panel";
  const Image fault = Shot("needle_fault.bmp");
  EXPECT_TRUE(Shows(drawing, fault, "刺到边线", 684, 280))
      << "the needle left the groove";
  const Image failed = Shot("needle_failed.bmp");
  EXPECT_TRUE(Shows(drawing, failed, "刺字失败", 684, 310))
      << "out of lives";
  const Image after = Shot("needle_after.bmp");
  EXPECT_FALSE(Shows(drawing, after, "刺字失败", 684, 310))
      << "the game has ended";
  bool quietEnd = false;
  for (const std::string& message : Received(36)) quietEnd = quietEnd || message == "\x24\x05\x01";
  EXPECT_TRUE(quietEnd) << "the board's games end with [36][5][1]";
}

TEST_F(ClientNeedleBallTest, TheBoardStartsTheFallingBallsAgainstTheComputer) {
  boxClicksUntil_ = 0;
  EventSteps steps = OpenBoardRow(11, 7);  // line 18 below seven scrolled lines
  steps.push_back({434, "shot balls_board.bmp"});
  steps.push_back({446, "move 760 560"});
  steps.push_back({450, "shot balls_start.bmp"});
  for (int i = 0; i < 10; ++i) steps.push_back({452 + 2 * i, "key 40"});
  steps.push_back({700, "shot balls_later.bmp"});
  steps.push_back({710, "quit"});
  const int exitCode = Play(kHomeFurnitureEntry, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_FALSE(Received(138).empty()) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  for (const char* name : {"balls_start.bmp", "balls_later.bmp"}) {
    SCOPED_TRACE(name);
    const Image shot = Shot(name);
    EXPECT_TRUE(drawing.ShowsOutlinedText(
        shot, "请使用键盘的左右键控制球的方向，向下键加速球的落下速度", kNeedleYellow, 0, 175, 0,
        648, false, 0))
        << "the instructions over the two boards";
  }
}

TEST_F(ClientNeedleBallTest, FindTheCakeRefusesTheIntroThenFivePressesOnACakeWithoutTheTokenEnd) {
  boxClicksUntil_ = 0;
  EventSteps steps = OpenBoardRow(12, 8);  // line 20 below eight scrolled lines
  const int started = 320 + 8 * 16 + 4;
  steps.push_back({started + 4, "move 760 560"});
  steps.push_back({started + 30, "shot cake_intro.bmp"});
  steps.push_back({started + 40, "click 660 100"});  // refused in the intro
  // Cell 21 (the sixth column's top cake) never hides the token.
  for (int i = 0; i < 5; ++i) steps.push_back({started + 300 + 10 * i, "click 660 100"});
  steps.push_back({started + 360, "shot cake_closing.bmp"});
  steps.push_back({started + 560, "shot cake_after.bmp"});
  steps.push_back({started + 570, "quit"});
  const int exitCode = Play(kHomeFurnitureEntry, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsOutlinedText(Shot("cake_intro.bmp"), "找烧饼:", 0xF800, 0, 361, 20, 640,
                                        true, 1))
      << "the intro";
  EXPECT_TRUE(drawing.ShowsOutlinedText(Shot("cake_closing.bmp"), "游戏即将结束", 0x07E0, 0, 351,
                                        25, 640, true, 1))
      << "the tries are used up";
  EXPECT_FALSE(drawing.ShowsOutlinedText(Shot("cake_after.bmp"), "游戏即将结束", 0x07E0, 0, 351,
                                         25, 640, true, 1))
      << "the game has ended";
}

}  // namespace
