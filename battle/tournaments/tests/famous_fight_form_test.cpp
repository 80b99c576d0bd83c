// The famous-family battle window: the openers' fills, the buttons by role, the requests of
// joining, the scene, the start and leaving, the countdown and the camp-name blink.
#include "battle/tournaments/famous_fight_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/tournaments/tests/famous_fight_fixture.h"
#include "battle/war/war_answers.h"
#include "ui/kit_clock.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"

namespace {

// Opens the battle window as leader or joiner, presses its buttons or calls its methods, and
// compares the queued requests, the notices and the window's own fields with what the role allows.
// Leader() and Joiner() paint once after opening, because Paint() brings the camp, the marker and
// the countdown up to date. Taking the requests empties the queue, so each check sees only what
// was queued since the last one. An opener refuses while a window exists, so tests that open
// several close each one and tick the manager in between.
constexpr uint8_t kFamousTestField = 4;

class FamousFightFormTest : public FamousFightTest {
 protected:
  // Uses EXPECT rather than ASSERT because gtest's fatal checks need a function returning void,
  // and this one returns the window. It must not be called while a battle window is still open,
  // since the opener then returns false.
  Ttal_FamousFight& Leader() {
    EXPECT_TRUE(OpenFamousFightAsLeader(kFamousTestField, 120));
    FamousFight->Paint();
    return *FamousFight;
  }
  // Without members the window starts with LeaderId 0 and Camp 0, the state in which no camp is
  // chosen yet.
  Ttal_FamousFight& Joiner(const std::vector<FamousFightMember>& members = {}) {
    EXPECT_TRUE(OpenFamousFightAsJoiner(kFamousTestField, 120, members));
    FamousFight->Paint();
    return *FamousFight;
  }
  // Checks the size as well as Visible, as the counterpart of Hidden(), which expects an unused
  // button to have lost both.
  static bool Shown(const Twb_Button* b) { return b->Visible && b->Width > 0 && b->Height > 0; }
  // A button the role does not use is hidden and shrunk to nothing.
  static bool Hidden(const Twb_Button* b) { return !b->Visible && b->Width == 0 && b->Height == 0; }
};

TEST_F(FamousFightFormTest, TheLeadersWindowIsInCampOneWithoutCampButtons) {
  Ttal_FamousFight& w = Leader();
  EXPECT_EQ(w.LeaderId, kFamousOwnId);
  EXPECT_EQ(w.Battlefield, kFamousTestField);
  EXPECT_EQ(w.SecondsLeft, 120);
  EXPECT_EQ(w.Scene, 1);
  EXPECT_EQ(w.Camp, 1);
  EXPECT_EQ(MenuHandler->Modal, &w);
  EXPECT_TRUE(MenuHandler->IsRegistered(&w));
  EXPECT_TRUE(Hidden(w.JoinButton));
  for (const Twb_Button* b : w.CampButtons) EXPECT_TRUE(Hidden(b));
  EXPECT_TRUE(Shown(w.StartButton));
  for (const Twb_Button* b : w.SceneButtons) EXPECT_TRUE(Shown(b));
  EXPECT_TRUE(Shown(w.CampMarker));
  // The marker's top is 107 * camp + 29, so camp 1 gives 136.
  EXPECT_EQ(w.CampMarker->Top, 107 + 29);
  // The leader's camp stays 1 whatever is chosen.
  w.Camp = 3;
  // Paint() is what puts the leader's camp back from 3 to 1; the field itself accepts the write.
  w.Paint();
  EXPECT_EQ(w.Camp, 1);
  // A second opener finds the window and changes nothing.
  EXPECT_FALSE(OpenFamousFightAsJoiner(9, 5, {}));
  EXPECT_EQ(FamousFight->Battlefield, kFamousTestField);
}

TEST_F(FamousFightFormTest, AJoinerChoosesACampAndJoinsIt) {
  Ttal_FamousFight& w = Joiner();
  EXPECT_EQ(w.LeaderId, 0);
  EXPECT_EQ(w.Camp, 0);
  EXPECT_TRUE(Hidden(w.StartButton));
  for (const Twb_Button* b : w.SceneButtons) EXPECT_TRUE(Hidden(b));
  EXPECT_TRUE(Shown(w.JoinButton));
  EXPECT_FALSE(w.CampMarker->Visible);
  w.CampButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(w.Camp, 2);
  w.JoinButton->MouseDown(0, 0, 0);
  // Byte 04 is the battlefield and 02 the camp. The single entry also shows that pressing the camp
  // button queued nothing by itself; only joining does.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 18 04 02"});
  // The marker follows the camp only when painted, so it needs this call before its place is
  // checked: 107 * 2 + 29 = 243.
  w.Paint();
  EXPECT_TRUE(w.CampMarker->Visible);
  EXPECT_EQ(w.CampMarker->Top, 107 * 2 + 29);
  // The camp button is no close button: 250 ms later the window still shows and stays modal.
  MainLoopClock += 300;
  MenuHandler->DrawAll();
  MenuHandler->Tick();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->Modal, &w);
}

TEST_F(FamousFightFormTest, TheWindowManagerSeesTheChosenCampAndItsButtons) {
  InstallWarAnswers();
  std::array<Twb_GrBasic*, 3> buttons{};
  // With no window open the answer is camp 0.
  EXPECT_EQ(Reach<WarPort>().FamousFightCamp(buttons), 0);
  Ttal_FamousFight& w = Joiner();
  w.Camp = 3;
  EXPECT_EQ(Reach<WarPort>().FamousFightCamp(buttons), 3);
  for (size_t c = 0; c < 3; ++c) EXPECT_EQ(buttons[c], w.CampButtons[c]);
}

TEST_F(FamousFightFormTest, OnlyTheLeaderChangesTheSceneAndOnlyToAnotherOne) {
  Ttal_FamousFight& leader = Leader();
  leader.SceneButtons[1]->MouseDown(0, 0, 0);
  // The last two bytes are the scene's number with the low byte first: D7 06 is 0x06D7 = 1751 for
  // scene 2, and D6 06 further down is 1750 for scene 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 1A 04 D7 06"});
  EXPECT_EQ(leader.Scene, 1);  // until the server confirms
  // The current scene, or none of the two, asks for nothing.
  for (const uint8_t scene : {1, 0, 3, 255}) leader.ChooseScene(scene);
  EXPECT_TRUE(Sent().empty());
  SetFamousFightScene(2);
  EXPECT_EQ(leader.Scene, 2);
  leader.ChooseScene(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 1A 04 D6 06"});
  // A scene other than 1 or 2 is ignored, so the confirmed scene 2 stays.
  SetFamousFightScene(7);
  EXPECT_EQ(leader.Scene, 2);
  CloseFamousFight();
  MenuHandler->Tick();
  // Closing as leader queued a leaving request; taking it here lets the joiner's part start with
  // an empty queue.
  Sent();

  Ttal_FamousFight& joiner = Joiner();
  joiner.ChooseScene(2);
  // For a joiner the start neither sends a request nor closes the window, unlike the leader's
  // successful start.
  joiner.StartBattle();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(FamousFight);
}

TEST_F(FamousFightFormTest, TheStartNeedsAMemberInCampTwoOrThree) {
  const struct {
    uint8_t camp;  // 0: nobody else
    std::vector<std::string> sent;
    bool closed;
  } cases[] = {
      {0, {}, false},
      {1, {}, false},
      {2, {"31 1B 04 02"}, true},
      {3, {"31 1B 04 02"}, true},
  };
  for (const auto& c : cases) {
    Ttal_FamousFight& w = Leader();
    // The leader himself sits in camp 1, so cases 0 and 1 show that any number of men in that camp
    // alone does not allow a start.
    w.AddMember(kFamousOwnId, 1);
    if (c.camp) w.AddMember(5001, c.camp);
    fakes->notices.clear();
    w.StartButton->MouseDown(0, 0, 0);
    EXPECT_EQ(Sent(), c.sent) << int(c.camp);
    EXPECT_EQ(!FamousFight, c.closed) << int(c.camp);
    // Either the window closes or a notice explains the refusal, never both.
    EXPECT_EQ(fakes->notices.empty(), c.closed) << int(c.camp);
    if (!c.closed) {
      EXPECT_EQ(fakes->notices.at(0), "其他阵营人数不足/0");
    }
    CloseFamousFight();
    // In the refused cases the window was still open, so closing it queued the leader's leaving
    // request, which must not reach the next case.
    Sent();
    MenuHandler->Tick();
  }
}

TEST_F(FamousFightFormTest, LeavingTellsTheServerWhoLeavesAndCloses) {
  const struct {
    bool leader;
    uint8_t camp;
    std::vector<std::string> sent;
  } cases[] = {
      {true, 1, {"31 1B 04 01"}},
      {false, 2, {"31 19 04"}},
      {false, 0, {}},
  };
  for (const auto& c : cases) {
    // The close button, the cancel button and the direct call must all leave in the same way.
    for (int via = 0; via < 3; ++via) {
      Ttal_FamousFight& w = c.leader ? Leader() : Joiner();
      // Set after the opener's paint, so the leaving request depends on this camp: a joiner in
      // camp 0 has joined nothing and sends nothing.
      w.Camp = c.camp;
      if (via == 0) w.CloseButton->MouseDown(0, 0, 0);
      if (via == 1) w.CancelButton->MouseDown(0, 0, 0);
      if (via == 2) CloseFamousFight();
      EXPECT_EQ(Sent(), c.sent) << c.leader << int(c.camp) << via;
      EXPECT_FALSE(FamousFight);
      EXPECT_EQ(MenuHandler->Modal, nullptr);
      MenuHandler->Tick();
      // The global is empty at once, but the manager's window count is checked only after its
      // tick.
      EXPECT_EQ(MenuHandler->WindowCount, 0);
    }
  }
}

TEST_F(FamousFightFormTest, MembersTakeTheFirstFreePlaceOfTheirCamp) {
  Known(5002, "乙");
  std::vector<FamousFightMember> members = {{5001, 2}, {6000, 2}, {5002, 3}, {7000, 4}, {7001, 0}};
  for (int32_t id = 8001; id <= 8008; ++id) members.push_back({id, 1});
  members.push_back({8009, 1});  // camp 1 is full
  Ttal_FamousFight& w = Joiner(members);
  EXPECT_EQ(w.Place(2, 1).id, 5001);
  EXPECT_EQ(w.Place(2, 1).name, "甲");
  EXPECT_EQ(w.Place(2, 2).id, 6000);
  // Man 6000 is not among the known characters, so his place keeps the id with an empty name.
  EXPECT_TRUE(w.Place(2, 2).name.Empty());
  EXPECT_EQ(w.Place(3, 1).name, "乙");
  EXPECT_EQ(w.Place(1, 8).id, 8008);
  for (int32_t camp = 1; camp <= 3; ++camp)
    for (int32_t p = 1; p <= 8; ++p) EXPECT_NE(w.Place(camp, p).id, 8009);

  // The returned places still carry the name they held, although the window's own place is already
  // cleared.
  const std::vector<FamousFightPlace> freed = w.RemoveMember(5001);
  ASSERT_EQ(freed.size(), 1u);
  EXPECT_EQ(freed[0].name, "甲");
  EXPECT_EQ(w.Place(2, 1).id, 0);
  EXPECT_EQ(w.AddMember(5002, 2)->name, "乙");
  EXPECT_EQ(w.Place(2, 1).id, 5002);  // the freed place is the first free again
  // Camp 1 still has its eight members, so no place is returned.
  EXPECT_FALSE(w.AddMember(8010, 1));
  EXPECT_TRUE(w.RemoveMember(4242).empty());

  // Keeping one camp button also takes away the join button.
  w.KeepOnlyCampButton(2);
  EXPECT_TRUE(Hidden(w.CampButtons[0]));
  EXPECT_TRUE(Shown(w.CampButtons[1]));
  EXPECT_TRUE(Hidden(w.CampButtons[2]));
  EXPECT_TRUE(Hidden(w.JoinButton));
}

TEST_F(FamousFightFormTest, TheCountdownDropsOncePerSecondAndStopsAtZero) {
  wb_NowTime = 50000;
  Ttal_FamousFight& w = Leader();
  // A second is dropped only when more than 1000 ms have passed since the last drop: at 1000 ms
  // the count stays 2, one millisecond later it is 1.
  w.SecondsLeft = 2;
  const struct {
    uint32_t advance;
    int32_t left;
  } steps[] = {{1000, 2}, {1, 1}, {1001, 0}, {5000, 0}, {5000, 0}};
  for (const auto& s : steps) {
    wb_NowTime += s.advance;
    w.Paint();
    EXPECT_EQ(w.SecondsLeft, s.left) << wb_NowTime;
  }
}

TEST_F(FamousFightFormTest, TheCampNamesBlinkEveryThreeSeconds) {
  wb_NowTime = 70000;
  Ttal_FamousFight& w = Joiner();
  // BlinkTick restarts only after more than 3000 ms. It moves to 73001 at 3001, so 6001 is exactly
  // 3000 later and changes nothing, while 6002 moves it to 76002.
  const struct {
    uint32_t at;  // after the window opened
    uint32_t blinkTick;
  } steps[] = {{2000, 70000}, {3000, 70000}, {3001, 73001}, {6001, 73001}, {6002, 76002}};
  for (const auto& s : steps) {
    wb_NowTime = 70000 + s.at;
    w.Paint();
    EXPECT_EQ(w.BlinkTick, s.blinkTick) << s.at;
  }
  // A chosen camp ends the blinking.
  w.Camp = 1;
  wb_NowTime += 10000;
  w.Paint();
  EXPECT_EQ(w.BlinkTick, 76002u);
}

}  // namespace
