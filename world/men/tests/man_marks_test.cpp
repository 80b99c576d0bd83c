/*
 * Checks what a man answers when he is picked as a target, and the marks, item shows, equipment
 * effects and talk bubble he carries. The answers are computed from his id, status, action state
 * and group, and -1 means he is not to be picked. The marks take their start time from wb_NowTime,
 * which the tests set by hand. Equipment changes of the own man are also told to the recording
 * world, and bubble text passes through the chat port where one is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/cache_pic_db.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/scene/map/map_ctrl.h"
#include "world/tests/man_fixture.h"

namespace {

class ManMarksTest : public ManTest {
 protected:
  // Stands for a walking group; the answers only ask whether the man has one.
  Twb_Group* SomeGroup() { return reinterpret_cast<Twb_Group*>(&groupStandIn_); }

 private:
  // Gives a pointer that is not null and stays valid for the whole test. It is no real group, so
  // nothing may read through it.
  int groupStandIn_ = 0;
};

// Ids 100, 200 and 300 are refused while their neighbours 99 and 301 are not, so these are single
// ids and not ranges.
TEST_F(ManMarksTest, GameMastersTheOwnManAndMenWithAStatusAreNoAttackTargets) {
  for (int32_t id : {100, 200, 300}) EXPECT_EQ(Add(id).GetAttackTargetId(), -1) << id;
  EXPECT_EQ(Add(99).GetAttackTargetId(), 99);
  EXPECT_EQ(Add(301).GetAttackTargetId(), 301);
  EXPECT_EQ(Own().GetAttackTargetId(), -1);
  Twb_Man& hidden = Add(400);
  // The status is in the lower bits, with flags in 0x40 and 0x80 above it: 10 | 0x40 is 0x4A,
  // which without the flags is still 10.
  hidden.status = 10 | 0x40;
  EXPECT_EQ(hidden.GetAttackTargetId(), -1);
  hidden.status = 0xC0;  // flags alone are no status
  EXPECT_EQ(hidden.GetAttackTargetId(), 400);
}

// For a man in a group the answer is the group's id, 402, and not his own 401. It becomes -1 when
// the own man has the same group id, and also when the group id is the own man's id, even if his
// own groupId is 0.
TEST_F(ManMarksTest, AGroupIsAttackedUnderItsIdUnlessItIsTheOwnMansGroup) {
  Twb_Man& member = Add(401);
  member.group = SomeGroup();
  member.groupId = 402;
  EXPECT_EQ(member.GetAttackTargetId(), 402);
  Own().groupId = 402;
  EXPECT_EQ(member.GetAttackTargetId(), -1);
  member.groupId = kOwnId;
  Own().groupId = 0;
  EXPECT_EQ(member.GetAttackTargetId(), -1);
  // Action states 2 and 3 refuse attack, pet trade and duel alike, even for a man without a group
  // or status.
  for (uint8_t state : {2, 3}) {
    Twb_Man& busy = Add(403);
    busy.actionState = state;
    EXPECT_EQ(busy.GetAttackTargetId(), -1);
    EXPECT_EQ(busy.GetPetTradePartner(), -1);
    EXPECT_FALSE(busy.IsDuelable());
  }
}

// The trade answer needs a man without a group, while the duel answer also takes a group's leader.
// The own man and id 0 are no trade partners.
TEST_F(ManMarksTest, OnlyAGroupsLeaderMayBeChallengedAndNoGroupMemberTrades) {
  Twb_Man& man = Add(410);
  EXPECT_TRUE(man.IsDuelable());
  EXPECT_EQ(man.GetPetTradePartner(), 410);
  EXPECT_EQ(man.GetPartnerId(), 410);
  man.group = SomeGroup();
  EXPECT_FALSE(man.IsDuelable());
  EXPECT_EQ(man.GetPetTradePartner(), -1);
  man.groupLeader = 1;
  EXPECT_TRUE(man.IsDuelable());
  EXPECT_EQ(Own().GetPetTradePartner(), -1);
  EXPECT_EQ(Add(0).GetPetTradePartner(), -1);
}

// For status 0 and 2 the first two answers are opposites: one gives the id exactly where the other
// gives -1. The attack answer refuses status 2 like other statuses.
TEST_F(ManMarksTest, StatusTwoHasItsOwnTargetAnswers) {
  Twb_Man& man = Add(420);
  EXPECT_EQ(man.GetStatusTwoTargetId(), -1);
  EXPECT_EQ(man.GetIdUnlessStatusTwo(), 420);
  man.status = 2;
  EXPECT_EQ(man.GetStatusTwoTargetId(), 420);
  EXPECT_EQ(man.GetIdUnlessStatusTwo(), -1);
  EXPECT_EQ(man.GetAttackTargetId(), -1);
}

// The point is in screen pixels, so the view's corner is taken off the man's place first: 1300 -
// 1000 = 300 and 2200 - 2000 = 200.
TEST_F(ManMarksTest, ReachIsMeasuredFromTheMansPlaceInTheView) {
  MapCtrl.Create();
  MapCtrl->ViewX = 1000;
  MapCtrl->ViewY = 2000;
  Twb_Man& man = Add(1);
  man.SetX(1300);
  man.SetY(2200);  // on screen at (300, 200)
  // 460 - 300 = 160 is still in reach and 161 is not: the limit itself counts as inside.
  EXPECT_TRUE(man.InReachOf(41003, 460, 200));
  EXPECT_FALSE(man.InReachOf(41003, 461, 200));
  EXPECT_TRUE(man.InReachOf(41265, 300, 40));
  EXPECT_FALSE(man.InReachOf(41269, 300, 200));   // not a reaching item
  EXPECT_TRUE(man.InItemReach(45002, 300, 380));  // 180 px
  // 81 px is too far for this item, though 45002 reaches 180: the reach depends on the item.
  EXPECT_FALSE(man.InItemReach(45007, 300, 281));
  EXPECT_TRUE(man.InItemReach(59650, 360, 200));
  EXPECT_TRUE(man.InToolReach(45013, 140, 200));
  EXPECT_FALSE(man.InToolReach(45014, 300, 200));
}

// States 1 to 5 each set a kind and 1000000 ms. State 6 and item 37007 restart the clock of the
// mark he has and leave its kind alone.
TEST_F(ManMarksTest, TimedMarksByStateAndByItem) {
  const struct {
    uint8_t state;
    int32_t kind;
  } states[] = {{1, 1}, {2, 1}, {3, 4}, {4, 3}, {5, 2}};
  Twb_Man& man = Add(1);
  for (const auto& s : states) {
    man.ClearTimedMark();
    man.SetTimedMark(s.state);
    EXPECT_EQ(man.timedMarkKind, s.kind) << int(s.state);
    EXPECT_EQ(man.timedMarkDuration, 1000000u);
  }
  // A duration that no state sets, so it shows whether state 6 writes the field.
  man.timedMarkDuration = 5;
  wb_NowTime = 900;
  man.SetTimedMark(6);  // only the start time moves
  EXPECT_EQ(man.timedMarkKind, 2);
  EXPECT_EQ(man.timedMarkDuration, 5u);
  EXPECT_EQ(man.timedMarkTime, 900u);
  wb_NowTime = 950;
  man.SetTimedMarkByItem(37003);
  EXPECT_EQ(man.timedMarkKind, 4);
  EXPECT_EQ(man.timedMarkDuration, 900000u);
  man.SetTimedMarkByItem(37006);
  EXPECT_EQ(man.timedMarkKind, 1);
  EXPECT_EQ(man.timedMarkDuration, 300000u);
  wb_NowTime = 990;
  man.SetTimedMarkByItem(37007);
  EXPECT_EQ(man.timedMarkKind, 1);
  EXPECT_EQ(man.timedMarkTime, 990u);
}

// Kind 1 fills equipEffects[0], kind 3 fills [1] and kind 6 fills [2]. Kind 2 has no slot, and so
// even the own man tells nothing of it.
TEST_F(ManMarksTest, EquipmentEffectsHaveSlotsForKinds136AndOnlyTheOwnManTellsTheStage) {
  // Another man's charm or weapon is his alone: it fills his slots and tells nothing, so the
  // own battle's speed and commands stay.
  for (const bool own : {true, false}) {
    // The notices of the pass before are dropped, or the empty list expected for the other man
    // would not match.
    world_->equipment.clear();
    Twb_Man& man = own ? Own() : Add(1);
    man.SetManEquipEffect(1, 41001, 5, 2);
    man.SetManEquipEffect(3, 27173, 6, 3);
    man.SetManEquipEffect(6, 41006, 7, 4);
    man.SetManEquipEffect(2, 41002, 8, 5);  // no slot
    EXPECT_EQ(man.equipEffects[0].item, 41001);
    EXPECT_EQ(man.equipEffects[1].value, 6);
    EXPECT_EQ(man.equipEffects[2].level, 4);
    man.ClearManEquipEffect(3);
    EXPECT_EQ(man.equipEffects[1].item, 0);
    // The last notice comes from clearing kind 3: it repeats the values of the item taken off and
    // sets the flag to true. The list is compared before ClearAllManEquipEffects runs, so that
    // call's notices are not covered.
    const std::vector<EquipmentNotice> told =
        own ? std::vector<EquipmentNotice>{{41001, 5, 2, false},
                                           {27173, 6, 3, false},
                                           {41006, 7, 4, false},
                                           {27173, 6, 3, true}}
            : std::vector<EquipmentNotice>{};
    EXPECT_EQ(world_->equipment, told) << own;
    man.ClearAllManEquipEffects();
    EXPECT_EQ(man.equipEffects[0].item, 0);
    EXPECT_EQ(man.equipEffects[2].item, 41006);  // slot 3 stays
  }
}

TEST_F(ManMarksTest, ItemShowsStartWithTheirOffsetsForFortyFiveSeconds) {
  Twb_Man& man = Add(1);
  wb_NowTime = 77;
  man.StartItemShow(40305);
  EXPECT_EQ(man.skillShow.active, 1);
  EXPECT_EQ(man.skillShow.dx, -1);
  EXPECT_EQ(man.skillShow.dy, -35);
  EXPECT_EQ(man.skillShow.showId, 900004);
  EXPECT_EQ(man.skillShow.startTime, 77u);
  EXPECT_EQ(man.skillShow.duration, 45000u);
  man.StartItemShow(58512);
  EXPECT_EQ(man.skillShow.showId, 900014);
  EXPECT_EQ(man.skillShow.dx, 0);
  // Turned off by hand, so that an item without a show can be seen to start none.
  man.skillShow.active = 0;
  man.StartItemShow(58513);
  EXPECT_EQ(man.skillShow.active, 0);
}

// A missing picture does not stop the mark: it is shown with its time and picture -1. The picture
// is looked up at each call, so the second call finds it once the database is there.
TEST_F(ManMarksTest, TheFightMarkShowsItsPicture) {
  Twb_Man& man = Add(1);
  wb_NowTime = 60;
  man.ShowFightMark();
  EXPECT_EQ(man.fightMarkShown, 1);
  EXPECT_EQ(man.fightMarkTime, 60u);
  EXPECT_EQ(man.fightMarkPicture, -1);  // no picture database
  WriteArchive(
      "pic/menu.mrg",
      {{"FGT002", picture_fixtures::CountedEntry(2, 2, picture_fixtures::Pattern(2, 2, 1))}});
  CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  man.ShowFightMark();
  EXPECT_EQ(man.fightMarkPicture, CachePicDB->FindPicture("FGT002"));
  EXPECT_NE(man.fightMarkPicture, -1);
}

// The offsets are fixed, and without an answer from the chat port the text is shown as given.
TEST_F(ManMarksTest, ATalkBubbleShowsAboveTheMan) {
  Twb_Man& man = Add(1);
  wb_NowTime = 40;
  man.SetTalkBubble("hello", false);
  EXPECT_EQ(man.bubbleShown, 1);
  EXPECT_EQ(man.bubbleDx, -83);
  EXPECT_EQ(man.bubbleDy, -118);
  EXPECT_EQ(man.bubbleTime, 40u);
  EXPECT_EQ(man.bubbleText, "hello");

  // The log's answer shows the item links by their names, with the caller's check flag.
  struct Links final : ChatPort {
    // The added words show both that the text went through the port and which flag came with it.
    std::string ItemLinkNames(const std::string& text, bool linkCheck) override {
      return text + (linkCheck ? " checked" : " as typed");
    }
  };
  LayerAnswer<ChatPort>(std::make_unique<Links>());
  man.SetTalkBubble("sword", true);
  EXPECT_EQ(man.bubbleText, "sword checked");
  man.SetTalkBubble("sword", false);
  EXPECT_EQ(man.bubbleText, "sword as typed");
}

}  // namespace
