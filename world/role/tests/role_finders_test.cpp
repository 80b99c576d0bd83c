/*
 * Checks the lookups that boil the role's belongings down to one number, such as the escort,
 * mercenary or pet item in its bags, the badge from bag 5, the badge of its best life skill, and
 * the figure that belongs to a pet item.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "world/tests/role_fixture.h"

namespace {

using RoleFindersTest = RoleTest;

TEST_F(RoleFindersTest, TheFirstTokenOfAFamilyDecidesByItsVariant) {
  EXPECT_EQ(role->FindEscortItem(), 0);
  Give(51501, 5, 0, 0, 3);
  EXPECT_EQ(role->FindEscortItem(), 51501);  // bag 5 only when bag 3 has none
  Give(20001, 3, 0, 0, 9);
  Give(47040, 3, 0, 0, 0);
  Give(47041, 3, 0, 0, 5);
  // 47040 is the first of its family in bag 3 and its variant is 0, so the answer is 0. Neither
  // 47041 behind it nor 51501 in bag 5 is used instead.
  EXPECT_EQ(role->FindEscortItem(), 0);
  role->bags[3][1].id = 0;  // a hole is passed over
  EXPECT_EQ(role->FindEscortItem(), 47041);
  Give(47161, 3, 0, 0, 1);
  role->bags[3][2].id = 0;
  EXPECT_EQ(role->FindEscortItem(), 47161);

  Give(43010, 3, 0, 0, 2);
  EXPECT_EQ(role->FindMercenaryItem(), 43010);
  Give(52019, 5, 0, 0, 0);
  Give(52001, 5, 0, 0, 4);
  // 52019 comes first with variant 0 and hides 52001 until its slot is emptied.
  EXPECT_EQ(role->FindPetItem(), 0);
  role->bags[5][1].id = 0;
  EXPECT_EQ(role->FindPetItem(), 52001);
}

TEST_F(RoleFindersTest, BadgesFromBagFiveAndTheBestLifeSkill) {
  EXPECT_EQ(role->GetBag5Badge(), 0);
  Give(50001, 5);
  Give(50521, 5);
  Give(50060, 5);
  // 50521 gives 2 although 50001 lies before it; without it the answer falls to 1.
  EXPECT_EQ(role->GetBag5Badge(), 2);
  role->bags[5][1].id = 0;
  EXPECT_EQ(role->GetBag5Badge(), 1);

  // The badge is ten times the index plus the tens of the level: index 6 at level 57 gives 60 + 5
  // = 65. The tens stop at 10, so level 150 gives 10 and not 15, and a best level below 10 gives
  // 0.
  const struct {
    size_t index;
    uint8_t level;
    uint8_t badge;
  } cases[] = {{6, 57, 65}, {6, 9, 0}, {0, 150, 10}, {10, 100, 110}, {3, 10, 31}};
  for (const auto& c : cases) {
    role->lifeSkills = {};
    role->lifeSkills[c.index].level = c.level;
    EXPECT_EQ(role->GetLifeSkillBadge(), c.badge) << c.index << " " << int(c.level);
  }
  role->lifeSkills[2].level = 10;  // ties go to the first
  role->lifeSkills[5].level = 10;
  role->lifeSkills[3].level = 0;
  EXPECT_EQ(role->GetLifeSkillBadge(), 21);
}

TEST_F(RoleFindersTest, PetItemsHaveTheirFigures) {
  EXPECT_EQ(Twb_Role::PetFigure(52001), 20504);
  EXPECT_EQ(Twb_Role::PetFigure(52008), 20511);
  // One fixed offset would not do: 52001 and 52008 lie 31497 above their figures, 52019 lies 31501
  // above.
  EXPECT_EQ(Twb_Role::PetFigure(52019), 20518);
  EXPECT_EQ(Twb_Role::PetFigure(52000), -1);
  EXPECT_EQ(Twb_Role::PetFigure(52020), -1);
}

}  // namespace
