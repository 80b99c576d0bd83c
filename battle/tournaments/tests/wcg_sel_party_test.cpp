// The cross-server camp chooser: binding to the own battle, the players it keeps, the place,
// camp and confirmation clicks, the options, starting, leaving and closing.
#include "battle/tournaments/wcg_sel_party.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/tests/wcg_fixture.h"
#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_place_layout.h"
#include "ui/wb_button.h"
#include "world/role/rules/text_checks.h"

namespace {

// The bytes within each id differ, so their order shows in a sent message: the mate's id goes out
// as 04 03 02 01.
constexpr int32_t kWcgLeaderId = 0x0A0B0C0D, kWcgMateId = 0x01020304;
constexpr int32_t kWcgEntry = 7;

class WcgSelPartyTest : public WcgTest {
 protected:
  // The own battle at entry 7, led by `leader`, with the places given; the chooser opened on it.
  TTal_WCGSelParty& Open(int32_t leader, const std::vector<WcgTestPlace>& places,
                         uint8_t options = 0) {
    SetBattle(kWcgEntry, WcgRecordBytes(leader, "s(l)", "g", 2, 16, options, places));
    // The battle and the player's link to it must be in place before the chooser opens, because
    // opening is what binds it. The returned reference is good until CloseWindow, so looping tests
    // open a new chooser for each case.
    ManManager->ownMan->wcgBattle = kWcgEntry;
    OpenWcgSelParty();
    return *WcgSelParty;
  }
  // Presses the box's first pixel, while ClickConfirm presses the last one inside, because right
  // and bottom are exclusive. Places are numbered from 1.
  static void ClickCamp(TTal_WCGSelParty& w, int32_t k) {
    const Rect box = WcgPlaceAt(k).campBox;
    w.MouseDown(0, w.Left + box.left, w.Top + box.top);
  }
  static void ClickConfirm(TTal_WCGSelParty& w, int32_t k) {
    const Rect box = WcgPlaceAt(k).confirmBox;
    w.MouseDown(0, w.Left + box.right - 1, w.Top + box.bottom - 1);
  }
};

TEST_F(WcgSelPartyTest, TheCreatorLeadsAndGetsTheButtonsSideBySide) {
  const struct {
    int32_t leader;
    // The expected Leader value: 1 when the own player's id is the battle's id, otherwise 0.
    uint8_t flag;
    // The creator gets the two buttons 125 pixels apart; for a member both stand at 310.
    int32_t leaveX, startX;
  } cases[] = {{kWcgOwnId, 1, 365, 240}, {kWcgLeaderId, 0, 310, 310}};
  for (const auto& c : cases) {
    TTal_WCGSelParty& w = Open(c.leader, {{c.leader, 1}, {kWcgOwnId, 2}});
    EXPECT_EQ(w.BattleIndex, kWcgEntry);
    EXPECT_EQ(w.Leader, c.flag);
    EXPECT_EQ(w.LeaveButton->Left, c.leaveX);
    EXPECT_EQ(w.StartButton->Left, c.startX);
    EXPECT_EQ(w.LeaveButton->Top, 390);
    EXPECT_EQ(MenuHandler->Focus, &w);
    EXPECT_TRUE(MenuHandler->IsRegistered(&w));
    w.CloseWindow();
  }
}

TEST_F(WcgSelPartyTest, OpeningHidesTheList) {
  // The list has to be open beforehand, otherwise there would be nothing for the chooser to hide.
  OpenWcgList();
  Open(kWcgLeaderId, {});
  EXPECT_FALSE(WcgForm->Visible);
}

TEST_F(WcgSelPartyTest, TheKnownPlayersAreKeptWithTheirRecordAndCutServer) {
  Man(kWcgMateId, "Mate", "LongServerName", 12, 3, 7);
  Man(kWcgLeaderId, "Lead", "Abc");
  TTal_WCGSelParty& w =
      Open(kWcgLeaderId,
           {{kWcgLeaderId, 1, 1}, {kWcgOwnId, 2}, {kWcgMateId, 1}, {424242, 2}, {0, 1, 0, 1}}, 12);
  // Members counts from 1 while the table's places count from 0, so the third place given is
  // Members[3] here and places[2] in the table.
  const TTal_WCGSelParty::Member& mate = w.Members[3];
  EXPECT_EQ(mate.name, "Mate");
  EXPECT_EQ(mate.wins, 12);
  EXPECT_EQ(mate.losses, 3);
  EXPECT_EQ(mate.rank, 7);
  EXPECT_EQ(mate.server, TruncateServerName("LongServerName"));
  EXPECT_EQ(w.Members[1].name, "Lead");
  EXPECT_EQ(w.Members[2].name, "Own");
  // A player the client does not know shows no name.
  EXPECT_EQ(w.Members[4].name, "");
  // An empty closed place shows closed.
  EXPECT_EQ(w.Members[5].closed, 1);
  EXPECT_EQ(w.Options, 12);
  EXPECT_EQ(w.OwnPlace(), 2);

  // A player who left shows no more; a reopened place no more closed.
  StageTables->wcgBattles[kWcgEntry].places[2] = {};
  StageTables->wcgBattles[kWcgEntry].places[4].closed = 0;
  // Loading again has to overwrite what the earlier load left, including the name of a place that
  // is now empty.
  w.LoadMembers();
  EXPECT_EQ(w.Members[3].name, "");
  EXPECT_EQ(w.Members[5].closed, 0);
}

TEST_F(WcgSelPartyTest, CampBoxesSwitchTheOwnCampOrLetTheLeaderEmptyCloseAndReopen) {
  const struct {
    bool leader;
    int32_t place;
    // The bytes expected on the wire, in hex. Emptying place 3 carries the mate's id low byte
    // first and then the place. Closing place 4 and reopening place 16 (hex 10) differ in the byte
    // before the place, 02 against 01.
    std::vector<std::string> sent;
  } cases[] = {
      // The own place (2 for a member, 1 for the leader): camp 1 asks for 2, camp 2 for 1.
      {false, 2, {"31 23 02 02"}},
      {true, 1, {"31 23 01 01"}},
      // The leader on an occupied, an empty and a closed place.
      {true, 3, {"31 25 04 03 02 01 03"}},
      {true, 4, {"31 24 02 04"}},
      {true, 16, {"31 24 01 10"}},
      // A member on the others' boxes: nothing.
      {false, 1, {}},
      {false, 3, {}},
      {false, 4, {}},
  };
  for (const auto& c : cases) {
    const int32_t leader = c.leader ? kWcgOwnId : kWcgLeaderId;
    std::vector<WcgTestPlace> places(16);
    places[0] = {leader, uint8_t(c.leader ? 2 : 1)};
    // Place 2 is left empty when the own player leads, so the own id does not stand in two places
    // at once.
    places[1] = {c.leader ? 0 : kWcgOwnId, 1};
    places[2] = {kWcgMateId, 2};
    // An empty, closed place. Places not filled in here, such as 4, stay empty and open.
    places[15] = {0, 2, 0, 1};
    TTal_WCGSelParty& w = Open(leader, places);
    ClickCamp(w, c.place);
    EXPECT_EQ(Sent(), c.sent) << c.leader << " " << c.place;
    w.CloseWindow();
  }
}

TEST_F(WcgSelPartyTest, TheOwnConfirmationBoxConfirmsAndTakesItBack) {
  for (const uint8_t confirmed : {0, 1}) {
    TTal_WCGSelParty& w = Open(kWcgLeaderId, {{kWcgLeaderId, 1, 0},
                                              {kWcgMateId, 2, 0},
                                              {0},
                                              {0},
                                              {0},
                                              {0},
                                              {0},
                                              {0},
                                              {0},
                                              {0},
                                              {kWcgOwnId, 2, confirmed}});
    // The boxes of the leader and the mate are pressed first, and neither may send anything for
    // the own player.
    ClickConfirm(w, 1);
    ClickConfirm(w, 2);
    EXPECT_TRUE(Sent().empty());
    ClickConfirm(w, 11);
    // Place 11 is sent as hex 0B; the byte before it tells confirming (2C) from taking it back
    // (2D).
    EXPECT_EQ(Sent(), std::vector<std::string>{confirmed ? "31 2D 0B" : "31 2C 0B"});
    w.CloseWindow();
  }
}

TEST_F(WcgSelPartyTest, TheLeaderSwitchesTheStatusRuleAndCyclesTheMapSize) {
  const struct {
    uint8_t options;
    // The options combine two settings: 10 is added for the status rule and the rest is the map
    // size. Options 12 therefore become 2 when the rule is switched and 10 (hex 0A) when the size
    // steps on, as sizes run 0, 1, 2 and back to 0. A size of 3 also goes to 0.
    const char *rule, *size;
  } cases[] = {{0, "31 26 0A", "31 26 01"},  {1, "31 26 0B", "31 26 02"},
               {2, "31 26 0C", "31 26 00"},  {3, "31 26 0D", "31 26 00"},
               {12, "31 26 02", "31 26 0A"}, {10, "31 26 00", "31 26 0B"}};
  for (const auto& c : cases) {
    TTal_WCGSelParty& w = Open(kWcgOwnId, {{kWcgOwnId, 1}}, c.options);
    w.MouseDown(0, w.Left + kWcgStatusRule.left, w.Top + kWcgStatusRule.top);
    w.MouseDown(0, w.Left + kWcgStatusRule.right - 1, w.Top + kWcgStatusRule.bottom - 1);
    // One pixel past the right edge is outside, so three presses must yield two messages.
    w.MouseDown(0, w.Left + kWcgStatusRule.right, w.Top + kWcgStatusRule.top);
    EXPECT_EQ(Sent(), (std::vector<std::string>{c.rule, c.rule})) << int(c.options);
    w.MapSizeButton->OnClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.size}) << int(c.options);
    w.CloseWindow();
  }
  TTal_WCGSelParty& member = Open(kWcgLeaderId, {{kWcgLeaderId, 1}, {kWcgOwnId, 2}}, 3);
  member.MouseDown(0, member.Left + kWcgStatusRule.left, member.Top + kWcgStatusRule.top);
  // Called directly, so the check for leadership has to be in the method itself and not just in
  // the button.
  member.CycleMapSize();
  EXPECT_TRUE(Sent().empty());
}

// The map size steps from the battle's options in the table, not the window's older copy.
TEST_F(WcgSelPartyTest, TheMapSizeStepsFromTheBattlesOptions) {
  TTal_WCGSelParty& w = Open(kWcgOwnId, {{kWcgOwnId, 1}}, 1);
  // The window still holds 1, from which the next size would be 2; stepping from the table's 12
  // gives 10, hex 0A.
  StageTables->wcgBattles[kWcgEntry].options = 12;
  w.CycleMapSize();
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 26 0A"});
  // An id of 0 marks a table entry as free, so there is no battle left to change.
  StageTables->wcgBattles[kWcgEntry].id = 0;
  w.CycleMapSize();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WcgSelPartyTest, StartingNeedsBothCampsAndEveryoneConfirmed) {
  const struct {
    std::vector<WcgTestPlace> places;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } cases[] = {
      {{{kWcgOwnId, 2, 1}, {kWcgMateId, 2, 1}}, {}, {"《阵营一》尚未有玩家加入../0"}},
      {{{kWcgOwnId, 1, 1}, {kWcgMateId, 1, 1}}, {}, {"《阵营二》尚未有玩家加入../0"}},
      {{{kWcgOwnId, 1, 1}, {kWcgMateId, 2, 0}}, {}, {"尚有人未确认,无法开启战役/0"}},
      // An empty place's camp and confirmation count for nothing.
      {{{kWcgOwnId, 1, 1}, {0, 1, 0}, {kWcgMateId, 2, 1}}, {"31 29"}, {}},
  };
  for (const auto& c : cases) {
    TTal_WCGSelParty& w = Open(kWcgOwnId, c.places);
    w.StartButton->OnClick();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(TakeNotices(), c.notices);
    w.CloseWindow();
  }
  // Both camps are filled and confirmed, so not being the leader is the one thing that stops this
  // start, and it does so without a notice.
  TTal_WCGSelParty& member = Open(kWcgLeaderId, {{kWcgLeaderId, 1, 1}, {kWcgOwnId, 2, 1}});
  member.StartBattle();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(WcgSelPartyTest, TheLeaderDissolvesAMemberLeavesFromHisPlace) {
  const struct {
    int32_t leader;
    std::vector<WcgTestPlace> places;
    std::vector<std::string> sent;
  } cases[] = {{kWcgOwnId, {{kWcgOwnId, 1}}, {"31 28"}},
               {kWcgLeaderId, {{kWcgLeaderId, 1}, {0}, {0}, {0}, {kWcgOwnId, 2}}, {"31 22 05"}},
               {kWcgLeaderId, {{kWcgLeaderId, 1}}, {}}};
  for (const auto& c : cases) {
    TTal_WCGSelParty& w = Open(c.leader, c.places);
    w.LeaveButton->OnClick();
    EXPECT_EQ(Sent(), c.sent) << c.leader;
    w.CloseWindow();
    EXPECT_FALSE(WcgSelParty);
  }
}

// Without a battle of its own (index 0 or a freed entry) the chooser asks for nothing.
TEST_F(WcgSelPartyTest, WithoutItsBattleNothingIsAsked) {
  TTal_WCGSelParty& w = Open(kWcgOwnId, {{kWcgOwnId, 1, 0}});
  // Freeing the entry behind the open chooser leaves its index at 7, so each action has to look
  // the battle up again.
  StageTables->wcgBattles[kWcgEntry].id = 0;
  ClickCamp(w, 1);
  ClickConfirm(w, 1);
  w.StartBattle();
  EXPECT_TRUE(Sent().empty());
  // Index 0 means no battle. Binding and loading must cope with that and leave the leader flag
  // cleared.
  ManManager->ownMan->wcgBattle = 0;
  w.BindToOwnBattle();
  w.LoadMembers();
  EXPECT_EQ(w.Leader, 0);
  EXPECT_EQ(w.Battle(), nullptr);
}

}  // namespace
