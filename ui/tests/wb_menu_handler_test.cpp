/*
 * Exercises the window manager behind Handler(): the show, hide and free queues that Tick carries
 * out, the modal, pop-up and drop-down slots, the focus, and what lies under the mouse. LogForm
 * and MenuLink append to the shared events list, so tests compare both which calls came and in
 * what order. ManagerTest registers windows A, B and C at x 0, 100 and 200, each with a Spot from
 * 10 to 30 inside it, so the mouse at (115, 15) is on B's spot. After MoveMouse, a Frame is needed
 * before the widget under the mouse is known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"

namespace {

std::vector<std::string> events;

// A window that writes what happens to it into `events`.
class LogForm : public Twb_Form {
 public:
  explicit LogForm(std::string name) : name_(std::move(name)) {}
  ~LogForm() override { events.push_back(name_ + " freed"); }
  void SetVisible(bool visible) override {
    events.push_back(name_ + (visible ? " shown" : " hidden"));
    Twb_Form::SetVisible(visible);
  }
  // Records the call without passing it on to Twb_Form, so a dismissed window is otherwise left as
  // it was.
  void DismissModal() override { events.push_back(name_ + " dismissed"); }

 private:
  std::string name_;
};

// A widget hit on its rectangle, counting its hints and its enter and leave events.
class Spot : public Twb_GrBasic {
 public:
  using Twb_GrBasic::Twb_GrBasic;
  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override {
    if (Visible && MouseInside(handler)) handler.ClaimMouseOver(this);
  }
  void ShowHint() override { ++hints; }
  int hints = 0;
};

// One object answers all three ports, so the manager's calls through them land in the same log as
// the window events.
class MenuLink : public ChatPort, public SkillsPort, public KitPort {
 public:
  void ApplyPracticeRule(const Twb_Form* window) override {
    events.push_back(std::string("practice rule ") + (window ? "window" : "none"));
  }
  bool CursorCarries() const override { return carrying; }
  void DrawNoteOverlay() override { events.push_back("overlay"); }
  bool carrying = false;
};

class ManagerTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The previous test's windows log their freeing after its TearDown, so leftovers are cleared
    // here; the second clear below drops the "shown" lines of this set-up.
    events.clear();
    for (int i = 0; i < 3; ++i) {
      auto& w = windows_[i];
      w = std::make_unique<LogForm>(std::string(1, char('A' + i)));
      w->SetBounds(100 * i, 0, 90, 90);
      spots_[i] = new Spot(w.get());
      spots_[i]->SetBounds(10, 10, 20, 20);
      Handler().AddForm(w.get());
      w->SetVisible(true);
    }
    events.clear();
  }
  void TearDown() override {
    // The fixture frees its windows only after TearDown, so the manager has to let go of their raw
    // pointers first. A window that a test has already removed is ignored.
    for (auto& w : windows_) Handler().RemoveForm(w.get());
    KitTest::TearDown();
  }
  // The last entry of Windows is the topmost one; at least one window must be registered.
  Twb_GrBasic* Top() { return Handler().Windows.Get(Handler().Windows.Count() - 1); }

  std::unique_ptr<LogForm> windows_[3];
  Spot* spots_[3] = {};
};

TEST_F(ManagerTest, AHideAndAShowInOneTickEndShown) {
  Handler().HideLater(windows_[0].get());
  Handler().ShowLater(windows_[0].get());
  EXPECT_TRUE(events.empty());  // nothing before the tick
  Handler().Tick();
  EXPECT_TRUE(windows_[0]->Visible);
  EXPECT_EQ(Top(), windows_[0].get());
  EXPECT_EQ(Handler().Focus, windows_[0].get());
  EXPECT_TRUE(Handler().HideQueue.empty());
  EXPECT_TRUE(Handler().ShowQueue.empty());
}

TEST_F(ManagerTest, FreeLaterAndHideLaterHideThenFree) {
  auto* transient = new LogForm("T");
  Handler().AddForm(transient);
  Handler().FreeLater(transient);
  Handler().FreeLater(transient);  // once is enough
  Handler().HideLater(transient);
  Handler().Tick();
  // The free was asked for first, yet the hide is logged first: Tick orders the work by queue, not
  // by request.
  EXPECT_EQ(events, (std::vector<std::string>{"T hidden", "T freed"}));
  EXPECT_EQ(Handler().WindowCount, 3);
  EXPECT_EQ(Handler().Windows.Count(), 3);
}

TEST_F(ManagerTest, WindowsStillQueuedAreFreedWithTheManager) {
  Handler().FreeLater(new LogForm("T"));
  MenuHandler.Free();
  // Only T is freed: A, B and C were registered, but they belong to the fixture's unique_ptrs, not
  // to the manager.
  EXPECT_EQ(events, (std::vector<std::string>{"T freed"}));
  // TearDown uses Handler() again, so a manager has to exist; the new one does not know A, B and C
  // and ignores their removal.
  MenuHandler.Create();
}

TEST_F(ManagerTest, AFreedWindowLeavesNoReferenceBehind) {
  auto* transient = new LogForm("T");
  auto* inner = new Spot(transient);
  Handler().AddForm(transient);
  Handler().SetModal(1, transient);
  Handler().SetPopup(transient);
  // The drag source is a child, not the window itself, so the manager must recognise widgets
  // inside the freed window too.
  Handler().RightDragSource = inner;
  Handler().FreeLater(transient);
  Handler().Tick();  // shown as the pop-up, then freed
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Handler().ModalFlags, 0);
  EXPECT_EQ(Handler().Popup, nullptr);
  EXPECT_EQ(Handler().RightDragSource, nullptr);
  EXPECT_EQ(Handler().Focus, nullptr);
}

// A window removed before the tick that would show it (a pop-up opened the frame its owner
// closes) is neither the pop-up nor queued any more: freeing it leaves nothing dangling.
TEST_F(ManagerTest, ARemovedWindowLeavesThePopUpAndTheQueues) {
  LogForm pop("P");
  Handler().AddForm(&pop);
  Handler().SetPopup(&pop);
  Handler().HideLater(&pop);
  Handler().RemoveForm(&pop);
  EXPECT_EQ(Handler().Popup, nullptr);
  EXPECT_TRUE(Handler().ShowQueue.empty());
  EXPECT_TRUE(Handler().HideQueue.empty());
  events.clear();
  Handler().Tick();
  EXPECT_TRUE(events.empty());
}

TEST_F(ManagerTest, HidingTheFocusedWindowClearsTheFocus) {
  Handler().SetFocus(spots_[1]);
  Handler().ShowForm(windows_[0].get(), false);
  EXPECT_EQ(Handler().Focus, spots_[1]);
  Handler().ShowForm(windows_[1].get(), false);
  EXPECT_EQ(Handler().Focus, nullptr);
  EXPECT_FALSE(spots_[1]->Focused);
}

TEST_F(ManagerTest, RemovingAWindowForgetsItsMouseOver) {
  MoveMouse(115, 15);  // on B's spot
  Frame();
  ASSERT_EQ(Handler().MouseOverWidget(), spots_[1]);
  Handler().RemoveForm(windows_[0].get());
  EXPECT_EQ(Handler().MouseOverWidget(), spots_[1]);
  EXPECT_EQ(Handler().WindowCount, 2);
  Handler().RemoveForm(windows_[1].get());
  EXPECT_EQ(Handler().MouseOverObject(), nullptr);
  Handler().RemoveForm(windows_[1].get());  // not registered: ignored
  EXPECT_EQ(Handler().WindowCount, 1);

  int sceneObject = 0;  // a character under the mouse is no widget of any window
  // MouseOver can hold the address of something that is no widget. MouseOverObject returns it
  // unchanged, while MouseOverWidget returns null, and removing a window must leave it in place.
  MouseOver = &sceneObject;
  Handler().RemoveForm(windows_[2].get());
  EXPECT_EQ(Handler().MouseOverObject(), &sceneObject);
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
}

TEST_F(ManagerTest, FocusOnAHiddenWindowShowsItOnTop) {
  windows_[0]->SetVisible(false);
  EXPECT_EQ(Handler().SetFocus(spots_[0]), nullptr);
  EXPECT_TRUE(windows_[0]->Visible);
  EXPECT_TRUE(spots_[0]->Focused);
  EXPECT_EQ(Top(), windows_[0].get());
  // SetFocus returns the widget that had the focus before, here A's spot, or null when there was
  // none.
  EXPECT_EQ(Handler().SetFocus(spots_[2]), spots_[0]);
  EXPECT_FALSE(spots_[0]->Focused);
  Spot loose(nullptr);  // in no window: still stored
  Handler().SetFocus(&loose);
  EXPECT_EQ(Handler().Focus, &loose);
  EXPECT_EQ(Top(), windows_[2].get());
  // loose is a local, so the manager must drop its pointer before the test returns.
  Handler().SetFocus(nullptr);
}

TEST_F(ManagerTest, APressFocusesTheWidgetUnderTheMouse) {
  windows_[0]->SetVisible(false);
  MoveMouse(15, 15);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);  // hidden windows are not hit
  windows_[0]->SetVisible(true);
  Frame();
  Handler().FocusMouseOver();
  EXPECT_EQ(Handler().Focus, spots_[0]);
  EXPECT_EQ(Top(), windows_[0].get());
  int sceneObject = 0;
  MouseOver = &sceneObject;
  Handler().FocusMouseOver();
  EXPECT_EQ(Handler().Focus, nullptr);
  EXPECT_FALSE(spots_[0]->Focused);
}

TEST_F(ManagerTest, ModalityReplacedOnASharedFlag) {
  LayerAnswer<ChatPort, SkillsPort, KitPort>(std::make_unique<MenuLink>());
  Handler().SetModal(1, windows_[0].get());
  Handler().SetModal(2, windows_[1].get());  // no shared bit: A is not dismissed
  // 3 & 2 is 2, so B is dismissed; 2 & 1 was 0, so A was replaced without a call.
  Handler().SetModal(3, windows_[2].get());
  EXPECT_EQ(events, (std::vector<std::string>{"practice rule window", "practice rule window",
                                              "B dismissed", "practice rule window"}));
  EXPECT_EQ(Handler().Modal, windows_[2].get());
  EXPECT_EQ(Handler().ModalFlags, 3);
  // Flags of 0 end the modality although B is passed and C is the modal window.
  Handler().SetModal(0, windows_[1].get());
  EXPECT_EQ(Handler().Modal, nullptr);
  Handler().SetModal(1, windows_[1].get());
  Handler().ShowForm(windows_[1].get(), false);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Handler().ModalFlags, 0);
}

TEST_F(ManagerTest, HintAfterTheMouseRestsOver400Ms) {
  auto link = std::make_unique<MenuLink>();
  MenuLink& kit = LayerAnswer<ChatPort, SkillsPort, KitPort>(std::move(link));
  spots_[1]->ShowHintFlag = true;
  MoveMouse(115, 15);
  // The rest must exceed 400 ms: 0 and 400 give no hint, 401 does, and the hint comes again on the
  // next frame.
  for (uint32_t rest : {0u, 400u}) {
    MainLoopClock = Handler().LastMoveTime + rest;
    Frame();
  }
  EXPECT_EQ(spots_[1]->hints, 0);
  MainLoopClock = Handler().LastMoveTime + 401;
  Frame();
  EXPECT_EQ(spots_[1]->hints, 1);
  MoveMouse(115, 15);  // the same place: still resting
  Frame();
  EXPECT_EQ(spots_[1]->hints, 2);

  // From here each frame has one reason not to hint: something carried, a pop-up open, the flag
  // off, and last a mouse move that restarts the rest time.
  kit.carrying = true;
  Frame();
  kit.carrying = false;
  Handler().Popup = windows_[0].get();
  Frame();
  Handler().Popup = nullptr;
  spots_[1]->ShowHintFlag = false;
  Frame();
  EXPECT_EQ(spots_[1]->hints, 2);
  MoveMouse(116, 15);
  spots_[1]->ShowHintFlag = true;
  Frame();
  EXPECT_EQ(spots_[1]->hints, 2);
  // One overlay per frame: two frames in the loop, two that hint and four that do not.
  EXPECT_EQ(std::count(events.begin(), events.end(), "overlay"), 8);
}

TEST_F(ManagerTest, PopupSlot) {
  windows_[0]->SetVisible(false);
  Handler().SetPopup(windows_[0].get());
  Handler().Tick();
  EXPECT_TRUE(windows_[0]->Visible);
  Handler().SetPopup(windows_[1].get());
  // Replacing the pop-up hides the old one at once; showing goes through the queue and needs a
  // Tick.
  EXPECT_FALSE(windows_[0]->Visible);
  Handler().Tick();
  EXPECT_TRUE(windows_[1]->Visible);
  Handler().SetPopup(nullptr);
  EXPECT_FALSE(windows_[1]->Visible);
  EXPECT_EQ(Handler().Popup, nullptr);
  EXPECT_TRUE(Handler().ShowQueue.empty());
}

TEST_F(ManagerTest, CancelledRequestsAreNotCarriedOut) {
  Handler().HideLater(windows_[0].get());
  Handler().ShowLater(spots_[1]);
  Handler().CancelHide(windows_[0].get());
  Handler().CancelShow(spots_[1]);
  Handler().Tick();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Handler().Focus, nullptr);
}

TEST_F(ManagerTest, EnterAndLeaveComeOneFrameLateAndNotDuringADrag) {
  for (int i = 0; i < 3; ++i) {
    spots_[i]->OnMouseEnter = [i] { events.push_back("enter " + std::to_string(i)); };
    spots_[i]->OnMouseLeave = [i] { events.push_back("leave " + std::to_string(i)); };
  }
  MoveMouse(15, 15);
  Frame();
  EXPECT_TRUE(events.empty());
  MoveMouse(115, 15);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"enter 0"}));
  Handler().ButtonState = kHeldOnWidget;
  MoveMouse(215, 15);
  Frame();
  Frame();
  // B's enter was due in the first of these frames. The held button drops it rather than delaying
  // it: it is still missing from the log after the release.
  EXPECT_EQ(events.size(), 1u);
  Handler().ButtonState = 0;
  spots_[2]->OnMouseLeave = [] { throw std::runtime_error("broken handler"); };
  MoveMouse(15, 15);
  Frame();
  Frame();  // C's leave fails and is swallowed, and A's enter is not reached
  EXPECT_EQ(events, (std::vector<std::string>{"enter 0"}));
  MoveMouse(115, 15);
  Frame();
  Frame();
  // Leave is reported before enter, and A gets its leave although its enter was skipped by the
  // failing handler.
  EXPECT_EQ(events, (std::vector<std::string>{"enter 0", "leave 0", "enter 1"}));
}

TEST_F(ManagerTest, ResetForgetsFocusMouseAndModality) {
  MoveMouse(15, 15);
  Frame();
  Handler().FocusMouseOver();
  Handler().SetModal(1, windows_[1].get());
  Handler().Reset();
  EXPECT_EQ(Handler().Focus, nullptr);
  EXPECT_FALSE(spots_[0]->Focused);
  EXPECT_EQ(Handler().MouseOverObject(), nullptr);
  EXPECT_EQ(Handler().PrevMouseOverObject(), nullptr);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Handler().ModalFlags, 0);
}

TEST_F(ManagerTest, TheMouseMovesOnlyWhenItsPlaceChanges) {
  MainLoopClock = 500;
  MoveMouse(3, 4);
  EXPECT_EQ(Handler().LastMoveTime, 500u);
  EXPECT_EQ(MouseX, 3);
  EXPECT_EQ(MouseY, 4);
  MainLoopClock = 900;
  MoveMouse(3, 4);
  // A move to the same place keeps the old time, so a resting mouse that is reported again does
  // not restart the hint delay.
  EXPECT_EQ(Handler().LastMoveTime, 500u);
  Handler().DragPicture = 12;
  Frame();
  EXPECT_EQ(Handler().DragPicture, 0);
}

TEST_F(KitTest, DropDownSlot) {
  TVorn_PopForm first, second;
  first.SetBounds(0, 0, 100, 200);
  first.CreateControls();
  first.PopupAt(0, 30);  // stays where it was
  EXPECT_EQ(first.Left, 0);
  EXPECT_EQ(first.Top, 0);
  Handler().AddForm(&first);
  Handler().Tick();
  EXPECT_TRUE(first.Visible);
  EXPECT_TRUE(first.Thumb->Visible);
  second.PopupAt(40, 30);
  EXPECT_EQ(second.Left, 40);
  EXPECT_EQ(second.Top, 30);
  // Opening the second drop-down hides the first without a Tick.
  EXPECT_FALSE(first.Visible);
  EXPECT_EQ(Handler().DropDown, &second);
  // Both forms are locals, so the manager must be rid of them before they are destroyed.
  Handler().RemoveForm(&first);
  Handler().SetDropDown(nullptr);
  Handler().Tick();
}

}  // namespace
