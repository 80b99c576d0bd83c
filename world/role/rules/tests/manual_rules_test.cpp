// Learning from manuals: the room for another art, the special arts' conditions, the level an
// ultimate art's manual teaches and the prerequisites of the ultimate arts.
#include "world/role/rules/manual_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "world/role/rules/item_use_checks.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/editions.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

// Gives each test a role, stage tables for the online time and three cleared edition flags. The
// flags are globals that outlive the test, so their values are put back afterwards.
class ManualRulesTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    StageTables.Create();
    savedEditions_ = {EditionSC, EditionHK, EditionTD};
    EditionSC = EditionHK = EditionTD = 0;
  }
  void TearDown() override {
    EditionSC = savedEditions_[0];
    EditionHK = savedEditions_[1];
    EditionTD = savedEditions_[2];
    RoleTest::TearDown();
  }
  // The arts in the first skill entries, in order.
  void Hold(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    // The old arts are wiped first, so a second Hold replaces the first instead of adding to it.
    role->skills = {};
    size_t entry = 0;
    for (const auto& [art, level] : arts) role->skills[entry++] = {0, level, 0, art};
  }
  void InSchool(uint16_t school, uint8_t schoolSkill) {
    role->SetSchool(school);
    role->schoolSkill = schoolSkill;
  }
  // A role that meets every special-art condition.
  void QualifyForSpecialArts() {
    role->combatExp = 40000000;
    role->worldExp = 30000;
    // The online time counts units of 75 s: 192000 of them are 4000 hours, and the 216000 used for
    // other manuals are 4500.
    StageTables->onlineTime = 192000;
    role->fortune = 30;
    for (const size_t skill : {0, 1, 2, 3, 4, 5, 11, 13}) role->basicSkills[skill].level = 130;
  }
  // Manual 58668's tier-2 conditions (and tiers 1 and 3 but the prerequisite).
  void QualifyFor58668(uint8_t courageAndConstitution) {
    StageTables->onlineTime = 216000;
    role->strength = 40;
    role->courage = role->constitution = courageAndConstitution;
    role->fortune = 60;
    role->agility = 45;
    role->combatExp = 80000000;
    role->worldExp = 100000;
    role->basicSkills[11].level = 130;
  }
  std::array<uint8_t, 3> savedEditions_{};
};

TEST_F(ManualRulesTest, FiftyArtsLeaveNoRoom) {
  for (size_t i = 0; i < 49; ++i) role->skills[i] = {0, 1, 0, uint16_t(1000 + i)};
  EXPECT_EQ(CheckSkillRoom(), "");
  // The fiftieth art fills the last entry. An empty answer means that there is room.
  role->skills[49] = {0, 1, 0, 1999};
  EXPECT_EQ(CheckSkillRoom(), "身上武功已满,不能习得");
  // An id of 0 marks a free entry wherever it lies, so a gap in the middle is room too.
  role->skills[10].id = 0;
  EXPECT_EQ(CheckSkillRoom(), "");
}

TEST_F(ManualRulesTest, SpecialArtsRefuseByCastrationSkillAndOnlineTime) {
  QualifyForSpecialArts();
  struct Case {
    const char* art;
    uint8_t castrated;
    bool allowed;
  };
  // Castration bars 3809 and 4019 but not 4010 or 4247. The role meets all other conditions, so
  // only this flag can change the answer.
  const Case cases[] = {
      {"3809", 0, true},  {"3809", 1, false}, {"4010", 1, true}, {"4247", 1, true},
      {"4019", 1, false}, {"4019", 0, true},  {"9999", 1, true},
  };
  for (const Case& c : cases) {
    role->castrated = c.castrated;
    EXPECT_EQ(CheckManualLearn(c.art), c.allowed ? "" : "条件不足") << c.art;
  }
  role->castrated = 0;
  role->basicSkills[2].level = 99;
  EXPECT_EQ(CheckManualLearn("3809"), "条件不足") << "基本剑法 at 99";
  // The skill is restored before the hours are cut, so that each refusal has a single cause.
  role->basicSkills[2].level = 130;
  // One unit below the 192000 needed; even 9999 is refused then.
  StageTables->onlineTime = 191999;
  EditionSC = EditionHK = EditionTD = EditionJF = 1;
  for (const char* art : {"3809", "3879", "4010", "4019", "4247", "9999"}) {
    EXPECT_EQ(CheckManualLearn(art), "条件不足") << art << ": no edition waives the hours";
  }
  // The fixture does not save this flag, so the test clears it itself.
  EditionJF = 0;
}

TEST_F(ManualRulesTest, AnArtTextThatIsNoNumberLearnsNothing) {
  // The role qualifies first, which leaves the text as the cause. A trailing letter or space is
  // enough for a refusal.
  QualifyForSpecialArts();
  for (const char* text : {"", "abc", "40x", "4010 "}) {
    EXPECT_EQ(CheckManualLearn(text), "条件不足") << '"' << text << '"';
  }
}

TEST_F(ManualRulesTest, PlainManualsNeedTheHoursWhateverTheEdition) {
  EditionSC = 1;
  StageTables->onlineTime = 215999;
  // 0 means that the manual teaches nothing. One unit under 4500 hours is refused although the
  // edition flag is set.
  EXPECT_EQ(ManualUsableLevel(57971), 0);
  StageTables->onlineTime = 216000;
  EXPECT_EQ(ManualUsableLevel(57971), 200);
  EXPECT_EQ(ManualUsableLevel(57974), 0) << "for a castrated role only";
  role->castrated = 1;
  EXPECT_EQ(ManualUsableLevel(57974), 200);
  // An id that is no known manual answers 0 as well.
  EXPECT_EQ(ManualUsableLevel(12345), 0);
  // Manual 33852 needs both the third rebirth and 2000000000 combat experience, and then teaches
  // only level 1. The steps take each condition away in turn.
  role->thirdRebirthDone = 1;
  role->combatExp = 1999999999;
  EXPECT_EQ(ManualUsableLevel(33852), 0);
  role->combatExp = 2000000000;
  EXPECT_EQ(ManualUsableLevel(33852), 1);
  role->thirdRebirthDone = 0;
  EXPECT_EQ(ManualUsableLevel(33852), 0);
}

TEST_F(ManualRulesTest, TieredManualsTakeTheFirstTierThatHolds) {
  // Manual 57978 (art 5522, school 23): the edition waives the hours of the tiered manuals.
  InSchool(23, 100);
  Hold({{2315, 200}});
  role->strength = 60;
  role->insight = 55;
  role->composure = 35;
  role->constitution = 50;
  role->worldExp = 50000;
  role->basicSkills[1].level = 130;
  StageTables->onlineTime = 215999;
  EXPECT_EQ(ManualUsableLevel(57978), 0);
  // With the hours still one unit short, the flag alone lifts the answer from 0 to 200.
  EditionSC = 1;
  EXPECT_EQ(ManualUsableLevel(57978), 200);
  // Tier 1 asks for insight 55, so 54 falls through to a lower tier instead of being refused.
  role->insight = 54;
  EXPECT_EQ(ManualUsableLevel(57978), 150) << "tier 3 needs insight 45";
  InSchool(22, 100);
  EXPECT_EQ(ManualUsableLevel(57978), 0) << "the prerequisite's school";
}

TEST_F(ManualRulesTest, Manual58668GivesItsMiddleTierWithoutThePrerequisite) {
  QualifyFor58668(33);
  // The role holds no art, so tiers 1 and 3 are closed and the 180 can only come from the middle
  // tier.
  EXPECT_FALSE(MeetsUltimatePrerequisite(5508, 1));
  EXPECT_EQ(ManualUsableLevel(58668), 180);
  Hold({{1107, 180}});
  EXPECT_EQ(ManualUsableLevel(58668), 200);
  // Art 1107 is still held, so tier 1 answers before the middle tier is looked at. Only without
  // the art does the missing point of courage and constitution lead to 0.
  QualifyFor58668(32);
  EXPECT_EQ(ManualUsableLevel(58668), 200) << "never 180 with courage 32";
  role->skills = {};
  EXPECT_EQ(ManualUsableLevel(58668), 0);
}

TEST_F(ManualRulesTest, Manual58675ReachesTierOneFromFightingAt125) {
  StageTables->onlineTime = 216000;
  InSchool(25, 0);
  Hold({{3898, 180}});
  role->strength = 60;
  role->fortune = 40;
  role->constitution = 50;
  role->worldExp = 48000;
  // Tier 1 accepts 125 here while tier 3 wants 130, so the lower tier is stricter in this skill.
  // With strength 59 closing tier 1, a role at 125 gets nothing and one at 130 gets 150.
  role->basicSkills[11].level = 125;
  EXPECT_EQ(ManualUsableLevel(58675), 200);
  role->strength = 59;
  EXPECT_EQ(ManualUsableLevel(58675), 0) << "tier 3 needs 搏击格斗 130";
  role->basicSkills[11].level = 130;
  EXPECT_EQ(ManualUsableLevel(58675), 150);
}

TEST_F(ManualRulesTest, Manual58676IsForACastratedRole) {
  StageTables->onlineTime = 216000;
  Hold({{3810, 200}});
  role->courage = 30;
  role->insight = 40;
  role->agility = 50;
  role->worldExp = 48000;
  role->basicSkills[2].level = 130;
  // Everything but the castration is met, so the flag alone moves the answer from 0 to 200.
  EXPECT_EQ(ManualUsableLevel(58676), 0);
  role->castrated = 1;
  EXPECT_EQ(ManualUsableLevel(58676), 200);
}

TEST_F(ManualRulesTest, InsightAtMostBoundsManual58669) {
  StageTables->onlineTime = 216000;
  InSchool(26, 100);
  Hold({{2618, 180}});
  role->strength = 60;
  role->fortune = 50;
  role->constitution = 55;
  role->combatExp = 50000000;
  role->worldExp = 50000;
  role->basicSkills[11].level = 130;
  // Insight is an upper limit here, so more of it teaches less: up to 25 gives 200, 26 to 28 give
  // 150, and 29 passes both limits.
  const std::pair<uint8_t, uint16_t> cases[] = {{25, 200}, {26, 150}, {28, 150}, {29, 0}};
  for (const auto& [insight, level] : cases) {
    role->insight = insight;
    EXPECT_EQ(ManualUsableLevel(58669), level) << int(insight);
  }
}

// A prerequisite depends on the art, the tier and often the school, and a lower tier is not simply
// an easier one. Art 5503 takes 3810 at 200 for tier 1, but for tier 3 it wants 1523 at 170 beside
// 3810 at 150, so 3810 at 300 alone fails.
TEST_F(ManualRulesTest, ThePrerequisitesOfTheUltimateArts) {
  struct Case {
    uint16_t art;
    uint8_t tier;
    uint16_t school;
    uint8_t schoolSkill;
    std::initializer_list<std::pair<uint16_t, uint16_t>> arts;
    bool meets;
  };
  // The rows sit on both sides of a limit where they can. For 5507, tier 1 takes either 3883 and
  // 3887 both at 200 or 3207 at 170, while tier 3 wants all three. For 5510 and 5525 the school
  // decides which art counts: 4020 serves school 36 but not 26.
  const Case cases[] = {
      {5500, 1, 26, 99, {{2618, 300}}, false},
      {5500, 1, 26, 100, {{2618, 300}}, true},
      {5500, 3, 25, 100, {{2618, 300}}, false},
      {5504, 1, 25, 0, {{3898, 180}}, true},
      {5504, 3, 25, 0, {{2514, 170}}, true},
      {5504, 1, 25, 0, {{2514, 170}}, false},
      {5521, 1, 0, 0, {{3305, 200}}, true},
      {5521, 1, 33, 0, {{3305, 200}}, false},
      {5521, 1, 33, 100, {{3305, 200}}, true},
      {5503, 3, 0, 0, {{3810, 300}}, false},
      {5503, 3, 0, 0, {{3810, 150}, {1523, 170}}, true},
      {5503, 3, 0, 0, {{3810, 149}, {1523, 170}}, false},
      {5503, 1, 0, 0, {{3810, 200}}, true},
      {5507, 1, 0, 0, {{3883, 200}, {3887, 199}}, false},
      {5507, 1, 0, 0, {{3883, 200}, {3887, 200}}, true},
      {5507, 1, 0, 0, {{3207, 170}}, true},
      {5507, 3, 0, 0, {{3883, 100}, {3887, 100}, {3207, 170}}, true},
      {5507, 3, 0, 0, {{3883, 200}, {3887, 200}}, false},
      {5510, 1, 26, 100, {{2621, 80}}, true},
      {5510, 3, 26, 100, {{2621, 80}}, false},
      {5510, 3, 26, 100, {{2621, 80}, {2623, 170}}, true},
      {5510, 1, 21, 100, {{2621, 80}}, false},
      {5510, 1, 36, 100, {{4020, 200}}, true},
      {5510, 1, 26, 100, {{4020, 200}}, false},
      {5510, 1, 30, 100, {{2621, 80}, {4020, 200}}, false},
      {5525, 1, 32, 100, {{3205, 180}}, true},
      {5525, 1, 33, 100, {{3205, 180}}, false},
      {5525, 1, 33, 100, {{3308, 180}}, true},
      {5501, 3, 19, 100, {{1909, 180}}, true},
      {5501, 1, 19, 100, {{1909, 180}}, false},
      {5532, 1, 0, 0, {{1050, 179}}, false},
      {5532, 1, 0, 0, {{1050, 180}}, true},
      {5506, 1, 0, 0, {{1050, 300}}, false},
      {5515, 1, 0, 0, {{1050, 300}}, false},
      {5499, 1, 0, 0, {{1050, 300}}, false},
      {5502, 2, 0, 0, {{2708, 180}}, false},
      {5502, 3, 0, 0, {{2708, 180}}, true},
  };
  for (const Case& c : cases) {
    // School and arts are both set anew for each row, so no row profits from the one before.
    InSchool(c.school, c.schoolSkill);
    Hold(c.arts);
    EXPECT_EQ(MeetsUltimatePrerequisite(c.art, c.tier), c.meets)
        << c.art << " tier " << int(c.tier) << " school " << c.school;
  }
}

}  // namespace
