/*
 * Drives mouse input through MenuInputSink and checks who gets it: a widget, a pop-up, a modal
 * window, the battle, a scene object or the bare ground. Widgets write into log_, which TakeLog
 * reads and empties, and the fake game records its own calls for game_->Take, so a list left
 * untaken spills into the next check. Press moves the mouse and draws a frame before the button
 * goes down, because routing depends on what was found under the mouse. The fixture's view starts
 * at 1000, 2000, so screen point 400, 300 is map point 1400, 2300.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/codepage.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/picture_label.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/war_port.h"
#include "ui/tests/routing_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

using Calls = std::vector<std::string>;

// Button numbers in the form the sink's MouseDown and MouseUp take them.
constexpr int32_t kLeft = 0, kRight = 1, kMiddle = 2;

TEST_F(RoutingTest, GroundClicksWaitAQuarterSecondAfterEnteringAScene) {
  Handler().LastSceneEntryTime = MainLoopClock;
  MainLoopClock += 250;
  Press(kLeft, 400, 301);
  Release(kLeft, 400, 301);
  EXPECT_EQ(game_->Take(), Calls{});
  // The wait has to be exceeded, not just reached: a press exactly 250 after the entry did
  // nothing, one at 251 walks.
  MainLoopClock += 1;
  Press(kLeft, 400, 301);
  Release(kLeft, 400, 301);
  // 1400 + 2301 is odd: the target moves one pixel right.
  EXPECT_EQ(game_->Take(), Calls{"walk 0 to 1401,2301"});
  // 1400 + 2300 is even, so this target is left as it is.
  Press(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), Calls{"walk 0 to 1400,2300"});
}

// The first number of a walk call depends on the mode: 0 on foot or 1 aboard a ship in mode 0, 2
// in mode 1, 3 in modes 6 and 8. Modes 7 and 12 do not walk at all; their press goes to the
// headquarters editor or the sea zone.
TEST_F(RoutingTest, GroundWalkFollowsTheSceneMode) {
  struct Case {
    int32_t mode;
    bool aboard;
    std::string call;
  };
  const std::vector<Case> cases = {
      {0, false, "walk 0 to 1400,2300"}, {0, true, "walk 1 to 1400,2300"},
      {1, false, "walk 2 to 1400,2300"}, {6, false, "walk 3 to 1400,2300"},
      {8, false, "walk 3 to 1400,2300"}, {7, false, "hq editor press"},
      {12, false, "sea zone press"},
  };
  // Gets the clock past the quarter second in which ground clicks are refused; without this step a
  // missing walk could come from the wait.
  MainLoopClock += 1000;
  for (const Case& c : cases) {
    game_->scene.mode = c.mode;
    game_->role.aboardShip = c.aboard;
    Press(kLeft, 400, 300);
    Release(kLeft, 400, 300);
    const Calls calls = game_->Take();
    // Looks for the call anywhere in the list, so a mode may record further calls for the same
    // click without failing the case.
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end()) << c.mode;
  }
}

TEST_F(RoutingTest, GroundWalkIsRefusedWhileTheRoleCannotMove) {
  MainLoopClock += 1000;
  struct Case {
    KitRole role;
    Calls calls;
  };
  // Each role has a single obstacle, so each notice can be traced to one field. A busy role is
  // refused as well, but silently.
  KitRole paralysed, sealed, coma, waiting, busy;
  paralysed.paralysis = 1;
  sealed.sealedPoints = 1;
  coma.coma = 1;
  waiting.waitsForAnswer = true;
  busy.busy = 1;
  const std::vector<Case> cases = {
      {paralysed, {"notice 麻痹中......"}},
      {sealed, {"notice 封穴中......"}},
      {coma, {"notice 昏迷中......"}},
      {waiting, {"notice 稍待对方回应"}},
      {busy, {}},
  };
  for (const Case& c : cases) {
    // Replaces the whole role, so the obstacle of the previous case does not linger and answer in
    // place of this one.
    game_->role = c.role;
    Press(kLeft, 400, 300);
    Release(kLeft, 400, 300);
    EXPECT_EQ(game_->Take(), c.calls);
  }
  // With the role cleared, only the stage's walk lock is left to stop the press, and it does so
  // without a notice.
  game_->role = {};
  game_->stage.walkLock = true;
  Press(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), Calls{});
}

TEST_F(RoutingTest, ARightPressDuringALeftHoldIsIgnoredWithItsRelease) {
  Press(kLeft, 120, 120);
  // Calls the sink directly because Press would first move the mouse, and a move during a left
  // hold is logged by the focused widget as a drag.
  input_.MouseDown(kRight, 0, 120, 120);
  Release(kRight, 120, 120);
  Release(kLeft, 120, 120);
  EXPECT_EQ(TakeLog(), (Calls{"widget press", "widget release"}));
  // And the other way round.
  Press(kRight, 120, 120);
  input_.MouseDown(kLeft, 0, 120, 120);
  Release(kLeft, 120, 120);
  Release(kRight, 120, 120);
  EXPECT_EQ(TakeLog(), (Calls{"widget right press", "widget right release"}));
  // The ignored button must leave no trace in the state either, or the next press would look like
  // a second button going down during a hold.
  EXPECT_EQ(Handler().ButtonState, 0);
}

TEST_F(RoutingTest, AHeldPressDragsTheFocusAndEnterLeaveWait) {
  Press(kLeft, 120, 120);
  EXPECT_EQ(Handler().Focus, widget_);
  // The point lies outside the window, yet the drag and the release still go to the widget, since
  // a held press sends them to the focus and not to what is under the mouse.
  input_.MouseMove(0, 400, 300);
  Release(kLeft, 400, 300);
  // Logs nothing: the focus may stay set after a release, but without a held button a move is no
  // drag.
  input_.MouseMove(0, 401, 300);
  EXPECT_EQ(TakeLog(), (Calls{"widget press", "widget drag 400,300", "widget release"}));
}

TEST_F(RoutingTest, WhileAWindowIsModalOnlyItGetsPresses) {
  Twb_Form modal;
  modal.SetBounds(500, 100, 100, 100);
  auto* inside = new LogWidget(&modal, "inside", log_);
  inside->SetBounds(0, 0, 50, 50);
  Handler().AddForm(&modal);
  modal.SetVisible(true);
  // From here on three presses are tried outside the modal window, on a widget, on the ground and
  // on an NPC, and only the fourth, at 510, 110 inside it, may show up in a log.
  Handler().SetModal(1, &modal);
  FakeObject npc{SceneObjectKind::kNpc, 1};
  MainLoopClock += 1000;
  Press(kLeft, 120, 120);
  Release(kLeft, 120, 120);
  Press(kLeft, 400, 300);  // the ground
  Release(kLeft, 400, 300);
  Over(450, 300);
  // Set by hand after the frame, standing for a scene object under the mouse. The button events
  // then go straight to the sink, because Press would draw another frame and work out afresh what
  // the mouse is over.
  MouseOver = &npc;
  input_.MouseDown(kLeft, 0, 450, 300);
  input_.MouseUp(kLeft, 0, 450, 300);
  Press(kLeft, 510, 110);
  Release(kLeft, 510, 110);
  EXPECT_EQ(TakeLog(), (Calls{"inside press", "inside release"}));
  EXPECT_EQ(game_->Take(), Calls{});
  // The window lives on this test's stack, so the window manager has to let go of it before the
  // test returns.
  Handler().RemoveForm(&modal);
}

// The battle talk panel sets the modal flags without a modal window; while it is open a press
// stops after the battle widgets, and the ground is walked on again once it is closed.
TEST_F(RoutingTest, WhileTheBattleTalkPanelIsOpenPressesStopAtTheBattleWidgets) {
  struct TalkPanel : BattleStagePort {
    bool BattleMenuActive() const override { return open; }
    bool open = true;
  };
  // The layer takes ownership of the panel; the reference is kept so that the test can close the
  // panel while its answer stays installed.
  auto& panel = LayerAnswer<BattleStagePort>(std::make_unique<TalkPanel>());
  Handler().ModalFlags = 1;
  MainLoopClock += 1000;
  Press(kLeft, 400, 300);
  Release(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), Calls{});
  // Both halves of the state change together: the port stops reporting the panel and the modal
  // flags are cleared. The same press that was stopped before then walks.
  panel.open = false;
  Handler().ModalFlags = 0;
  Press(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), Calls{"walk 0 to 1400,2300"});
}

// In battle the bare screen gets presses and moves, and every release over it, also when the
// focus (a widget pressed earlier) hears of the release: a right drag on the field ends there.
TEST_F(RoutingTest, InBattleEveryReleaseOverTheBareScreenReachesTheBattle) {
  game_->battle = true;
  game_->scene.mode = 2;
  MainLoopClock += 1000;
  Press(kLeft, 120, 120);
  Release(kLeft, 120, 120);
  // The focus outlasts the release. The right drag below relies on this, as the widget hears of a
  // release whose press it never got.
  ASSERT_EQ(Handler().Focus, widget_);
  EXPECT_EQ(game_->Take(), Calls{"battle move"}) << "a release over a widget stays the widget's";
  // Drops the widget's own press and release, so that the later check sees only what the right
  // drag sends it.
  TakeLog();
  Press(kRight, 400, 300);
  // Moves to a point below the window, which ends at y 200, so the release still falls on the bare
  // screen. The first battle move in the expected list comes from Press, the second from this
  // line.
  input_.MouseMove(0, 200, 300);
  Release(kRight, 200, 300);
  EXPECT_EQ(game_->Take(),
            (Calls{"battle move", "battle press", "battle move", "battle release"}));
  EXPECT_EQ(TakeLog(), Calls{"widget right release"});
  Press(kLeft, 400, 300);
  Release(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), (Calls{"battle move", "battle press", "battle release"}));
}

TEST_F(RoutingTest, SceneObjectsGetTheirClicks) {
  MainLoopClock += 1000;
  struct Case {
    FakeObject object;
    uint16_t coma;
    bool locked;
    std::string call;
  };
  // How deep a coma blocks a click depends on the object: 31 already bars picking up an item but
  // still lets an NPC be selected, while 71 bars the NPC too. With interaction locked the NPC is
  // passed over and the click walks on the ground behind it.
  const std::vector<Case> cases = {
      {{SceneObjectKind::kGroundItem}, 0, false, "pick up"},
      {{SceneObjectKind::kGroundItem}, 31, false, "notice 昏迷中......"},
      {{SceneObjectKind::kNpc, 7}, 31, false, "select npc"},
      {{SceneObjectKind::kNpc, 7}, 71, false, "notice 昏迷中......"},
      {{SceneObjectKind::kNpc, 7}, 0, true, "walk 0 to 1400,2300"},
      {{SceneObjectKind::kMan}, 0, false, "man clicked"},
      {{SceneObjectKind::kShip}, 0, false, "click object"},
  };
  for (const Case& c : cases) {
    // MouseOver needs an object that stays alive through both button events, and the cases are
    // const, so each round works on its own copy.
    FakeObject object = c.object;
    game_->role.coma = c.coma;
    game_->scene.interactionLocked = c.locked;
    Over(400, 300);
    MouseOver = &object;
    input_.MouseDown(kLeft, 0, 400, 300);
    input_.MouseUp(kLeft, 0, 400, 300);
    EXPECT_EQ(game_->Take(), Calls{c.call}) << c.call;
  }
}

// On the championship's maps, while the connection works on the game server, an NPC's click is
// the championship's: on map 15049 it asks the server for its page, on map 15044 it is the war
// windows'.
TEST_F(RoutingTest, OnTheChampionshipsMapsAnNpcsClickIsTheChampionships) {
  // One object answers for both ports: as NetPort it reports the game server's connection in use,
  // as WarPort it collects the clicks handed to the war windows.
  struct Championship : NetPort, WarPort {
    bool UsesSecondarySocket() const override { return true; }
    void ChampionNpcClick(int32_t npc) override { clicked.push_back(npc); }
    std::vector<int32_t> clicked;
  };
  auto& championship = LayerAnswer<NetPort, WarPort>(std::make_unique<Championship>());
  MainLoopClock += 1000;
  FakeObject npc{SceneObjectKind::kNpc, 7};
  // The clicked column is a running total, not a count for the case: map 15044 raises it to 1, and
  // on map 9001 it stays 1 because that click only selects the NPC.
  const struct {
    uint16_t map;
    std::string call;
    size_t clicked;
  } cases[] = {{15049, "send 49 97", 0}, {15044, "", 1}, {9001, "select npc", 1}};
  for (const auto& c : cases) {
    game_->scene.map = c.map;
    Over(400, 300);
    MouseOver = &npc;
    input_.MouseDown(kLeft, 0, 400, 300);
    input_.MouseUp(kLeft, 0, 400, 300);
    EXPECT_EQ(game_->Take(), c.call.empty() ? Calls{} : Calls{c.call}) << c.map;
    EXPECT_EQ(championship.clicked.size(), c.clicked) << c.map;
  }
}

TEST_F(RoutingTest, PopupKeepsPressesOnItsChildrenAndClosesOnOthers) {
  Twb_PopForm popup;
  popup.SetBounds(400, 100, 100, 100);
  auto* item = new LogWidget(&popup, "item", log_);
  item->SetBounds(0, 0, 50, 20);
  Handler().AddForm(&popup);
  Twb_PopForm::PopupAt(popup, 0, 0);
  Handler().Tick();
  Press(kLeft, 410, 110);
  Release(kLeft, 410, 110);
  // A press on a child leaves the pop-up both current and visible; the two are checked apart
  // because closing has to undo both.
  EXPECT_EQ(Handler().Popup, &popup);
  EXPECT_TRUE(popup.Visible);
  Press(kLeft, 120, 120);
  Release(kLeft, 120, 120);
  EXPECT_EQ(Handler().Popup, nullptr);
  EXPECT_FALSE(popup.Visible);
  // The item gets its press but no release. The press that closes the pop-up is not used up by
  // that: it goes on to the widget, which logs press and release.
  EXPECT_EQ(TakeLog(), (Calls{"item press", "widget press", "widget release"}));
  Handler().RemoveForm(&popup);
}

// A selection pop-up stays open for presses on any button or picture label, which take the left
// press wherever they are; a press on the pop-up reaches it and closes it.
TEST_F(RoutingTest, ASelectionPopupStaysOpenForButtonsAndPictureLabels) {
  // Reports kSelectForm as its routing kind, which is what sets it apart from the plain pop-up
  // above, and logs the presses that reach the form itself.
  struct SelectForm : Twb_PopForm {
    explicit SelectForm(std::vector<std::string>& log) : log_(log) {}
    PopupKind RoutingKind() const override { return PopupKind::kSelectForm; }
    void MouseDown(TShiftState, int32_t, int32_t) override { log_.push_back("select press"); }
    std::vector<std::string>& log_;
  };
  SelectForm popup(log_);
  popup.SetBounds(400, 100, 100, 100);
  Handler().AddForm(&popup);
  auto* label = new TB_Image(window_.get());
  label->OnPress = [this](int32_t) { log_.push_back("label press"); };
  auto* button = new Twb_Button(window_.get());
  button->OnClick = [this] { log_.push_back("button click"); };
  // Opens the pop-up anew, since an earlier press may have closed it, then claims the mouse for
  // the given widget after the frame is drawn. That way one point, 450, 150 inside the pop-up,
  // serves for widgets lying elsewhere or without bounds. The result tells whether the pop-up is
  // still the current one.
  const auto pressOn = [&](Twb_GrBasic* over) {
    Twb_PopForm::PopupAt(popup, 0, 0);
    Handler().Tick();
    Over(450, 150);
    Handler().ClaimMouseOver(over);
    input_.MouseDown(kLeft, 0, 450, 150);
    input_.MouseUp(kLeft, 0, 450, 150);
    return Handler().Popup == &popup;
  };
  // Routing goes on after the pop-up's step, so a widget may be reached again later on.
  const auto reached = [this](const std::string& what) {
    // Taking the log empties it, so each check covers only the presses made since the one before.
    const Calls log = TakeLog();
    return std::find(log.begin(), log.end(), what) != log.end();
  };
  EXPECT_TRUE(pressOn(label));
  EXPECT_TRUE(reached("label press"));
  EXPECT_TRUE(pressOn(button));
  EXPECT_TRUE(reached("button click"));
  // The press on the pop-up itself is delivered and closes it; the press on an ordinary widget
  // afterwards closes it without the pop-up hearing of it.
  EXPECT_FALSE(pressOn(&popup));
  EXPECT_TRUE(reached("select press"));
  EXPECT_FALSE(pressOn(widget_));
  EXPECT_FALSE(reached("select press"));
}

// A selection pop-up keeps itself open under presses on its pictures as on its buttons.
class SelectPopup : public Twb_PopForm {
 public:
  PopupKind RoutingKind() const override { return PopupKind::kSelectForm; }
};

// A picture hit on its whole rectangle, so the test needs no picture archive. It logs left presses
// only, which is why the expected lists below hold no release and nothing for a right press.
class LoggingPicture : public TB_Image {
 public:
  LoggingPicture(Twb_GrBasic* parent, std::string name, std::vector<std::string>& log)
      : TB_Image(parent), name_(std::move(name)), log_(log) {}
  void Draw(Twb_MenuHandler& handler) override {
    if (Visible && MouseInside(handler)) handler.ClaimMouseOver(this);
  }
  void MouseDown(TShiftState, int32_t, int32_t) override { log_.push_back(name_ + " press"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST_F(RoutingTest, SelectionPopupStaysOpenUnderPressesOnItsPictures) {
  SelectPopup popup;
  popup.SetBounds(400, 100, 100, 100);
  auto* picture = new LoggingPicture(&popup, "picture", log_);
  picture->SetBounds(0, 0, 50, 20);
  // A picture of another window, at (220, 150) on the screen.
  auto* outside = new LoggingPicture(window_.get(), "outside", log_);
  outside->SetBounds(120, 50, 50, 20);
  // Draw claims the mouse only for a visible widget, and this window was already shown in SetUp
  // before the picture was added, so the flag is set here.
  outside->Visible = true;
  auto* plain = new LogWidget(&popup, "plain", log_);
  plain->SetBounds(0, 50, 50, 20);
  Handler().AddForm(&popup);
  Twb_PopForm::PopupAt(popup, 0, 0);
  Handler().Tick();
  // Point 410, 110 lies on the pop-up's picture, 410, 160 on its plain widget and 230, 160 on the
  // other window's picture. The plain widget closes the pop-up although it is the pop-up's own
  // child, while the foreign picture keeps it open: the sort of widget decides, not its owner.
  struct Case {
    int32_t button, x, y;
    bool staysOpen;
    Calls log;
  };
  // The pop-up hands a left press to the picture, and the routing goes on to press the widget
  // under the mouse as well.
  const Case cases[] = {
      {kLeft, 410, 110, true, {"picture press", "picture press"}},
      {kRight, 410, 110, true, {}},
      {kLeft, 230, 160, true, {"outside press", "outside press"}},
      {kLeft, 410, 160, false, {"plain press", "plain release"}},
  };
  for (const Case& c : cases) {
    // Opened again for each case, so no row depends on whether the one before closed it.
    Twb_PopForm::PopupAt(popup, 0, 0);
    Handler().Tick();
    Press(c.button, c.x, c.y);
    Release(c.button, c.x, c.y);
    EXPECT_EQ(Handler().Popup == &popup, c.staysOpen) << c.x << "," << c.y;
    EXPECT_EQ(popup.Visible, c.staysOpen) << c.x << "," << c.y;
    EXPECT_EQ(TakeLog(), c.log) << c.x << "," << c.y;
  }
  Handler().RemoveForm(&popup);
}

TEST_F(RoutingTest, RightPressOnTheChatLinePastesTheClipboard) {
  platform::SetSystemLocaleOverride(true);
  platform::SetClipboardText("hi\xB9\xFA");
  Press(kRight, 20, 515);
  Release(kRight, 20, 515);
  // The two bytes above 0x7F have to arrive in RawText unchanged, as the same two bytes.
  EXPECT_EQ(chat_->RawText, "hi\xB9\xFA");
  // Clipboard and locale override are not part of the fixture, so they are put back here for later
  // tests. The check above is an EXPECT, so these lines run even when it fails.
  platform::SetClipboardText("");
  platform::SetSystemLocaleOverride(std::nullopt);
}

TEST_F(RoutingTest, RightPressOnEmptyGroundRearmsTheLastCommand) {
  Cursor->LastKind = 57;
  Press(kRight, 400, 300);
  EXPECT_EQ(Cursor->Kind, 57);
  EXPECT_TRUE(Cursor->TargetPick);
  Release(kRight, 400, 300);
  // The next left press picks the target.
  Press(kLeft, 400, 300);
  EXPECT_EQ(game_->Take(), Calls{"throw"});
  // A target pick is good for one press: the right press armed it, and the throw uses it up.
  EXPECT_FALSE(Cursor->TargetPick);
}

TEST_F(RoutingTest, StagesAndHostedGamesTakeTheirPresses) {
  game_->stage.stage = 0;
  Press(kLeft, 120, 120);
  // The press was over the widget, but at stage 0 it goes to the stage instead.
  EXPECT_EQ(game_->Take(), Calls{"leave stage"});
  game_->stage.stage = 3;
  game_->scene.mode = 3;
  Press(kLeft, 120, 120);
  Release(kLeft, 120, 120);
  EXPECT_EQ(game_->Take(), (Calls{"mini-game move", "mini-game press", "mini-game release"}));
  game_->scene.mode = 0;
  // During a server switch a press is swallowed, and without a stage so is a double click; neither
  // reaches the game.
  game_->stage.serverSwitch = true;
  Press(kLeft, 120, 120);
  game_->stage.exists = false;
  input_.DblClick();
  EXPECT_EQ(game_->Take(), Calls{});
  // The log was not taken earlier in this test, so being empty here covers the presses of all the
  // states above, each made right over the widget.
  EXPECT_EQ(TakeLog(), Calls{});
}

TEST_F(RoutingTest, MiddlePressesReachNothing) {
  // A left or right press at this point would be logged by the widget, so the empty log shows that
  // the middle button is dropped.
  Press(kMiddle, 120, 120);
  Release(kMiddle, 120, 120);
  EXPECT_EQ(TakeLog(), Calls{});
}

TEST_F(RoutingTest, CommandModePressOnTheAnsweredBoxCancelsIt) {
  Handler().AddForm(&OKCancelForm.Create());
  // The callback writes into this string by reference, so it has to be declared before the
  // question is asked and live until the answer comes.
  std::string answer;
  OKCancelForm->Ask(
      4, "Sure?", [&](bool ok, int32_t n) { answer = (ok ? "yes " : "no ") + std::to_string(n); });
  Handler().Tick();
  Cursor->SetCommandMode(true);
  Cursor->AnswerPending = true;
  // The press counts as a refusal: the callback gets false together with the 4 that was given to
  // Ask, which makes the text "no 4".
  Press(kLeft, 400, 300);
  EXPECT_EQ(answer, "no 4");
  Handler().RemoveForm(OKCancelForm.get());
}

}  // namespace
