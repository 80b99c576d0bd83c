/*
 * Checks when the kit's buttons fire, how they place their captions and how dragging ends in a
 * click or a drop. Time is simulated: a test sets MainLoopClock, presses, then draws a frame and
 * ticks the manager at a chosen distance from the press. The button types differ in when they act:
 * a plain one clicks on the press, a modal one also hides its window at a later tick, and a close
 * button waits to be painted. Callbacks append to a shared log, so both their order and their
 * number can be compared.
 */
#include "ui/wb_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/kit_port.h"
#include "ui/tests/kit_fixture.h"

namespace {

class ButtonTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_.SetBounds(0, 0, 400, 300);
    Handler().AddForm(&window_);
    window_.SetVisible(true);
  }
  void TearDown() override {
    // window_ is a member of the fixture, so the manager must let go of it before it is destroyed.
    Handler().RemoveForm(&window_);
    KitTest::TearDown();
  }
  // The window is the button's parent. Repeated calls stack buttons on the same rectangle, 10,10
  // with size 60 by 20.
  template <class Button>
  Button& Make() {
    auto* button = new Button(&window_);
    button->SetBounds(10, 10, 60, 20);
    button->Visible = true;
    button->OnClick = [this] { log_.push_back("click"); };
    return *button;
  }
  // One frame and one tick, as the main loop runs them, at a time after the press.
  void RunAt(uint32_t sincePress) {
    // Set from the press time rather than added up, so RunAt(250) followed by RunAt(251) is only
    // one millisecond apart.
    MainLoopClock = kPressAt + sincePress;
    Frame();
    Handler().Tick();
  }

  static constexpr uint32_t kPressAt = 20000;
  Twb_Form window_;
  std::vector<std::string> log_;
};

TEST_F(ButtonTest, TwoPressesWithin250MsFireOnce) {
  auto& button = Make<Twb_Button>();
  button.Id = 42;
  button.OnClickId = [this](int32_t id) { log_.push_back("id " + std::to_string(id)); };
  MainLoopClock = kPressAt;
  button.MouseDown(0, 0, 0);
  EXPECT_EQ(button.State, 1);
  // At exactly 250 ms the button is still down, so the next press is swallowed; it comes up only
  // once more than 250 ms have passed.
  RunAt(250);
  button.MouseDown(0, 0, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"click", "id 42"}));
  RunAt(251);
  EXPECT_EQ(button.State, 0);
  button.MouseDown(0, 0, 0);
  // Two accepted presses with two callbacks each.
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresBothButtons) {
  auto& button = Make<Twb_Button>();
  button.OnRightClick = [this] { log_.push_back("right"); };
  button.RightMouseDown(0, 0, 0);
  button.Enabled = false;
  button.MouseDown(0, 0, 0);
  button.RightMouseDown(0, 0, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"right"}));
  EXPECT_EQ(button.State, 0);
}

TEST_F(ButtonTest, AModalButtonHidesItsWindowAtTheFirstTickAfter250Ms) {
  auto& button = Make<Twb_ModalButton>();
  // Records whether the window was still visible while the callback ran: the click must come
  // before the hiding.
  button.OnClick = [this] { log_.push_back(window_.Visible ? "click, open" : "click, closed"); };
  MainLoopClock = kPressAt;
  button.MouseDown(0, 0, 0);
  RunAt(250);
  EXPECT_TRUE(window_.Visible);
  RunAt(251);
  EXPECT_FALSE(window_.Visible);
  EXPECT_EQ(log_, (std::vector<std::string>{"click, open"}));
}

TEST_F(ButtonTest, ADoCloseButtonClicksWhenItIsPaintedAfter250Ms) {
  auto& button = Make<Twb_DoCloseButton>();
  MainLoopClock = kPressAt;
  button.MouseDown(0, 0, 0);
  EXPECT_TRUE(log_.empty());
  window_.SetVisible(false);  // hidden before the time is up: nothing is painted
  // Far past the delay, but a hidden window paints nothing, so the click stays due until the
  // window is shown and drawn again.
  RunAt(1000);
  EXPECT_TRUE(log_.empty());
  window_.SetVisible(true);
  RunAt(1001);
  EXPECT_EQ(log_, (std::vector<std::string>{"click"}));
  EXPECT_FALSE(window_.Visible);
}

TEST_F(ButtonTest, TheCaptionIsCentredByTheCellOfItsFontSize) {
  struct Case {
    uint8_t size;
    int32_t captionX, captionY;
  };
  // The cell is 8 by 15 for size 0 and 12 by 24 for size 2; size 7 has none of its own and keeps
  // the one set before it. For size 0 the caption lands at 10 + 28 / 2 = 24 and 10 + 5 / 2 = 12. A
  // cell taller than the button moves it up: 10 - 4 / 2 = 8.
  for (const Case& c : {Case{0, 10 + (60 - 4 * 8) / 2, 10 + (20 - 15) / 2},
                        Case{2, 10 + (60 - 4 * 12) / 2, 10 + (20 - 24) / 2},
                        Case{7, 10 + (60 - 4 * 12) / 2, 10 + (20 - 24) / 2}}) {
    auto& button = Make<Twb_Button>();
    const int32_t before = button.CaptionY;
    button.SetFontSize(2);
    button.SetFontSize(c.size);  // another size keeps the cell
    EXPECT_EQ(button.CaptionY, before) << "no re-centring";
    button.SetCaption("ABCD");
    EXPECT_EQ(button.CaptionX, c.captionX) << int(c.size);
    EXPECT_EQ(button.CaptionY, c.captionY) << int(c.size);
  }
  auto& button = Make<Twb_Button>();
  button.SetCaption("AB");
  button.SetLeft(-3);
  // The negative left is clamped to 0, and the caption is centred from there.
  EXPECT_EQ(button.CaptionX, 0 + (60 - 16) / 2);
  button.SetBounds(100, 50, 40, 30);
  EXPECT_EQ(button.CaptionX, 100 + (40 - 16) / 2);
  EXPECT_EQ(button.CaptionY, 50 + (30 - 15) / 2);
}

TEST_F(ButtonTest, ADragButtonFollowsTheMouseAndDrops) {
  auto& target = Make<Twb_Button>();  // no picture: never under the mouse
  auto& button = *new Twb_DragButton(&window_);
  button.SetBounds(10, 10, 20, 10);
  button.Id = 5;
  button.OnClick = [this](int32_t id) { log_.push_back("click " + std::to_string(id)); };
  button.OnDrop = [this, &button](Twb_GrBasic* source, Twb_GrBasic* onto) {
    log_.push_back(source == &button && onto == nullptr ? "dropped on nothing" : "dropped?");
  };
  button.MouseDown(0, 15, 15);
  // A release without any movement in between is a click, not a drop.
  button.MouseUp(0, 15, 15);
  button.MouseDown(0, 15, 15);
  button.MouseDrag(0, 200, 100);
  // The button centres itself on the mouse, wherever it was grabbed: 200 - 20 / 2 = 190 and 100 -
  // 10 / 2 = 95.
  EXPECT_EQ(button.Left, 190);
  EXPECT_EQ(button.Top, 95);
  button.MouseUp(0, 200, 100);
  EXPECT_FALSE(button.Dragging);
  EXPECT_EQ(log_, (std::vector<std::string>{"click 5", "dropped on nothing"}));
  EXPECT_EQ(target.State, 0);
}

class ImageLink : public KitPort {
 public:
  bool CursorCarries() const override { return carrying; }
  void SetCursorCarrying(bool c, bool icon) override {
    carrying = c;
    // Stays set once asked for, so the call that ends the carrying cannot erase it before the test
    // looks.
    showIcon = showIcon || icon;
  }
  bool carrying = false;
  bool showIcon = false;
};

TEST_F(ButtonTest, AnImageIsCarriedToTheWidgetUnderTheMouse) {
  ImageLink& link = LayerAnswer<KitPort>(std::make_unique<ImageLink>());
  auto& image = *new Twb_Image(&window_);
  image.SetBounds(10, 10, 36, 36);
  image.Visible = true;
  image.Id = 3;
  // Starts as a value that no drop here may deliver, so a null target later is known to come from
  // the callback.
  Twb_GrBasic* dropTarget = &image;
  image.OnDragStart = [this] { log_.push_back("start"); };
  image.OnDrop = [&](Twb_GrBasic* source, Twb_GrBasic* onto) {
    EXPECT_EQ(source, &image);
    dropTarget = onto;
  };
  image.OnDblClick = [this](int32_t id) { log_.push_back("double " + std::to_string(id)); };

  MoveMouse(20, 20);
  image.MouseDown(0, 20, 20);
  EXPECT_TRUE(link.carrying);
  EXPECT_TRUE(link.showIcon);  // the cursor draws the carried icon at the mouse
  EXPECT_EQ(Handler().RightDragSource, &image);
  Frame();
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), &window_);  // never the carried image itself
  image.MouseUp(0, 20, 20);
  EXPECT_EQ(dropTarget, &window_);
  EXPECT_FALSE(link.carrying);
  EXPECT_EQ(Handler().RightDragSource, nullptr);

  image.MouseDown(0, 20, 20);
  MoveMouse(700, 500);  // empty screen
  Frame();
  Frame();
  image.MouseUp(0, 700, 500);
  // The callback did run: the target changed from the window to null.
  EXPECT_EQ(dropTarget, nullptr);
  image.MouseUp(0, 700, 500);  // not dragging: nothing

  image.SetDragLocked(true);
  image.MouseDown(0, 20, 20);
  // A locked image takes the press without starting a drag, which is why the log holds only two
  // starts.
  EXPECT_FALSE(image.Dragging);
  MoveMouse(20, 20);
  Frame();
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), &image);  // hints and enter/leave still work
  image.DblClick();
  EXPECT_EQ(log_, (std::vector<std::string>{"start", "start", "double 3"}));
}

}  // namespace
