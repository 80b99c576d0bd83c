/*
 * Runs the game cursor over a temporary program folder with generated cursor files and a fake game
 * that records the calls it gets. The tests set a cursor kind, or let a tick choose one from what
 * is under the mouse, and then read back the kind, the selected slot and the first pixel of the
 * shown image. Each generated image has its own colour, so that pixel tells which file or
 * animation frame is showing. Target picks, carried things, timed commands and practice are driven
 * the same way, with MainLoopClock moved by hand.
 */
#include "ui/wb_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/cursor_writer.h"
#include "tests/support/port_layers.h"
#include "ui/kit_answers.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

// The cursor over a program folder holding the close-button cursor: three frames of 1/10 s,
// 1/10 s and 1/5 s.
class CursorTest : public KitDrawTest {
 protected:
  // The program path and both cursor files are in place before Cursor.Create, so they are found
  // however early the cursor reads them.
  void SetUp() override {
    KitDrawTest::SetUp();
    platform::SetProgramPathOverride(dir_ / "client");
    // Rates count sixtieths of a second: 6 is 100 ms and 12 is 200 ms, so one round of the
    // animation takes 400 ms.
    dir_.Write("cursor/cur41_01.ani",
               AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000001), CurFile(2, 2, 0, 0, 0xFF000002),
                                   CurFile(2, 2, 0, 0, 0xFF000003)},
                        .rates = {6, 6, 12}}));
    dir_.Write("cursor/cur04_02.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000004)}}));
    game_ = &LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort,
                         RolePort, SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
    Cursor.Create();
  }
  void TearDown() override {
    platform::SetProgramPathOverride("");
    KitDrawTest::TearDown();
  }
  // Dereferences the global holder, so it is valid only after SetUp has created the cursor.
  Twb_Cursor& C() { return *Cursor; }
  void Tick(uint32_t ms = 20) {
    // The clock moves first, so the tick already sees the new time.
    MainLoopClock += ms;
    C().Tick();
  }

  FakeGame* game_ = nullptr;
};

TEST_F(CursorTest, OverACloseButtonTheTickShowsTheCloseCursorAndAnimatesIt) {
  OpenPictures({{"cls001", 40, 20, 0xF800}});
  Twb_Form window;
  window.SetBounds(100, 100, 200, 100);
  auto* close = new Twb_CloseButton(&window);
  close->SetBounds(10, 10, 20, 20);
  // A button without a picture is never found under the mouse.
  close->Picture = FindKitPicture("cls001");
  Handler().AddForm(&window);
  window.SetVisible(true);
  // 5 pixels inside the button: 100 for the window, 10 for the button, 5 more.
  MoveMouse(115, 115);
  Frame();
  Tick();
  EXPECT_EQ(C().Kind, 9);
  EXPECT_EQ(C().Screen().Selected(), 9);
  ASSERT_NE(C().Screen().Shown(), nullptr);
  // Time runs from the tick that selected the cursor. The sums are 80, 100, 199, 200 and 400 ms:
  // the second frame starts at exactly 100, the third at 200, and 400 wraps round to the first.
  const std::vector<std::pair<uint32_t, uint32_t>> steps = {
      {80, 0xFF000001}, {20, 0xFF000002}, {99, 0xFF000002}, {1, 0xFF000003}, {200, 0xFF000001}};
  for (const auto& [ms, colour] : steps) {
    Tick(ms);
    EXPECT_EQ(C().Screen().Shown()->argb[0], colour) << MainLoopClock;
  }
  // Off the window nothing is under the mouse: back to the arrow.
  MoveMouse(5, 5);
  Frame();
  Tick();
  EXPECT_EQ(C().Kind, 0);
  EXPECT_EQ(C().Screen().Shown(), nullptr);
  // The window is a local, so the manager must drop it before the test returns.
  Handler().RemoveForm(&window);
}

TEST_F(CursorTest, KindChangesAreHeldWhileAnAnswerIsPendingAndHiddenInCommandKind2) {
  C().AnswerPending = true;
  C().SetCursorKind(9);
  // The change is refused outright, not stored for later: Kind itself stays 0.
  EXPECT_EQ(C().Kind, 0);
  C().AnswerPending = false;
  C().CommandKind = 2;
  C().SetCursorKind(9);
  EXPECT_EQ(C().Kind, 9);
  // Here Kind does change; only the selected slot is kept at 0.
  EXPECT_EQ(C().Screen().Selected(), 0);
  // A missing file leaves its slot empty: the arrow shows for it.
  C().CommandKind = 0;
  C().SetCursorKind(12);
  EXPECT_EQ(C().Screen().Selected(), 12);
  EXPECT_EQ(C().Screen().Shown(), nullptr);
}

TEST_F(CursorTest, ASecondThrowWithinASecondSendsNothingAndCanBeRearmed) {
  for (bool pending : {false, true}) {
    game_->selectionPending = pending;
    // The first round ends with a pick armed again, so the second has to clear it.
    C().TargetPick = false;
    C().SetCursorKind(57);
    C().PickTarget(0, 0, 10, 10);
    // Exactly 1000 ms after the first throw is still too soon; the second pick only puts the arrow
    // back.
    MainLoopClock += 1000;
    C().SetCursorKind(57);
    C().PickTarget(0, 0, 10, 10);
    EXPECT_EQ(C().Kind, 0);
    C().RepeatLast();
    // RepeatLast arms kind 57 again unless a selection is pending in the game.
    EXPECT_EQ(C().Kind, pending ? 0 : 57) << pending;
    EXPECT_EQ(C().TargetPick, !pending);
    // Long enough for the next round's first throw to be accepted, which makes one throw per round
    // and 2 in total.
    MainLoopClock += 5000;
  }
  const auto calls = game_->Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "throw"), 2);
}

TEST_F(CursorTest, PracticeShowsItsTextsByStep) {
  C().SetCursorKind(65);
  std::vector<std::string> shown;
  for (int step = 1; step <= 60; ++step) {
    // Just over 5 seconds, so each call counts as a step; the 4000 ms further down are too few and
    // leave Counter at 60.
    MainLoopClock += 5001;
    C().PracticeTick();
    for (const std::string& call : game_->Take()) {
      // The progress notice is left out, leaving the texts that come at every twelfth step, with a
      // different one at the 60th.
      if (call != "notice 修练中........") shown.push_back(std::to_string(step) + " " + call);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "12 notice 收敛心神，研读秘笈...", "24 notice 收敛心神，研读秘笈...",
                       "36 notice 收敛心神，研读秘笈...", "48 notice 收敛心神，研读秘笈...",
                       "60 notice 凝神静气，依法施为..."}));
  MainLoopClock += 4000;
  C().PracticeTick();
  EXPECT_EQ(C().Counter, 60);
}

TEST_F(CursorTest, TimedCommandRunsItsCallbackWhenItsTimeIsUp) {
  uint32_t elapsed = 0;
  C().BeginTimedCommand(3000, [&](uint32_t ms) { elapsed = ms; });
  EXPECT_EQ(C().Kind, 103);
  EXPECT_TRUE(C().CommandMode);
  // At exactly 3000 ms the command is still running; its time has to be exceeded.
  Tick(3000);
  EXPECT_EQ(elapsed, 0u);
  Tick(20);
  // The callback gets the time that really passed, 3020, not the 3000 asked for.
  EXPECT_EQ(elapsed, 3020u);
  EXPECT_FALSE(C().CommandMode);
  EXPECT_EQ(C().Kind, 0);
}

TEST_F(CursorTest, ADraggedItemPictureIsCarriedWithItsIconShown) {
  // The image reports its drag through the kit's port, so the answers that lead to the cursor have
  // to be installed first.
  InstallKitAnswers();
  Twb_Form window;
  auto* image = new Twb_Image(&window);
  image->Picture = 7;
  image->MouseDown(0, 0, 0);
  EXPECT_TRUE(C().Carrying);
  EXPECT_TRUE(C().ShowCarriedIcon);
  image->MouseUp(0, 0, 0);
  EXPECT_FALSE(C().Carrying);
}

TEST_F(CursorTest, CancelCarryDropsTheCarriedThingAndReleasesTheDraggedPicture) {
  FakeObject body{SceneObjectKind::kBody};
  C().Carrying = C().ShowCarriedIcon = true;
  C().CarriedObject = &body;
  C().SetCursorKind(22);
  Twb_Form window;
  auto* image = new Twb_Image(&window);
  image->MouseDown(0, 0, 0);  // starts the drag: the image is the right-drag source
  ASSERT_EQ(Handler().RightDragSource, image);
  // The thing is dropped where the mouse is at the time of the cancel, not where the drag began.
  MoveMouse(30, 40);
  C().CancelCarry();
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"drop at 30,40"});
  // The drag is undone on both sides: the manager forgets its source and the image stops dragging.
  EXPECT_EQ(Handler().RightDragSource, nullptr);
  EXPECT_FALSE(image->Dragging);
  EXPECT_FALSE(C().Carrying);
  EXPECT_EQ(C().CarriedObject, nullptr);
  EXPECT_EQ(C().Kind, 0);
}

TEST_F(CursorTest, TheNpcUnderTheMouseShowsItsCursor) {
  FakeObject npc{SceneObjectKind::kNpc, 41003};
  MouseOver = &npc;
  Tick();
  EXPECT_EQ(C().Kind, 25);
  EXPECT_EQ(C().Screen().Shown()->argb[0], 0xFF000004u);
  FakeObject other{SceneObjectKind::kNpc, 40000};
  // Put back by hand, so what follows shows only that number 40000 brings up no cursor of its own.
  C().SetCursorKind(0);
  MouseOver = &other;
  Tick();
  EXPECT_EQ(C().Kind, 0);
  // MouseOver is global and points at a local object, so it is cleared before that object goes
  // away.
  MouseOver = nullptr;
}

TEST_F(CursorTest, EachWorkToolLoadsItsGroupsThreeCursors) {
  // The first of each group's cursors, told apart by their colour.
  const struct {
    const char* file;
    uint32_t colour;
  } kFirst[] = {{"cur45_01.ani", 0xFF000010}, {"cur42_02.ani", 0xFF000011},
                {"cur14_04.ani", 0xFF000012}, {"cur08_02.cur", 0xFF000013},
                {"cur01_02.cur", 0xFF000014}, {"cur12_01.cur", 0xFF000015}};
  for (const auto& [file, colour] : kFirst) {
    const std::string name = std::string("cursor/") + file;
    // The extension decides the format: a .cur file holds one image, an .ani file wraps its
    // frames.
    dir_.Write(name, name.ends_with(".cur") ? CurFile(2, 2, 0, 0, colour)
                                            : AniFile({.frames = {CurFile(2, 2, 0, 0, colour)}}));
  }
  // One file stands behind both slot 21 and slot 22 for the group of tool 16125.
  dir_.Write("cursor/cur44_01.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000020)}}));
  // Selects a slot and returns its first pixel, or 0 when the slot has no image.
  const auto slot = [&](int32_t n) {
    C().ApplyCursor(n);
    return C().Screen().Shown() ? C().Screen().Shown()->argb[0] : 0u;
  };
  const struct {
    uint16_t tool;
    uint32_t colour;
  } kCases[] = {{16121, 0xFF000010}, {59696, 0xFF000010}, {44211, 0xFF000010}, {45037, 0xFF000011},
                {45425, 0xFF000012}, {45421, 0xFF000013}, {45423, 0xFF000014}, {45428, 0xFF000015},
                {45003, 0xFF000015}, {44210, 0xFF000015}};
  for (const auto& [tool, colour] : kCases) {
    C().LoadToolCursors(tool);  // a tool of no group leaves the last group's cursors
    EXPECT_EQ(slot(20), colour) << tool;
  }
  // The table ended with another group in slot 20, so the first colour coming back proves a fresh
  // load.
  C().LoadToolCursors(16125);
  EXPECT_EQ(slot(20), 0xFF000010u);
  EXPECT_EQ(slot(21), 0xFF000020u);  // the second and third cursors of that group
  EXPECT_EQ(slot(22), 0xFF000020u);
  // Tools 37007 to 37011 load slot 44 alone.
  dir_.Write("cursor/cur46_01.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000030)}}));
  // The nearest numbers outside the range on either side must leave slot 44 empty.
  for (const uint16_t tool : {37006, 37012}) C().LoadToolCursors(tool);
  EXPECT_FALSE(C().Screen().Has(44));
  for (const uint16_t tool : {37007, 37011}) {
    // The file is rewritten with a colour for each tool, 0x37 for 37007 and 0x31 for 37011 in the
    // last byte, so a load that kept the earlier image would show.
    dir_.Write("cursor/cur46_01.ani",
               AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000030 + tool % 10)}}));
    C().LoadToolCursors(tool);
    EXPECT_EQ(slot(44), 0xFF000030u + tool % 10) << tool;
  }
  // Loading slot 44 has left the tool group's slots alone.
  EXPECT_EQ(slot(20), 0xFF000010u);
}

TEST_F(CursorTest, EachPracticeValueLoadsItsCursorIntoSlot15) {
  // The file numbers do not run with the values: 0 takes 29 but 1 takes 28, and 10 takes 39.
  const struct {
    int32_t value;
    const char* file;
  } kCases[] = {{0, "cur29_02.ani"},
                {1, "cur28_02.ani"},
                {2, "cur30_02.ani"},
                {9, "cur37_02.ani"},
                {10, "cur39_02.ani"}};
  C().SetEffectCursor(11);  // outside 0..10: nothing
  C().SetEffectCursor(-1);
  EXPECT_FALSE(C().Screen().Has(15));
  uint32_t colour = 0xFF000040;
  for (const auto& [value, file] : kCases) {
    // The colour is raised before use, so each value's file differs from the one loaded into slot
    // 15 just before it.
    dir_.Write(std::string("cursor/") + file, AniFile({.frames = {CurFile(2, 2, 0, 0, ++colour)}}));
    C().SetEffectCursor(value);
    C().ApplyCursor(15);
    ASSERT_TRUE(C().Screen().Shown()) << value;
    EXPECT_EQ(C().Screen().Shown()->argb[0], colour) << value;
  }
}

TEST_F(CursorTest, RightPressWhilePickingCancelsAndAsksForKind50) {
  // CancelPick puts its question in this shared dialog, so the dialog must exist and be known to
  // the manager first.
  Handler().AddForm(&OKCancelForm.Create());
  C().SetCursorKind(50);
  C().CancelPick();
  EXPECT_EQ(C().Kind, 0);
  EXPECT_EQ(Handler().Modal, OKCancelForm.get());
  OKCancelForm->OKButton->MouseDown(0, 0, 0);
  // The game hears of the invitation only when OK is pressed; cancelling the pick alone sends
  // nothing before the answer.
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"invite yes"});
  Handler().RemoveForm(OKCancelForm.get());
}

}  // namespace

namespace {

// The click's continuation decides whether its pick ends: one that keeps it leaves the pick
// armed with its cursor shape for the next click, one that does not ends both.
TEST_F(CursorTest, AContinuationThatKeepsThePickLeavesItArmed) {
  // Captured by reference, so flipping it later changes what the stored callback does on the third
  // click.
  bool keep = true;
  int calls = 0;
  C().SetCursorKind(6);
  C().BeginTargetPick([&](int32_t, TShiftState) {
    ++calls;
    // Holds for the current click only: the third click does not call it, and the pick ends.
    if (keep) C().KeepTargetPick();
  });
  for (int click = 0; click < 2; ++click) {
    C().TargetPick = false;  // as the mouse router clears it before the click is handed over
    C().PickTarget(0, 0, 10, 10);
    EXPECT_TRUE(C().TargetPick) << click;
    EXPECT_EQ(C().Kind, 6) << click;
  }
  keep = false;
  C().TargetPick = false;
  C().PickTarget(0, 0, 10, 10);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(C().TargetPick);
  EXPECT_EQ(C().Kind, 0);
  EXPECT_FALSE(C().PickKept);
}

// A continuation that ends its own pick, or starts the next one, runs to its end with what it
// captured: the stored callback it replaces is not the one running.
std::weak_ptr<int> gRunningPickCapture;
// Written from inside the running callback and read after PickTarget returns. The weak pointer
// beside it watches the captured value without keeping it alive.
bool gCaptureAliveAfterReplacing = false;

TEST_F(CursorTest, AContinuationMayReplaceItsOwnPickWhileItRuns) {
  for (const bool startsAnother : {false, true}) {
    auto captured = std::make_shared<int>(7);
    gRunningPickCapture = captured;
    gCaptureAliveAfterReplacing = false;
    // The shared pointer is captured by value, so the callback owns a share of it.
    C().BeginTargetPick([captured, startsAnother](int32_t, TShiftState) {
      if (startsAnother) {
        Cursor->BeginTargetPick([](int32_t, TShiftState) {});
      } else {
        Cursor->CancelCarry();
      }
      // Evaluated after the stored callback was replaced or dropped: an expired pointer here would
      // mean the running callback had lost its captures.
      gCaptureAliveAfterReplacing = !gRunningPickCapture.expired();
    });
    // Gives up the test's own share, leaving the callback as the only owner.
    captured.reset();
    C().PickTarget(0, 0, 10, 10);
    EXPECT_TRUE(gCaptureAliveAfterReplacing) << startsAnother;
    // With the call over, nothing may still hold the old callback, or its captures would pile up
    // from pick to pick.
    EXPECT_TRUE(gRunningPickCapture.expired()) << "freed once it has run";
  }
}

}  // namespace
