// A fighter's pose and colour: the dodge overrides everything, statuses decide by a fixed
// order, the war mode's marks and the weakened 60399 override the statuses, and cloaked players
// are seen only by whom the rules allow; a jumping player's label.
#include "battle/stage/fighter_looks.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "world/role/own_role.h"

namespace {

// Checks the functions that turn a fighter's record into an animation kind, a frame, a colour
// number and a visibility answer. The tests write fields straight into a fresh battle state, then
// call one function and compare its result, with no drawing. Visibility also depends on what the
// first player's record can see and on the own role's id, so some tests set those up first.
class FighterLooksTest : public ::testing::Test {
 protected:
  void SetUp() override { state = &BattleState.Create(); }
  void TearDown() override { FreeAllGlobals(); }
  // Gives a slot of the merged fighter list by reference. The tests do not rebuild that list, so
  // what they write here is what the functions read.
  Human& Fighter(int32_t i) { return state->Fighters[size_t(i)]; }
  TLUMEK_Fight* state = nullptr;
};

TEST_F(FighterLooksTest, ADodgingFighterStepsAndFlashesWhateverItsStatuses) {
  Human& npc = Fighter(3);
  npc.ActionCode = 8;
  npc.CurrentAction = 3;
  npc.Statuses[21] = 40;
  npc.MarkB = 1;
  // Kind 19 has pose rules and colour marks of its own, yet the result stays pose 1 and colour 10
  // in all three kinds, despite the frostbite counter and the mark set above.
  for (const uint8_t kind : {1, 11, 19}) {
    state->BattleKind = kind;
    EXPECT_EQ(AdjustAnimKind(*state, PlainPose(npc.CurrentAction, 0).kind, 3), 1) << int(kind);
    EXPECT_EQ(StatusColourEffect(*state, 0, 3), 10) << int(kind);
  }
}

TEST_F(FighterLooksTest, StatusColoursFollowTheirOrder) {
  struct Case {
    std::vector<int> statuses;
    uint8_t colour;
  };
  // Rows with two statuses prove the order: {5, 21} gives 28, the colour of 21, although 5 alone
  // would give 2.
  const Case cases[] = {
      {{5, 21}, 28},  // "中毒" with "冻伤": frostbite comes first
      {{15}, 21},     // "无力"
      {{5}, 2},       // "中毒"
      {{13, 9}, 4},   // "毒量" before "昏迷"
      {{8, 2}, 6},    // "内伤" before "流血"
      {{19}, 22},     // "寒冰毒", last of the order
      {{1, 14}, 0},   // "醉" and "毒等级" have no colour
      {{}, 0},
  };
  for (const Case& c : cases) {
    // Assigning a blank record clears the counters of the previous row, and h still refers to the
    // slot in the list.
    Human& h = Fighter(0) = Human{};
    for (const int s : c.statuses) h.Statuses[size_t(s)] = 3;
    EXPECT_EQ(StatusColourEffect(*state, 0, 0), c.colour) << testing::PrintToString(c.statuses);
  }
}

TEST_F(FighterLooksTest, MarksWarEffectsAndTheWeakened60399) {
  Human& h = Fighter(5);
  h.NpcKind = 50002;
  h.MarkA = 1;
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 0) << "a sea monster under the aim keeps its colour";
  EXPECT_EQ(StatusColourEffect(*state, 1, 5), 8);
  h.MarkA = 0;

  state->BattleKind = 19;
  h.WarEffects[2] = 1;  // war mark 3
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 7) << "without any status counter";
  h.WarEffects[2] = 0;
  // War effects are indexed one below the mark's number, so this is mark 1. Its colour is 21,
  // while status 21 has colour 28: status indexes and colour numbers are separate scales.
  h.WarEffects[0] = 1;
  h.Statuses[21] = 1;
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 21) << "war mark 1 over frostbite";
  state->BattleKind = 1;
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 28) << "war marks count in kind 19 only";

  h = Human{};
  h.ManId = 100000000 + 500000 + 60399;
  h.NpcKind = 60399;
  h.Statuses[5] = 1;
  h.Life = 900000;
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 1);
  // The life total decides here: at 900000 the kind's own colour 1 hides the poison, at 1000001
  // the poison's 2 shows again.
  h.Life = 1000001;
  EXPECT_EQ(StatusColourEffect(*state, 0, 5), 2);
}

TEST_F(FighterLooksTest, AMercenaryTakesItsOwnersStatuses) {
  Human& merc = Fighter(260);
  merc.LinkIndex = 4;
  merc.Statuses[15] = 1;
  // The owner is looked up in the players' array through LinkIndex, not in the merged list. Status
  // 22 there gives 24, where the mercenary's own status 15 would give 21.
  state->Players[4].Statuses[22] = 1;
  EXPECT_EQ(StatusColourEffect(*state, 2, 260), 24) << "the owner's burn, not its own weakness";
  merc.LinkIndex = 250;
  EXPECT_EQ(StatusColourEffect(*state, 2, 260), 0) << "an owner slot off the list";
}

TEST_F(FighterLooksTest, PosesByTableAndBattleKind) {
  EXPECT_EQ(PlainPose(0, 6).kind, 2);
  EXPECT_EQ(PlainPose(0, 6).frame, 2) << "a resting fighter cycles four frames";
  // The third argument is the tick: 29 gives frame 5 and the frame argument 1 is ignored, which
  // fits a whole division by five.
  EXPECT_EQ(PlayerPose(3, 2, 29, 1).kind, 4);
  EXPECT_EQ(PlayerPose(3, 2, 29, 1).frame, 5) << "the swing runs on the animation tick";
  EXPECT_EQ(PlayerPose(175, 3, 0, 1).kind, 3);
  EXPECT_EQ(PlayerPose(2, 0, 0, 1).kind, 5);
  EXPECT_EQ(PlayerPose(9, 0, 0, 1).kind, 7);

  Human& h = Fighter(2);
  state->BattleKind = 5;
  h.KindRole = 2;
  EXPECT_EQ(AdjustAnimKind(*state, 2, 2), 3) << "a disguised fighter in kind 5";
  EXPECT_EQ(AdjustAnimKind(*state, 7, 2), 1);
  state->BattleKind = 19;
  h.CurrentAction = 20;
  EXPECT_EQ(AdjustAnimKind(*state, 7, 2), 3);
  h.CurrentAction = 0;
  EXPECT_EQ(AdjustAnimKind(*state, 7, 2), 2);
}

TEST_F(FighterLooksTest, CloakedPlayersAreSeenOnlyByTheRules) {
  wb_Role1.Create().SetRoleId(10001);
  Human other;
  other.NpcKind = 10002;
  other.Cloak = 1;
  EXPECT_FALSE(FighterShownWhole(*state, other));
  other.Cloak = 0;
  other.CloakToo = 1;
  EXPECT_FALSE(FighterShownWhole(*state, other));
  state->Players[0].SeesCloaked = 1;
  EXPECT_TRUE(FighterShownWhole(*state, other));
  state->Players[0].SeesCloaked = 0;
  Human own;
  own.NpcKind = 10001;
  own.Cloak = 1;
  EXPECT_TRUE(FighterShownWhole(*state, own)) << "the own man always";
}

TEST_F(FighterLooksTest, TheWarModeShowsCloakedNpcsOnlyToWhomSeesThem) {
  struct Case {
    int32_t kind;
    uint8_t cloak, ownSees;
    WarSight sight;
  };
  // Kind 63030 stays unseen even with no cloak and a viewer who sees cloaks. For the other kind
  // the viewer's flag helps against cloak 1 but not against cloak 2.
  const Case cases[] = {
      {40100, 0, 0, WarSight::Plain},  {63030, 0, 1, WarSight::Unseen},
      {40100, 1, 0, WarSight::Unseen}, {40100, 1, 1, WarSight::Cloaked},
      {40100, 2, 1, WarSight::Unseen},
  };
  for (const Case& c : cases) {
    Human npc;
    npc.NpcKind = c.kind;
    npc.EffectFlags[36] = c.cloak;
    state->Players[0].EffectFlags[35] = c.ownSees;
    EXPECT_EQ(NpcWarSight(*state, npc), c.sight) << c.kind << " " << int(c.cloak);
  }
}

TEST_F(FighterLooksTest, OthersJumpUnderTheJumpLabel) {
  wb_Role1.Create().SetRoleId(10001);
  EXPECT_EQ(JumpLabel(false), "轻功跳跃");
  EXPECT_EQ(JumpLabel(true), "轻功跳跃") << "without skill data the own fighter's too";
}

}  // namespace
