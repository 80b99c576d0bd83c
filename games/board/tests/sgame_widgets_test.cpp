/*
 * Checks the shared board-game widgets: buttons, message box, countdown timer and blinking label.
 * They have no timers of their own. A press or start notes the time, and a later Draw, Paint or
 * Tick compares it with MainLoopClock, so each test raises the clock and then makes that call.
 */
#include "games/board/sgame_widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

// The press has to show for more than 250 ms. The second press restarts the wait, so 250 ms after
// it nothing fires and 251 ms does; the extra Draw shows that the click is not repeated.
TEST_F(KitTest, PushButtonFiresOnceAfterItsPressShowed) {
  TB_SGameBtn button(nullptr, "btn");
  button.SetBounds(10, 10, 40, 20);
  int clicks = 0;
  button.OnClick = [&](TShiftState, int32_t) { ++clicks; };
  button.Press(0, 15, 15);
  EXPECT_EQ(button.Frame, 1);
  MainLoopClock += 200;
  button.Press(0, 15, 15);  // starts the wait again
  MainLoopClock += 250;
  button.Draw(Handler());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.Frame, 1);
  MainLoopClock += 1;
  button.Draw(Handler());
  button.Draw(Handler());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.Frame, 0);
  button.Enabled = false;
  button.Press(0, 15, 15);
  EXPECT_FALSE(button.Pressed);
}

// Kind 0 calls OnClick inside Press and hands on shift and x, so 1 * 1000 + 33 = 1033.
TEST_F(KitTest, ImmediateAndHoverButtons) {
  TB_SGameBtn button(nullptr, "btn");
  button.SetBounds(10, 10, 40, 20);
  std::vector<int32_t> xs;
  button.OnClick = [&](TShiftState shift, int32_t x) { xs.push_back(shift * 1000 + x); };
  button.ButtonKind = 0;
  button.Press(1, 33, 15);
  EXPECT_EQ(xs, std::vector<int32_t>{1033});
  button.ButtonKind = 2;
  MoveMouse(300, 300);
  button.Draw(Handler());
  EXPECT_EQ(button.Frame, 1);  // a hover button rests on frame 1 away from the mouse
  MoveMouse(20, 20);
  button.Draw(Handler());
  EXPECT_EQ(button.Frame, 0);
  EXPECT_EQ(Handler().MouseOverObject(), &button);
}

// Lines wrap at 19 characters of 8 pixels, so 45 become 19, 19 and 7. The answer "09" is ok =
// false followed by the value 9 given to Show.
TEST_F(KitTest, MessageBoxCentresItsWrappedLines) {
  TB_SGameMsgForm box;
  std::vector<std::string> answers;
  box.Show(std::string(45, 'a'), 1, 9, [&](bool ok, int32_t value) {
    answers.push_back(std::to_string(ok) + std::to_string(value));
  });
  ASSERT_EQ(box.Lines.size(), 3u);
  const std::vector<int32_t> ys = {box.Lines[0].Y, box.Lines[1].Y, box.Lines[2].Y};
  EXPECT_EQ(ys, (std::vector<int32_t>{20, 40, 60}));
  EXPECT_EQ(box.Lines[2].X, (196 - 7 * 8) / 2);
  EXPECT_TRUE(box.CancelButton.Visible);
  box.CancelButton.Press(0, 0, 0);
  MainLoopClock += 251;
  box.CancelButton.Paint();
  EXPECT_EQ(answers, std::vector<std::string>{"09"});
  EXPECT_FALSE(box.Visible);

  box.Show("x", 2, 1, nullptr);
  EXPECT_FALSE(box.CancelButton.Visible);
  EXPECT_EQ(box.OkButton.X, box.X + 74);
  int closes = 0;
  box.OnClose = [&] { ++closes; };
  box.ClickNoButtons();  // only for a box without buttons
  EXPECT_TRUE(box.Visible);
  box.Show("x", 0, 1, nullptr);
  box.ClickNoButtons();
  box.ClickNoButtons();
  EXPECT_EQ(closes, 1);
}

// The timer counts hundredths, so 20 ms take off 2 and 50 ticks bring 100 to 0. Expiry comes one
// tick after that and reloads the start value. Hours stop at 255 instead of wrapping 300 round to
// 44.
TEST_F(KitTest, TimerRestartsFromItsStartValue) {
  TB_Timer timer;
  std::vector<int32_t> expired;
  timer.Tag = 5;
  timer.OnExpire = [&](int32_t tag) { expired.push_back(tag); };
  timer.SetHms(0, 0, 1, 0);
  EXPECT_EQ(timer.Remaining, 100u);
  timer.SetRunning(true);
  for (int i = 0; i < 50; ++i) {
    MainLoopClock += 20;
    timer.Tick();
  }
  EXPECT_TRUE(expired.empty());
  EXPECT_EQ(timer.Remaining, 0u);
  MainLoopClock += 20;
  timer.Tick();
  EXPECT_EQ(expired, std::vector<int32_t>{5});
  EXPECT_EQ(timer.Seconds, 1);
  timer.SetValue(360000 * 300);
  EXPECT_EQ(timer.Hours, 255);
  timer.SetValue(6000 * 61 + 1234);
  EXPECT_EQ(timer.Hours, 1);
  EXPECT_EQ(timer.Minutes, 1);
  EXPECT_EQ(timer.Seconds, 12);
  EXPECT_EQ(timer.Hundredths, 34);
}

TEST_F(KitTest, BlinkingLabelAlternates) {
  TB_SGameLabel label;
  label.SetBlinking(true);
  MainLoopClock += 500;
  label.Draw();
  EXPECT_TRUE(label.Shown);
  MainLoopClock += 1;
  label.Draw();
  EXPECT_FALSE(label.Shown);
  MainLoopClock += 501;
  label.Draw();
  EXPECT_TRUE(label.Shown);
}

}  // namespace
