/*
 * Sets up a role, runs RecoveryTick once or a few times and compares jing, qi, shen, inner force,
 * satiety, hydration and conditions with values worked out by hand. Ticks build on each other:
 * what one leaves behind is the start of the next unless the test sets it again. Conditions work
 * in two ways, by stopping or slowing regeneration and by taking qi, and the tests keep these
 * apart by emptying satiety or by limiting the maxima.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "base/errors.h"
#include "world/tests/role_fixture.h"

namespace {

class RoleRecoveryTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Both must be above zero, since an empty satiety alone already stops regeneration.
    role->satiety = role->hydration = 100;
  }
};

TEST_F(RoleRecoveryTest, TheSchoolSkillSpeedsItsSchoolsValueAndConditionSevenHalvesIt) {
  Own().player->sectId = 26;
  role->schoolSkill = 25;
  role->jingMax = 200;
  // 150 + 61 = 211 is cut to the maximum of 200.
  role->jing = 150;  // nearest(600 x 1.02) div 10 = 61: full
  role->RecoveryTick();
  EXPECT_EQ(role->jing, 200);

  role->jing = 150;
  role->conditions[7] = 1;  // 612 div 20 = 30
  role->RecoveryTick();
  EXPECT_EQ(role->jing, 180);

  // Qi counts school 12's skill, not 26's; shen school 26's.
  role->conditions[7] = 0;
  // Large maxima keep the gains from being cut: qi gains 600 div 2 = 300, shen 612 div 2 = 306.
  role->qiMax = 1000;
  role->qi = 0;
  role->shenMax = 1000;
  role->shen = 0;
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 300);
  EXPECT_EQ(role->shen, 306);
}

TEST_F(RoleRecoveryTest, InnerForceGainsAtLeastOneUnlessFrenzyOrUnconsciousness) {
  // With so small a maximum the gain would round down to nothing; the lower limit makes it 1.
  role->innerForceMax = 3;
  role->RecoveryTick();
  EXPECT_EQ(role->innerForce, 1);
  Own().player->sectId = 23;
  role->schoolSkill = 90;
  role->innerForceMax = 1000;
  role->innerForce = 0;
  role->conditions[7] = 1;  // does not halve inner force
  role->RecoveryTick();
  EXPECT_EQ(role->innerForce, 327);
  // Condition 4 stops the gain altogether, so the value of the tick before remains.
  role->conditions[4] = 1;
  role->RecoveryTick();
  EXPECT_EQ(role->innerForce, 327);
}

TEST_F(RoleRecoveryTest, BlockingConditionsHungerAndThirstStopRegeneration) {
  role->jingMax = 100;
  // Condition 9 falls by 20 a tick and stops at 0: 25, 5, 0. The 15 further down shows that it
  // does not turn negative.
  role->conditions[9] = 25;
  role->RecoveryTick();
  EXPECT_EQ(role->jing, 0);
  EXPECT_EQ(role->conditions[9], 5);
  role->RecoveryTick();
  EXPECT_EQ(role->conditions[9], 0);
  role->conditions[9] = 15;
  role->RecoveryTick();
  EXPECT_EQ(role->conditions[9], 0);

  for (int c : {2, 3, 5, 8, 11, 20, 27}) {
    role->conditions = {};
    role->conditions[size_t(c)] = 1;
    role->jing = 0;
    // Filled again for each condition, as some of them, such as 2 and 8, take qi in the same tick.
    role->qi = 1000;
    role->qiMax = 1000;
    role->RecoveryTick();
    EXPECT_EQ(role->jing, 0) << c;
  }
  role->conditions = {};
  role->satiety = 0;  // hydration full: still nothing
  role->RecoveryTick();
  EXPECT_EQ(role->jing, 0);
}

TEST_F(RoleRecoveryTest, SatietyAndHydrationFallOnlyPastAHundredExperienceAndOutsideThePause) {
  role->combatExp = 100;
  role->RecoveryTick();
  EXPECT_EQ(role->satiety, 100);
  role->combatExp = 101;
  Own().hungerPause = 1;  // the own man's pause keeps both up
  role->RecoveryTick();
  EXPECT_EQ(role->satiety, 100);
  EXPECT_EQ(role->hydration, 100);
  Own().hungerPause = 0;
  // A tick takes 4 from each: 3 stops at 0 and 100 becomes 96.
  role->satiety = 3;
  role->RecoveryTick();
  EXPECT_EQ(role->satiety, 0);
  EXPECT_EQ(role->hydration, 96);
  // The second flag protects hydration: with only the first set it still falls to 92, with the
  // second it stays there.
  link->sustain = {true, false};
  role->RecoveryTick();
  EXPECT_EQ(role->hydration, 92);
  link->sustain = {false, true};
  role->RecoveryTick();
  EXPECT_EQ(role->hydration, 92);
  // Free water fills hydration to 100 rather than merely stopping the fall.
  role->freeWater = 1;
  role->RecoveryTick();
  EXPECT_EQ(role->hydration, 100);
  role->freeFoodWater = 1;
  role->attr51 = 9;
  role->RecoveryTick();
  EXPECT_EQ(role->satiety, 100);
  EXPECT_EQ(role->attr51, 0);
}

TEST_F(RoleRecoveryTest, HarmfulConditionsTakeQi) {
  role->satiety = 0;  // no regeneration in these steps
  role->qiMax = 400;
  role->qi = 30;
  role->conditions[2] = 1;  // a tenth of the maximum, 40, reaches 30
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 0);

  role->conditions = {};
  role->qi = 100;
  // Conditions 2 and 8 take a tenth of the maximum whatever their own value; 11 and 25 take the
  // value itself.
  role->conditions[8] = 1;  // 40
  role->conditions[11] = 7;
  role->conditions[13] = 9;  // 13, 14, 17 and 19 are not taken as amounts
  role->conditions[17] = 50;
  role->conditions[25] = 3;
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 100 - 40 - 7 - 3);

  role->conditions = {};
  role->qi = -5;  // nothing to take: a negative qi stays
  role->RecoveryTick();
  EXPECT_EQ(role->qi, -5);

  role->qi = 100;
  role->conditions[5] = -10;  // taken as 10
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 90);

  // The poison level against the poison amount, softened by skill and constitution, at least 1.
  role->conditions = {};
  // Level 3 times amount 40 gives 120, the amount's sign being dropped; divided by 5 that is 24,
  // and 90 - 24 = 66.
  role->conditions[14] = 3;
  role->conditions[13] = -40;
  role->basicSkills[8].level = 20;
  role->constitution = 16;  // 120 div (2 + 1 + 2) = 24
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 66);
  // The same amount with a positive sign costs only the minimum of 1.
  role->conditions[13] = 40;
  role->RecoveryTick();
  EXPECT_EQ(role->qi, 65);
}

}  // namespace
