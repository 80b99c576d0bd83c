/*
 * Checks how ExecuteSkill turns a fighter's skill and level into reach, area radius and shape, and
 * when it swaps the skill itself. Its first argument picks the roster, 0 for players and 1 for
 * NPCs, and the second the record. The tests set the pending command, battle kind or item on the
 * fight, put skill and level into the record, run ExecuteSkill and read the same record back.
 * Because results overwrite inputs, skill and level must be set again before each run. A second
 * fixture adds the own man and role for rules that depend on weapon or school.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "battle/engine/battle_state.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

class AttackSetupTest : public ::testing::Test {
 protected:
  Human& Own() { return fight->Players[0]; }
  // Writes only skill and level and returns the record, so a case can chain one more field. Other
  // fields keep what the last run left in them.
  Human& Own(int32_t skill, uint16_t level) {
    Own().AttackSkill = skill;
    Own().AttackSkillLevel = level;
    return Own();
  }
  std::unique_ptr<TLUMEK_Fight> fight = [] {
    auto f = std::make_unique<TLUMEK_Fight>();
    // Battle kind 3 triggers none of the overrides tested below, so the plain rules apply unless a
    // test changes it.
    f->BattleKind = 3;
    return f;
  }();
};

// Most levels sit on either side of a step: 2 and 3, 128 and 129 for players, 69 and 70, 179 and
// 180 for NPCs. Both scales start at 1 and stop at 8, but a player climbs faster: level 9 gives 4,
// while an NPC still has 2 at level 69.
TEST_F(AttackSetupTest, ReachByLevel) {
  struct Case {
    uint16_t level;
    bool npc;
    uint8_t reach;
  } cases[] = {{0, false, 1},   {2, false, 1},   {3, false, 2}, {9, false, 4}, {128, false, 7},
               {129, false, 8}, {600, false, 8}, {0, true, 1},  {1, true, 2},  {69, true, 2},
               {70, true, 3},   {179, true, 7},  {180, true, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(TLUMEK_Fight::ReachForLevel(c.level, c.npc), c.reach) << c.level << " " << c.npc;
}

// Level 40 is worth reach 6, so commands 17 and 19 give 6 / 2 + 1 = 4. Skill 190701 at level 20
// starts from 5 and doubles to 10. Skill 190601 needs a level above 60 here; at 60 both reach and
// area are 0, which leaves nothing to aim at.
TEST_F(AttackSetupTest, OwnSkillByPendingCommand) {
  struct Case {
    uint8_t command;
    int32_t skill;
    uint16_t level;
    uint8_t reach, reach2;
  } cases[] = {
      {2, 100101, 9, 4, 1},                           // the level's reach, area 1 from level 9
      {2, 100101, 8, 3, 0},   {4, 100101, 40, 6, 0},  // a hidden weapon gets no area here
      {19, 100101, 40, 4, 0},                         // sealing: half the reach plus one
      {17, 100101, 40, 4, 0}, {20, 100101, 40, 6, 0},
      {3, 100101, 40, 6, 6},   // shape 0 special attack: the area is the reach
      {2, 190701, 20, 10, 4},  // formation skill: doubled, at most 10
      {2, 190601, 61, 6, 1},   // the family outside its school
      {2, 190601, 60, 0, 0},  {2, 190501, 100, 0, 0},
  };
  for (const Case& c : cases) {
    fight->PendingCommand = c.command;
    // Skill 190701 leaves shape 5 in the record. Without the reset, the shape of one case could
    // decide the area of the next.
    Own(c.skill, c.level).ReachShape = 0;
    fight->ExecuteSkill(0, 0);
    EXPECT_EQ(Own().Reach, c.reach) << c.command << " " << c.skill << " " << c.level;
    EXPECT_EQ(Own().Reach2, c.reach2) << c.command << " " << c.skill << " " << c.level;
  }
  Own(190701, 20);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().ReachShape, 5);
}

// Sub-command 2 leaves skill 150001 with reach 0. Under sub-command 1 the same skill gets the
// usual 4 of command 17.
TEST_F(AttackSetupTest, InnerPowerModeBlocksSomeFamilies) {
  fight->PendingCommand = 17;
  fight->PendingSubCommand = 2;
  Own(150001, 40);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().Reach, 0);
  fight->PendingSubCommand = 1;
  Own(150001, 40);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().Reach, 4);
}

TEST_F(AttackSetupTest, ClayFigureReplacesAndSavesTheOwnSkill) {
  fight->PendingCommand = 2;
  fight->FigureItem = 58604;
  Own(100101, 9).ReachShape = 7;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 550001);
  EXPECT_EQ(Own().AttackSkillLevel, 250);
  // The reach follows the replacing level, 250, and not the fighter's own 9, which would give 4.
  EXPECT_EQ(Own().Reach, 8);
  EXPECT_EQ(Own().ReachShape, 0);
  EXPECT_EQ(fight->SavedAttackSkill, 100101);
  EXPECT_EQ(fight->SavedAttackLevel, 9);
  fight->FigureItem = 58635;
  // The run before left the figure's skill in the record, so the own one is put back first;
  // otherwise the figure's skill would be taken for it.
  Own(100101, 9);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 550901);
  EXPECT_EQ(Own().AttackSkillLevel, 300);
  fight->FigureItem = 58603;  // the first figure
  Own(100101, 9);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 550001);
  EXPECT_EQ(Own().AttackSkillLevel, 200);
}

// The battle kind has the last word over skill and level. In kind 15 the reach is 1 although level
// 120 would give far more, and in kind 5 the record ends up with another skill at level 300.
TEST_F(AttackSetupTest, BattleKindsOverrideTheAction) {
  fight->PendingCommand = 2;
  fight->BattleKind = 15;
  Own(100101, 120);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 800901);
  EXPECT_EQ(Own().Reach, 1);
  EXPECT_EQ(Own().Reach2, 0);
  EXPECT_EQ(Own().ReachShape, 5);

  fight->BattleKind = 5;
  Own(100101, 120).KindRole = 2;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 100601);
  EXPECT_EQ(Own().Reach, 8);
  EXPECT_EQ(Own().Reach2, 8);
  EXPECT_EQ(Own().AttackSkillLevel, 300);

  // Battle kind 13: the hero classes 1-9, 13-19, 22 and 23 take area shape 10, the others 4;
  // the reach is the duel role's, a class outside the roster keeps the reach it had.
  fight->BattleKind = 13;
  struct DuelCase {
    uint8_t classId, shape, reach;
  } duelCases[] = {{1, 10, 5},  {9, 10, 5}, {10, 4, 4},  {12, 4, 5},  {13, 10, 5}, {14, 10, 6},
                   {19, 10, 6}, {20, 4, 4}, {22, 10, 7}, {23, 10, 7}, {24, 4, 99}, {0, 4, 99}};
  for (const DuelCase& c : duelCases) {
    Own(100101, 120).ClassId = c.classId;
    // 99 is a value no duel role has, so finding it afterwards proves that the reach was left
    // untouched, as for classes 24 and 0.
    Own().Reach = 99;
    fight->ExecuteSkill(0, 0);
    EXPECT_EQ(Own().ReachShape, c.shape) << int(c.classId);
    EXPECT_EQ(Own().Reach, c.reach) << int(c.classId);
  }

  fight->BattleKind = 11;
  Own(392601, 5).ClassId = 34;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().Reach, 5);
  EXPECT_EQ(Own().Reach2, 1);
  EXPECT_EQ(Own().ReachShape, 4);
  // The level is overwritten as well: 5 goes in, 100 comes out.
  EXPECT_EQ(Own().AttackSkillLevel, 100);
}

TEST_F(AttackSetupTest, DoublingFamiliesOutsideTheArenaKinds) {
  fight->PendingCommand = 4;
  Own(261301, 40);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().Reach, 8);  // 6 doubled, at most 8
  // Command 4 gave skill 100101 no area at the same level, so the 1 belongs to this family.
  EXPECT_EQ(Own().Reach2, 1);
}

// The same skill and level without an item give reach 10 and area 4. With UseItemId set, the reach
// stays at the level's 5 and the area is gone.
TEST_F(AttackSetupTest, ItemActionKeepsNoArea) {
  fight->PendingCommand = 2;
  Own(190701, 20).UseItemId = 5;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().Reach, 5);
  EXPECT_EQ(Own().Reach2, 0);
}

// For kind 100 the area begins at level 60, or below that with action 4; action 3 makes it equal
// to the reach. Kind 38179 gets its area only when linked to a player. Kind 38520 at level 9 has
// reach 4, a player's value, where the NPC scale gives 2.
TEST_F(AttackSetupTest, NpcReachAndArea) {
  struct Case {
    int32_t kind;
    uint16_t level;
    uint8_t action;
    int32_t link;
    uint8_t reach, reach2;
  } cases[] = {
      {44005, 1, 2, -1, 17, 0}, {41395, 200, 2, -1, 17, 1}, {100, 59, 2, -1, 2, 0},
      {100, 60, 2, -1, 2, 1},   {100, 59, 4, -1, 2, 1},     {100, 100, 3, -1, 4, 4},
      {38179, 1, 2, 0, 2, 1},   {38179, 1, 2, -1, 2, 0},    {38520, 9, 2, -1, 4, 0},
  };
  for (const Case& c : cases) {
    Human& npc = fight->Npcs[7];
    npc.NpcKind = c.kind;
    npc.AttackSkill = 100101;
    npc.AttackSkillLevel = c.level;
    npc.CurrentAction = c.action;
    npc.LinkIndex = c.link;
    npc.ReachShape = 0;
    fight->ExecuteSkill(1, 7);
    EXPECT_EQ(npc.Reach, c.reach) << c.kind << " " << c.level;
    EXPECT_EQ(npc.Reach2, c.reach2) << c.kind << " " << c.level;
  }
  // The reach is also written to the NPC's AI profile, so the AI measures with the same number. 4
  // is the result of the last case.
  EXPECT_EQ(fight->AiProfiles[7][kAiAttackReach], 4);
  // Kind 44008 gets its skill from ExecuteSkill, with none set here, and loses its name.
  fight->Npcs[8].NpcKind = 44008;
  fight->Npcs[8].Name = "x";
  fight->ExecuteSkill(1, 8);
  EXPECT_EQ(fight->Npcs[8].AttackSkill, 380601);
  EXPECT_EQ(fight->Npcs[8].Reach, 2);
  EXPECT_TRUE(fight->Npcs[8].Name.empty());
}

// Adds the global managers that the weapon and school rules read. They outlive a single test, so
// TearDown must free them or the next SetUp would start on top of old data. ManId ties the battle
// record to the own man.
class OwnManSetupTest : public AttackSetupTest {
 protected:
  static constexpr int32_t kOwnId = 4242;
  void SetUp() override {
    ManManager.Create(kOwnId).AddOwnMan();
    wb_Role1.Create();
    Own().ManId = kOwnId;
  }
  void TearDown() override {
    wb_Role1.Free();
    ManManager.Free();
  }
};

// RequestedCommand decides, not PendingCommand, which stays 3 in both halves. The firearm's skill
// has level 1 but reach 8, so its reach does not come from the level scale; the own skill at level
// 100 gets the scale's 7.
TEST_F(OwnManSetupTest, FirearmOnTheSpecialAttackButton) {
  Own().WeaponItem = 14903;
  fight->RequestedCommand = 3;
  fight->PendingCommand = 3;
  Own(100101, 100).ReachShape = 0;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 397601);
  EXPECT_EQ(Own().AttackSkillLevel, 1);
  EXPECT_EQ(Own().Reach, 8);
  fight->RequestedCommand = 2;  // another button keeps the own skill
  Own(100101, 100);
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(Own().AttackSkill, 100101);
  EXPECT_EQ(Own().Reach, 7);
}

// Outside its school, skill 190501 has reach 0 even at level 100. With sectId 19 the reach is the
// level's, and the area grows by one at levels 10, 40, 80 and 120, then stays at 4.
TEST_F(OwnManSetupTest, SchoolFamilyAreaGrowsWithTheLevel) {
  Twb_Player record;
  record.sectId = 19;
  GetOwnMan()->player = &record;
  fight->PendingCommand = 2;
  struct Case {
    uint16_t level;
    uint8_t reach2;
  } cases[] = {{9, 0}, {10, 1}, {39, 1}, {40, 2}, {79, 2}, {80, 3}, {119, 3}, {120, 4}, {600, 4}};
  for (const Case& c : cases) {
    Own(190501, c.level);
    fight->ExecuteSkill(0, 0);
    EXPECT_EQ(Own().Reach2, c.reach2) << c.level;
    EXPECT_EQ(Own().Reach, TLUMEK_Fight::ReachForLevel(c.level, false)) << c.level;
  }
  // The record lives on this test's stack, so the pointer must be cleared before the test returns
  // and TearDown frees the man. The checks above are EXPECTs, so a failure still gets here.
  GetOwnMan()->player = nullptr;
}

}  // namespace
