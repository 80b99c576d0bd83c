/*
 * Presses, hovers, paints and slides the column of six system buttons against recording fakes,
 * then checks which window shows, which notice is queued and which frame the button holds. The
 * fixture gives the fake one plain form per SysWindow kind, so a press counts as an opening when
 * that form turns visible; the inventory is checked through ItemForm itself. Tests advance
 * wb_NowTime by hand, which makes slide offsets and frame changes exact. Role state, scene number
 * and the shark race flag are set directly before a press to choose between opening and refusal.
 */
#include "windows/chat/sys_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/now_time.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/item_form.h"
#include "windows/tests/item_side_fakes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Answers the one board-game question a button press asks. The test flips `shown` to put a race on
// screen, and false leaves presses unaffected.
struct SharkRaceCommands final : public BoardGamesPort {
  bool SharkRaceShown() const override { return shown; }
  bool shown = false;
};

// The skills windows stand in for the subsystem that will open them: the test's window of the
// kind takes the focus.
struct SkillsWindows final : public SkillsPort {
  void OpenSkillsWindow(SysWindow which) override {
    // Recorded even without a MenuHandler, so a test can tell that the request came through this
    // port and in which order.
    opened.push_back(which);
    // `side` must be set before a press reaches this line. The kind is used directly as an index
    // into the fake's window array, so that slot needs a form as well.
    if (MenuHandler) MenuHandler->SetFocus(side->windows[size_t(which)]);
  }
  RecordingItemSide* side = nullptr;
  std::vector<SysWindow> opened;
};

class SysButtonTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // A fixed start time lets the tests reason in elapsed milliseconds: the slide test's limit of
    // 1400 is 400 ms after its toggle.
    wb_NowTime = 1000;
    kit_ = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort>(
        std::make_unique<RecordingKitLink>());
    // This fake and the kit fake above both answer the chat, items and shell ports, so the order
    // in which the two are layered matters.
    side_ = &LayerAnswer<RolePort, ShellPort, ChatPort, ItemsPort, ScenePort, MenPort>(
        std::make_unique<RecordingItemSide>());
    shark_ = &LayerAnswer<BoardGamesPort>(std::make_unique<SharkRaceCommands>());
    skills_ = &LayerAnswer<SkillsPort>(std::make_unique<SkillsWindows>());
    skills_->side = side_;
    wb_Role1.Create();
    Handler().AddForm(&ItemForm.Create());
    // One form for each SysWindow kind, at the index that the enum value gives. Each is registered
    // with the handler too, so it can be shown, hidden and focused like a real window.
    for (int32_t i = 0; i < 5; ++i) {
      windows_.push_back(std::make_unique<Twb_Form>());
      side_->windows[size_t(i)] = windows_.back().get();
      Handler().AddForm(windows_.back().get());
    }
    CreateSysButtons();
  }
  void TearDown() override {
    FreeSysButtons();
    // The forms are taken out of the handler while they are still alive; windows_ frees them
    // later, when the fixture is destroyed.
    for (auto& window : windows_) Handler().RemoveForm(window.get());
    wb_NowTime = 0;
    KitTest::TearDown();
  }
  Twb_SysButton& Button(int32_t n) { return *SysButton(n); }
  Twb_GrBasic& Window(SysWindow which) { return *side_->windows[size_t(which)]; }
  // Drops the colour of each recorded notice, so tests compare the texts and their order.
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : kit_->notices) texts.push_back(text);
    return texts;
  }

  RecordingKitLink* kit_ = nullptr;
  RecordingItemSide* side_ = nullptr;
  SharkRaceCommands* shark_ = nullptr;
  SkillsWindows* skills_ = nullptr;
  std::vector<std::unique_ptr<Twb_Form>> windows_;
};

TEST_F(SysButtonTest, TheColumnSlidesUpFasterAndFasterAndStopsAtItsEnd) {
  ToggleSysButtons();
  Twb_SysButton& button = Button(2);
  std::vector<int32_t> offsets;
  for (int frame = 1; frame <= 5; ++frame) {
    wb_NowTime += 20;
    button.Slide();
    offsets.push_back(button.SlideOffset);
  }
  // The steps between 20 ms frames are 1, 3, 4, 6 and 8 pixels, so the speed grows with the time
  // since the toggle. Negative offsets are upward.
  EXPECT_EQ(offsets, (std::vector<int32_t>{-1, -4, -8, -14, -22}));
  // 400 ms after the toggle the column has reached its end, and the extra frames must not carry it
  // past kSlidUpOffset.
  while (wb_NowTime < 1400) {
    wb_NowTime += 20;
    button.Slide();
  }
  EXPECT_EQ(button.SlideOffset, Twb_SysButton::kSlidUpOffset);
  // A second toggle runs back from where it is, the acceleration counted from the new toggle.
  button.ToggleSlide();
  wb_NowTime += 20;
  button.Slide();
  // The first frame back is a small step again. Had the old speed been kept, the button would have
  // jumped much further from the end.
  EXPECT_EQ(button.SlideOffset, -307);
  while (wb_NowTime < 2000) {
    wb_NowTime += 20;
    button.Slide();
  }
  EXPECT_EQ(button.SlideOffset, 0);
}

TEST_F(SysButtonTest, TheSixthButtonAndTheStoredStateSlideAllSix) {
  // Pressing the last button toggles the whole column, itself included. Its State stays 0, so it
  // shows no pressed frame.
  Button(5).MouseDown(0, 0, 0);
  for (int32_t i = 0; i < Twb_SysButton::kCount; ++i) EXPECT_TRUE(Button(i).SlidUp) << i;
  EXPECT_EQ(Button(5).State, 0);
  EXPECT_TRUE(SysButtonsSlidUp());
  // The settings hand the inverse of what they stored: the buttons end at the stored state.
  RestoreSysButtonSlide(true);
  EXPECT_FALSE(SysButtonsSlidUp());
  RestoreSysButtonSlide(false);
  EXPECT_TRUE(SysButtonsSlidUp());
}

TEST_F(SysButtonTest, AWindowButtonUnderTheMouseCyclesItsFramesEvery150Ms) {
  Twb_SysButton& button = Button(1);
  button.MouseEnter();
  button.Paint();
  EXPECT_EQ(button.State, 3);
  // Exactly 150 ms is not enough; the frame moves on when more than 150 ms have passed, hence the
  // extra millisecond below.
  wb_NowTime += 150;
  button.Paint();
  EXPECT_EQ(button.State, 3);
  wb_NowTime += 1;
  button.Paint();
  EXPECT_EQ(button.State, 4);
  // Five steps from frame 4 run through 5, 6, 7 and 8 and wrap to 3, so the hover cycle is the six
  // frames 3 to 8.
  for (int step = 0; step < 5; ++step) {
    wb_NowTime += 151;
    button.Paint();
  }
  EXPECT_EQ(button.State, 3);  // after frame 8
  button.MouseLeave();
  EXPECT_EQ(button.State, 0);
  // The sixth button shows its mouse-over frame and never animates.
  Button(5).MouseEnter();
  EXPECT_EQ(Button(5).State, 1);
  EXPECT_FALSE(Button(5).Hovered);
}

TEST_F(SysButtonTest, ThePressedFrameShowsForTwoPaints) {
  Twb_SysButton& button = Button(4);
  button.MouseDown(0, 0, 0);
  EXPECT_EQ(button.State, 2);
  // The press sets frame 2, the first paint leaves it there and the second moves to frame 1. The
  // count is in paints, so the clock need not advance.
  button.Paint();
  EXPECT_EQ(button.State, 2);
  button.Paint();
  EXPECT_EQ(button.State, 1);
}

// Each case sets one reason for refusal and leaves the rest neutral, so a failure points at a
// single check. Refusal means that the expected notice, or none, is queued and that no window
// becomes visible.
TEST_F(SysButtonTest, RefusedPresses) {
  struct Case {
    const char* name;
    int32_t button;
    uint16_t scene;
    uint8_t roleKind;
    bool quiz;
    const char* notice;  // nullptr: a silent refusal
    bool sharkRace = false;
  };
  const Case cases[] = {
      {"special scene", 2, 1741, 0, false, "特殊场景不能使用此指令"},
      {"merchant", 0, 0, 11, false, "商人,不能使用此指令"},
      {"merchant, second range", 0, 0, 145, false, "商人,不能使用此指令"},
      {"quiz", 1, 0, 0, true, "「智力大挑战活动尚未结束」"},
      {"silent scene", 3, 17050, 0, false, nullptr},
      {"shark race", 1, 0, 0, false, nullptr, true},
  };
  SceneCtrl.Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit_->notices.clear();
    SceneCtrl->mapNumber = c.scene;
    // A full reset keeps the role kind or quiz flag of the previous case from causing this case's
    // refusal.
    side_->states = {};
    side_->states.roleKind = c.roleKind;
    side_->states.quizFlag = c.quiz;
    shark_->shown = c.sharkRace;
    // All windows are hidden first, because the checks below read Visible and a window left open
    // would look like a successful press.
    for (auto& window : windows_) Handler().ShowForm(window.get(), false);
    Handler().ShowForm(ItemForm.get(), false);
    Button(c.button).MouseDown(0, 0, 0);
    EXPECT_EQ(Notices(),
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    for (auto& window : windows_) EXPECT_FALSE(window->Visible);
    EXPECT_FALSE(ItemForm->Visible);
    // Covers the windows opened through the skills port, where a request alone would already be
    // wrong.
    EXPECT_TRUE(skills_->opened.empty());
  }
  // The system menu is no window button: it opens in the special scenes.
  SceneCtrl->mapNumber = 1741;
  side_->states = {};
  shark_->shown = false;
  Button(4).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kSystemMenu).Visible);
}

// The buttons are pressed in a chain without closing anything by hand, so each step also proves
// that the previous window was hidden by the new one.
TEST_F(SysButtonTest, EachWindowButtonOpensItsWindowAndHidesTheOthers) {
  Button(3).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kCommandPanel).Visible);
  Button(0).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kMartialArts).Visible);
  EXPECT_FALSE(Window(SysWindow::kCommandPanel).Visible);
  Button(2).MouseDown(0, 0, 0);
  EXPECT_TRUE(ItemForm->Visible);
  EXPECT_FALSE(Window(SysWindow::kMartialArts).Visible);
  Button(1).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kSheet).Visible);
  EXPECT_FALSE(ItemForm->Visible);
  // Button 1 chooses its window by role kind: 138 gets the merchant sheet, while the default kind
  // just before it got the ordinary sheet.
  side_->states.roleKind = 138;
  Button(1).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kMerchantSheet).Visible);
  Button(4).MouseDown(0, 0, 0);
  EXPECT_TRUE(Window(SysWindow::kSystemMenu).Visible);
  EXPECT_FALSE(Window(SysWindow::kSheet).Visible);
  EXPECT_FALSE(Window(SysWindow::kMerchantSheet).Visible);
  // Three kinds go through the skills port. The command panel and the system menu became visible
  // without it, and so are missing from this list.
  EXPECT_EQ(skills_->opened, (std::vector<SysWindow>{SysWindow::kMartialArts, SysWindow::kSheet,
                                                     SysWindow::kMerchantSheet}));
}

// Each obstacle is tested alone, then removed. The last press must succeed, which shows that the
// earlier refusals came from the flag and the scene mode.
TEST_F(SysButtonTest, TheInventoryStaysShutWhileBlockedOrInSceneModeNine) {
  side_->states.blocking = true;
  Button(2).MouseDown(0, 0, 0);
  EXPECT_FALSE(ItemForm->Visible);
  side_->states.blocking = false;
  SceneCtrl.Create().sceneMode = 9;
  Button(2).MouseDown(0, 0, 0);
  EXPECT_FALSE(ItemForm->Visible);
  SceneCtrl->sceneMode = 0;
  Button(2).MouseDown(0, 0, 0);
  EXPECT_TRUE(ItemForm->Visible);
}

TEST_F(SysButtonTest, NotDrawnInBattleNorOnTheContestMaps) {
  Twb_SysButton& button = Button(0);
  ToggleSysButtons();
  // 100 ms after the toggle a slide would already have moved the button by 22 pixels, so an offset
  // of 0 proves that Draw returned before sliding.
  wb_NowTime += 100;
  kit_->battle = true;
  button.Draw(Handler());
  EXPECT_EQ(button.SlideOffset, 0);  // nor slid
  kit_->battle = false;
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->map = 17011;
  button.Draw(Handler());
  EXPECT_EQ(button.SlideOffset, 0);
  GetOwnMan()->map = 1;
  // The clock has not moved since the toggle was timed, so the same 100 ms now produce a negative
  // offset as soon as the map allows drawing.
  button.Draw(Handler());
  EXPECT_LT(button.SlideOffset, 0);
}

}  // namespace
