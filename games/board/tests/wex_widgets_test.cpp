/*
 * Checks the card table's small parts: the digit countdown, the two-frame button, the emote panel,
 * the message form and the currency names. The countdown and the buttons act on a later Tick or
 * Draw, once MainLoopClock has moved far enough. Panel and form do not search by coordinates:
 * TakePress gets the object under the mouse and passes the press to the button of theirs that
 * matches it. Seats and emotes count from 1 in calls and from 0 in the arrays behind them.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_btn.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

using WexNumTest = KitTest;

// With two digits the ones stand at the control's x and the tens 55 to the left, 300 - 55 = 245. A
// lone digit moves left by half a width, 300 - 27 = 273. Values outside 1 to 99 draw nothing.
TEST_F(WexNumTest, DrawsTensAtMinus55AndALoneOnesDigitCentred) {
  TWex_Num num(nullptr, 0);
  num.SetBounds(300, 200, 55, 55);
  struct Case {
    int32_t value;
    std::vector<WexDigitPlace> digits;
  };
  for (const Case& c : std::vector<Case>{{10, {{1, 245, 200}, {0, 300, 200}}},
                                         {7, {{7, 273, 200}}},
                                         {99, {{9, 245, 200}, {9, 300, 200}}},
                                         {0, {}},
                                         {100, {}},
                                         {-3, {}}}) {
    num.Value = c.value;
    EXPECT_EQ(num.Digits(), c.digits) << c.value;
  }
}

// The clock is not moved here, so a start value of 0 expires without waiting for a second to pass.
TEST_F(WexNumTest, StartedAtZeroTimesUpAtItsFirstTick) {
  TWex_Num num(nullptr, 0);
  int timeUps = 0;
  num.OnTimeUp = [&] { ++timeUps; };
  num.Start(0);
  num.Tick();
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(num.Running);
  num.Tick();
  EXPECT_EQ(timeUps, 1);  // stopped: no second call
}

// After 1000 ms nothing has dropped, as a second must be exceeded. At 3500 ms mode 0 takes off 3
// whole seconds at once, 20 - 3 = 17, while mode 1 takes off 1 per tick however long the stall
// was.
TEST_F(WexNumTest, AStallDropsModeZeroByTheSecondsAndModeOneByOne) {
  for (const auto& [mode, expected] : {std::pair<uint8_t, int32_t>{0, 17}, {1, 19}}) {
    TWex_Num num(nullptr, mode);
    num.Start(20);
    MainLoopClock += 1000;
    num.Tick();
    EXPECT_EQ(num.Value, 20) << "a second has to pass fully";
    MainLoopClock += 2500;
    num.Tick();
    EXPECT_EQ(num.Value, expected) << int(mode);
    EXPECT_TRUE(num.Running);
  }
}

TEST_F(WexNumTest, CountsDownToZeroThenCallsOnce) {
  TWex_Num num(nullptr, 0);
  int timeUps = 0;
  num.OnTimeUp = [&] { ++timeUps; };
  num.Start(2);
  MainLoopClock += 5000;
  num.Tick();  // would go below 0: stops at 0 and fires
  EXPECT_EQ(num.Value, 0);
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(num.Running);
}

using WexButtonTest = KitTest;

// The second frame is the given rectangle moved right by its own width, 0 to 20 becoming 20 to 40.
// Frame 0 is the hover picture, and frame 1 serves both for rest and for a press. The click waits
// for more than 250 ms and comes from Draw, so a button that is not drawn does not fire.
TEST_F(WexButtonTest, TwoFrameButtonShowsHoverAndFiresAfterThePressShowed) {
  TWex_GameBtn button(nullptr, true, Rect{0, 20, 20, 40}, "Btn_feeling");
  ASSERT_EQ(button.Frames.size(), 2u);
  const Rect second = button.Frames[1];
  EXPECT_EQ((std::vector<int32_t>{second.left, second.top, second.right, second.bottom}),
            (std::vector<int32_t>{20, 20, 40, 40}));
  button.Kind = 2;
  button.Tag = 5;
  button.SetBounds(100, 100, 20, 20);
  std::vector<uint32_t> clicks;
  button.OnClick = [&](uint32_t tag) { clicks.push_back(tag); };
  MoveMouse(300, 300);
  button.Draw(Handler());
  EXPECT_EQ(button.Frame, 1);
  MoveMouse(105, 119);
  button.Draw(Handler());
  EXPECT_EQ(button.Frame, 0);
  EXPECT_EQ(Handler().MouseOverObject(), &button);
  button.MouseDown(0);
  EXPECT_EQ(button.Frame, 1);
  MainLoopClock += 250;
  button.Draw(Handler());
  EXPECT_TRUE(clicks.empty());
  MainLoopClock += 1;
  button.Draw(Handler());
  EXPECT_EQ(clicks, std::vector<uint32_t>{5});
  EXPECT_EQ(button.Frame, 0);  // still hovered
  button.Enabled = false;
  button.MouseDown(0);
  EXPECT_FALSE(button.Pressed);
}

// Kind 0 calls OnClick inside MouseDown, with no Draw needed. Bounds leave out the right edge: x
// 10 with width 20 covers 10 to 29, so 30 is outside.
TEST_F(WexButtonTest, KindZeroFiresOnThePressAndTheRightEdgeIsOutside) {
  TWex_GameBtn button(nullptr, false, Rect{0, 0, 20, 20}, "x");
  EXPECT_EQ(button.Frames.size(), 1u);
  button.Kind = 0;
  button.Tag = 3;
  int clicks = 0;
  button.OnClick = [&](uint32_t tag) { clicks += int(tag); };
  button.MouseDown(0);
  EXPECT_EQ(clicks, 3);
  button.SetBounds(10, 10, 20, 20);
  MoveMouse(30, 15);
  button.Draw(Handler());
  EXPECT_FALSE(button.Hover);
}

using WexFeelingTest = KitTest;

// The last two numbers are frame interval and duration in ms. Emote 9, the pass bubble, lasts 1000
// and the others here 3000; for emote 6 the interval is as long as the duration.
TEST_F(WexFeelingTest, EmotesStartAtTheSeatsBubbleWithTheirTimes) {
  TWex_Feeling panel(nullptr, 1);
  struct Case {
    uint8_t seat, emote;
    int32_t x, y;
    uint32_t frame, duration;
  };
  for (const Case& c : {Case{3, 9, 524, 107, 100, 1000}, Case{1, 1, 430, 297, 100, 3000},
                        Case{2, 4, 620, 236, 100, 3000}, Case{4, 6, 366, 153, 3000, 3000}}) {
    panel.Show(c.seat, c.emote);
    const TWex_Ani& ani = *panel.Animations[c.seat - 1][c.emote - 1];
    EXPECT_TRUE(ani.Running) << int(c.emote);
    EXPECT_EQ(ani.X, c.x) << int(c.emote);
    EXPECT_EQ(ani.Y, c.y) << int(c.emote);
    EXPECT_EQ(ani.FrameInterval, c.frame) << int(c.emote);
    EXPECT_EQ(ani.Duration, c.duration) << int(c.emote);
  }
  // Emote 10 and seat 0 are out of range and must be ignored, so at seat 2 emote 4 alone is
  // running.
  panel.Show(2, 10);
  panel.Show(0, 1);
  for (const auto& seat : panel.Animations[1]) {
    EXPECT_EQ(seat.get() == panel.Animations[1][3].get(), seat->Running);
  }
}

// Buttons stand 25 apart, so index 5 is the second one in the lower row. A hint is 8 pixels per
// byte plus 4 wide and centred over its button, (36 - 20) / 2 = 8 to the left for 4 bytes. The
// wide hint would pass x 800 and is pushed back to end there.
TEST_F(WexFeelingTest, ButtonsLieInTwoRowsOfFourAndHintsStayOnTheScreen) {
  TWex_Feeling panel(nullptr, 1);
  panel.Place(681, 419);
  EXPECT_EQ(panel.Buttons[3]->X, 681 + 3 + 75);
  EXPECT_EQ(panel.Buttons[5]->Y, 419 + 4 + 25);
  const WexHintBox right = panel.HintBox(4);  // "哈哈  舍我其谁": 14 bytes
  EXPECT_EQ(right.width, 14 * 8 + 4);
  EXPECT_EQ(right.x + right.width, 800);
  EXPECT_EQ(right.y, 419 + 4 - 20);
  const WexHintBox centred = panel.HintBox(1);  // "好冷": 4 bytes, 36 wide over a 20 wide button
  EXPECT_EQ(centred.x, 681 + 3 - 8);
  // The button row is at y 9, and 20 above that would be -11, so the hint is held at 0.
  panel.Place(0, 5);
  EXPECT_EQ(panel.HintBox(3).y, 0);
  EXPECT_EQ(PlaceWexHint(-5, 10, 2).x, 0);
  EXPECT_EQ(PlaceWexHint(10, 590, 2).y, 581);
}

// An object that is not one of the panel's buttons, or none, is reported as not taken, so the
// caller can pass the press on. Button index 6 reports emote 7, and does so from the panel's Draw
// after the wait.
TEST_F(WexFeelingTest, APressReachesOnlyTheButtonUnderTheMouse) {
  TWex_Feeling panel(nullptr, 1);
  panel.Place(100, 100);
  std::vector<uint8_t> chosen;
  panel.OnChoose = [&](uint8_t emote) { chosen.push_back(emote); };
  int other = 0;
  EXPECT_FALSE(panel.TakePress(&other));
  EXPECT_FALSE(panel.TakePress(nullptr));
  EXPECT_TRUE(panel.TakePress(panel.Buttons[6].get()));
  MainLoopClock += 300;
  panel.Draw(Handler());
  EXPECT_EQ(chosen, std::vector<uint8_t>{7});
}

using WexMsgFormTest = KitTest;

// The form starts centred, (800 - 196) / 2 = 302. Layout 1 places lines relative to the form, 100
// + 75 and 50 + 31, each 26 below the one before. Lines and SecondTexts grow together and must be
// cleared together, or their indexes would no longer match.
TEST_F(WexMsgFormTest, LinesArePlacedByTheirLayout) {
  TWex_MsgForm box(nullptr, "F_Confirm");
  EXPECT_EQ(box.X, 302);
  EXPECT_EQ(box.Width, 196);
  EXPECT_FALSE(box.Visible);
  box.SetBounds(100, 50, 370, 270);
  box.AddLine("abc", "x", 1);
  box.AddLine("de", "y", 1);
  box.AddLine("f", "z", 2);
  ASSERT_EQ(box.Lines.size(), 3u);
  EXPECT_EQ(box.Lines[0].x, 175);
  EXPECT_EQ(box.Lines[0].y, 81);
  EXPECT_EQ(box.Lines[1].y, 107);
  EXPECT_EQ(box.Lines[1].width, 24);
  EXPECT_EQ(box.Lines[2].x, 0);
  EXPECT_EQ(box.Lines[2].y, 80);
  EXPECT_EQ(box.Lines[2].height, 22);
  EXPECT_EQ(box.SecondTexts, (std::vector<std::string>{"x", "y", "z"}));
  box.ClearLines();
  EXPECT_TRUE(box.Lines.empty());
  EXPECT_TRUE(box.SecondTexts.empty());
}

// A hidden form refuses even its own button, so a press cannot set off an answer nobody can see.
TEST_F(WexMsgFormTest, APressReachesItsButtonsOnlyWhileShown) {
  TWex_MsgForm box(nullptr, "F_Confirm");
  box.FirstButton = std::make_unique<TB_SGameBtn>(nullptr, "a");
  box.SecondButton = std::make_unique<TB_SGameBtn>(nullptr, "b");
  EXPECT_FALSE(box.TakePress(box.FirstButton.get()));
  box.Show();
  EXPECT_TRUE(box.TakePress(box.SecondButton.get()));
  EXPECT_TRUE(box.SecondButton->Pressed);
  EXPECT_FALSE(box.FirstButton->Pressed);
}

// Kinds outside 0 to 2 give an empty name, including -1 and 255, the value -1 takes in an unsigned
// byte.
TEST(TableCurrencyNameTest, NamesMoneyForKindsZeroAndOneAndCoinsForTwo) {
  const struct {
    int32_t kind;
    std::string_view name;
  } cases[] = {{0, "Tarvel币"}, {1, "Tarvel币"}, {2, "娱乐币"}, {3, ""}, {-1, ""}, {255, ""}};
  for (const auto& c : cases) EXPECT_EQ(TableCurrencyName(c.kind), c.name) << c.kind;
}

}  // namespace
