/*
 * Exercises the level and item lookups against the fixture's role, and the mapping from school to
 * contest battle, where 13 and 0 yield 0.
 */
#include "world/role/rules/own_rules.h"

#include <array>

#include "world/tests/role_fixture.h"

namespace {

using OwnRulesTest = RoleTest;

TEST_F(OwnRulesTest, SkillLevelsAreMinusOneUntilLearntAndZeroIsALevel) {
  EXPECT_EQ(GetOwnSkillLevel(3202), -1);
  role->SetSkill(3202, 0, 5);
  EXPECT_EQ(GetOwnSkillLevel(3202), 0);
  role->SetSkill(1904, 45, 0);
  EXPECT_EQ(GetOwnSkillLevel(1904), 45);
  EXPECT_EQ(GetOwnSkillLevel(1905), -1);
  // With the role gone the lookup must answer -1, not the 45 stored above.
  wb_Role1.Free();
  EXPECT_EQ(GetOwnSkillLevel(1904), -1);
}

TEST_F(OwnRulesTest, ItemChecksAskForAllOrAny) {
  Give(50657, 1);
  const std::array<uint16_t, 2> both{50657, 50658};
  EXPECT_FALSE(CheckOwnItems(both, 1));
  EXPECT_TRUE(CheckOwnItems(both, 2));
  // Mode 3 fails although one of the two items is held, which satisfies mode 2.
  EXPECT_FALSE(CheckOwnItems(both, 3));
  Give(50658, 1);
  EXPECT_TRUE(CheckOwnItems(both, 1));
}

TEST(SchoolContestTest, SchoolsNameTheirContestBattles) {
  const std::pair<int32_t, int32_t> cases[] = {{10, 24029}, {11, 11415}, {21, 11415}, {22, 11415},
                                               {36, 36009}, {13, 0},     {0, 0}};
  for (const auto& [school, battle] : cases) EXPECT_EQ(SchoolContestBattle(school), battle);
}

}  // namespace
