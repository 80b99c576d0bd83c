// The war HUD's skill places: a cast starts the cool-down of the place holding the skill, the
// force and the cool-down gate the keys, and the range marks cleared.
#include "battle/war/war_hud_skills.h"

#include "battle/war/tests/war_hud_fixture.h"

namespace {

class WarHudSkillsTest : public ::testing::Test, public WarHudInputFixture {
 protected:
  void SetUp() override { MakeWar(); }
  void TearDown() override { EndWar(); }
};

TEST_F(WarHudSkillsTest, ACastStartsTheFirstPlaceHoldingTheSkill) {
  Dota().DotaHeroDef[7].Skills[3][0].SkillId = 4082;  // G holds F's skill too
  FillSkillPlace(*hud, 3, 4);
  hud->SkillPlaces[2].def.SkillId = 9999;  // the shown level's number does not name the skill
  SkillUsed(4082);
  EXPECT_EQ(hud->SkillPlaces[2].LastUse, 100000u);
  EXPECT_EQ(hud->SkillPlaces[3].LastUse, 0u);
  wb_NowTime = 200000;
  SkillUsed(4242);
  for (const WarSkillPlace& p : hud->SkillPlaces) EXPECT_NE(p.LastUse, 200000u);
  EXPECT_FALSE(TakeCancel());
  EXPECT_EQ(hud->ClickMode, WarHudState::kNormal);
}

// On family B a cast drops the pending command and arms the plain attack; skill 4132 then
// also acts as key D, arming D's skill.
TEST_F(WarHudSkillsTest, OnFamilyBACastCancelsAndArmsTheAttack) {
  game->map = 17011;
  fight->CellRecordAt(3, 4).MoveMark = 1;
  SkillUsed(4080);
  EXPECT_TRUE(TakeCancel());
  EXPECT_EQ(hud->ClickMode, WarHudState::kAttackArmed);
  EXPECT_EQ(fight->CellRecordAt(3, 4).MoveMark, 0);
  EXPECT_EQ(hud->PendingSkill, 0);
  // Skill 4132 on S; D holds an area skill ready to arm.
  Dota().DotaHeroDef[7].Skills[0][0].SkillId = 4132;
  Dota().DotaHeroDef[7].Skills[1][0] = Dota().DotaHeroDef[7].Skills[2][0];
  FillSkillPlaces(*hud);
  SkillUsed(4132);
  EXPECT_EQ(hud->SkillPlaces[0].LastUse, 100000u);
  EXPECT_EQ(hud->ClickMode, WarHudState::kSkillArmed);
  EXPECT_EQ(hud->PendingSkill, 2);
}

// A place's skill is named by the level-1 entry of the viewed hero's kind; none for a kind
// outside 1..51, a place outside 1..4 or no viewed hero.
TEST_F(WarHudSkillsTest, APlacesSkillIsItsLevelOneEntry) {
  Dota().DotaHeroDef[0].Skills[1][0].SkillId = 4131;
  Dota().DotaHeroDef[50].Skills[1][0].SkillId = 4290;
  const struct {
    uint8_t kind;
    int32_t place, skill;
  } cases[] = {{8, 2, 4081}, {1, 2, 4131}, {51, 2, 4290}, {0, 2, 0},
               {52, 2, 0},   {8, 0, 0},    {8, 5, 0}};
  for (const auto& c : cases) {
    hero->HeroKind = c.kind;
    EXPECT_EQ(SkillPlaceId(c.place), c.skill) << int(c.kind) << " " << c.place;
  }
  hero->HeroKind = 8;
  hud->ViewHero = 0;
  EXPECT_EQ(SkillPlaceId(2), 0);
  WarHud.Free();
  EXPECT_EQ(SkillPlaceId(2), 0);
}

TEST_F(WarHudSkillsTest, TheForceCoversTheCostOrANoticeSaysSo) {
  const struct {
    int32_t force;
    bool enough;
  } cases[] = {{50, true}, {49, false}, {0, false}, {5000, true}};
  for (const auto& c : cases) {
    hero->InnerForce = c.force;
    EXPECT_EQ(HasForceFor(1), c.enough) << c.force;
    EXPECT_EQ(TakeNotices(), c.enough ? std::vector<std::string>{}
                                      : std::vector<std::string>{"内力不足,无法使用/0"});
  }
  EXPECT_FALSE(HasForceFor(0));
  EXPECT_FALSE(HasForceFor(5));
  hud->ViewHero = 0;
  EXPECT_FALSE(HasForceFor(1));
}

TEST_F(WarHudSkillsTest, CooledDownNeedsTheTimeAndTheOwnTurnInAMatch) {
  using T = WarHudSkillsTest;
  const struct {
    const char* name;
    uint32_t lastUse;
    void (*state)(T&);
    bool cooled;
  } cases[] = {
      {"never used", 0, nullptr, true},
      {"10 s ago", 90000, nullptr, false},
      {"10.001 s ago", 89999, nullptr, true},
      {"used in the future", 100001, nullptr, true},
      {"another battle kind", 0, [](T& t) { t.fight->BattleKind = 18; }, false},
      {"outside a match", 0, [](T&) { wb_Role1->matchBattleFlag = 0; }, false},
      {"without the turn", 0, [](T& t) { t.fight->Players[0].TurnGranted = 0; }, false},
      {"without a battle", 0, [](T&) { BattleState.Free(); }, false},
  };
  for (const auto& c : cases) {
    EndWar();
    MakeWar();
    hud->SkillPlaces[0].LastUse = c.lastUse;
    if (c.state) c.state(*this);
    EXPECT_EQ(CooledDown(1), c.cooled) << c.name;
  }
  EXPECT_FALSE(CooledDown(5));
}

TEST_F(WarHudSkillsTest, ClearingTakesTheThreeMarksOfEveryCellAndTheFlag) {
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{250, 250}, std::pair{7, 200}}) {
    CellRecord& cell = fight->CellRecordAt(row, column);
    cell.MoveMark = cell.RangeMark = cell.EffectMark = cell.FormationMark = 1;
  }
  fight->RangeMarked = 1;
  ClearRangeMarks();
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{250, 250}, std::pair{7, 200}}) {
    const CellRecord& cell = fight->CellRecordAt(row, column);
    EXPECT_EQ(cell.MoveMark + cell.RangeMark + cell.EffectMark, 0);
    EXPECT_EQ(cell.FormationMark, 1);
  }
  EXPECT_EQ(fight->RangeMarked, 0);
  BattleState.Free();
  EXPECT_NO_THROW(ClearRangeMarks());
}

}  // namespace
