/*
 * Checks the own role's bookkeeping: the request limit, the carrying capacity and weight, the item
 * counts and grades, the clears, the badges and the values kept in the own man's record. Give puts
 * a piece into a numbered bag with an optional state, and that state decides which counts see it.
 * A state's 0x80 bit is a mark laid over the number below it, so a test of the state has to say
 * whether the mark matters. Bags are read up to their used length, so code that edits a bag
 * directly must keep bagLen in step.
 */
#include "world/role/own_role.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/now_time.h"
#include "world/tests/role_fixture.h"

namespace {

using OwnRoleTest = RoleTest;

TEST_F(OwnRoleTest, FiveRequestsPassInAWindowThatRestartsAfterMoreThanOneSecond) {
  wb_NowTime = 5000;
  // The first request opens the window at 5000 and these five use it up.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(role->CanSendRequest()) << i;
  wb_NowTime = 5900;
  EXPECT_FALSE(role->CanSendRequest());
  // A refused request is not counted, so the count stays at 5.
  EXPECT_EQ(role->requestCount, 5);
  wb_NowTime = 6000;  // exactly 1000 ms after the window began: still the old window
  EXPECT_FALSE(role->CanSendRequest());
  wb_NowTime = 6001;
  // At 6001 the window is 1001 ms old, so a new one opens, and this request is already the first
  // of its five.
  EXPECT_TRUE(role->CanSendRequest());
  EXPECT_EQ(role->requestCount, 1);
  EXPECT_EQ(role->requestWindowStart, 6001u);
}

TEST_F(OwnRoleTest, CapacityComesFromStrengthConstitutionCarriedItemsSchoolAndPet) {
  role->strength = 20;
  role->constitution = 10;
  EXPECT_EQ(role->GetCarryWeight(), 130);

  // State 3 is a pick-up still pending.
  Give(40331, 3, 3);  // a pick-up not yet confirmed carries nothing
  Give(40515, 3, 15);
  EXPECT_EQ(role->GetCarryWeight(), 130);
  Give(40331, 3);
  Give(40331, 3);
  Give(37387, 3, 20);  // states above 15 count
  // The two pieces of 40331 and the one of 37387 add 200 together to the base of 130.
  EXPECT_EQ(role->GetCarryWeight(), 330);

  // Entries and used length are cleared together, so the carried bonuses drop out and the base is
  // 130 again.
  role->bags[3].fill(ItemSlot{});
  role->bagLen[3] = 0;
  role->SetSchool(15);
  // With school 15 the bonus grows by 2 at skills 13, 25 and 37, so 12 still gives nothing. With
  // school 14 the same skill 37 adds nothing.
  for (const auto& [skill, bonus] : {std::pair{12, 0}, {13, 2}, {25, 4}, {37, 6}}) {
    role->schoolSkill = uint8_t(skill);
    EXPECT_EQ(role->GetCarryWeight(), 130 + bonus) << skill;
  }
  role->SetSchool(14);
  EXPECT_EQ(role->GetCarryWeight(), 130);

  role->selectedPet = 2;
  role->pets[2].itemId = 52008;
  // The kind of the selected pet decides its share: 20 for 52008 and 10 for 52001.
  EXPECT_EQ(role->GetCarryWeight(), 150);
  role->pets[2].itemId = 52001;
  EXPECT_EQ(role->GetCarryWeight(), 140);
  role->selectedPet = 6;  // no such pet
  EXPECT_EQ(role->GetCarryWeight(), 130);

  role->carryBonus = 65535;
  // The sum, 65665, no longer fits 16 bits; the call throws instead of handing back a wrapped,
  // small capacity.
  EXPECT_THROW(role->GetCarryWeight(), RangeError);
}

TEST_F(OwnRoleTest, WeightCountsWornPiecesAndCarriedStatesOnly) {
  DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6, .weight = 7});
  DefineTestItem({.id = 30001, .kind = 34, .weight = 3});
  DefineTestItem({.id = 50001, .kind = 40, .weight = 2});
  role->equip[6] = {11001, 0, 0, Twb_Role::kPendingPutOn};
  Give(30001, 4);
  Give(30001, 4, 17);  // in use: not carried
  Give(30001, 4, 21);
  Give(30001, 4, 0x80 | 20);  // the store mark does not matter
  Give(50001, 5, 19);         // dropped, not yet confirmed
  Give(50001, 5);
  Give(11001, 1, 3);
  // The worn piece gives 7, three of the four 30001 give 9, one 50001 gives 2 and the piece in bag
  // 1 gives 7, which makes 25. State 3 therefore weighs already, though it adds no capacity above.
  EXPECT_EQ(role->GetItemsWeight(), 7 + 3 * 3 + 2 + 7);
  EXPECT_EQ(role->CountCarriedPieces(false), 1 + 3 + 1 + 1);
  EXPECT_EQ(role->CountCarriedPieces(true), 1 + 3 + 1);
  // The worn piece and the seven in the bags, whatever their state.
  EXPECT_EQ(role->CountAllItems(), 1 + 7);
  EXPECT_EQ(role->CountBagItems(), 1 + 5);
}

TEST_F(OwnRoleTest, FreePiecesAreStateZeroAndInBagThreeAlsoFour) {
  Give(10001, 1, 4);
  Give(10001, 1, 0x80);
  Give(20001, 3, 4);
  Give(20001, 3, 0x84);  // a marked piece of state 4 is no free piece
  Give(20001, 3, 0, 5, 9);
  // The marked piece of state 0 is free, while state 4 is not free in bag 1.
  EXPECT_EQ(role->CountFreeItemById(10001), 1);
  EXPECT_EQ(role->CountItemById(10001), 2);
  EXPECT_EQ(role->CountFreeItemById(20001), 2);
  EXPECT_EQ(role->CountFreeItemByIdValue(20001, 5, 9), 1);
  // Only the piece of state 4 counts: the marked one is not free and the last has variant 9.
  EXPECT_EQ(role->CountFreeItemByIdVariant(20001, 0), 1);
  Give(50002, 5);
  EXPECT_EQ(role->CountFreeItemById(50002), 0);  // bag 5 never counts as free
  EXPECT_EQ(role->CountItemById(50002), 1);
  EXPECT_EQ(role->GetStoredItemByte(50002), 0);
  role->bags[5][0].variant = 6;
  EXPECT_EQ(role->GetStoredItemByte(50002), 6);
  // A piece of 20001 with variant 9 lies in bag 3, but only bag 5 is read.
  EXPECT_EQ(role->GetStoredItemByte(20001), 0);

  Give(40333, 3, 5);
  EXPECT_FALSE(role->HasFreeItem40333());
  Give(40333, 3, 17);
  // For this item state 17 is good enough, unlike the free counts above, while state 5 is not.
  EXPECT_TRUE(role->HasFreeItem40333());
}

TEST_F(OwnRoleTest, GradeComparesTheVariantWithTheDefaultInSinglePrecision) {
  DefineTestItem({.id = 20050, .kind = 20, .defaultVariant = 100});
  DefineTestItem({.id = 30050, .kind = 34, .defaultVariant = 100});
  DefineTestItem({.id = 20051, .kind = 20});
  EXPECT_EQ(role->GetItemGrade(20050), -1);
  Give(20050, 3, 0, 0, 66);
  // 66 and 33 of 100 lie right on the borders and still get the better grade, 0 and 1; 32 falls to
  // grade 2. A change of precision could tip these cases. An item not held gives -1.
  EXPECT_EQ(role->GetItemGrade(20050), 0);
  role->bags[3][0].variant = 33;
  EXPECT_EQ(role->GetItemGrade(20050), 1);
  role->bags[3][0].variant = 32;
  EXPECT_EQ(role->GetItemGrade(20050), 2);
  Give(30050, 4, 0, 0, 100);
  EXPECT_EQ(role->GetItemGrade(30050), -1);  // bag 4 is not searched
  Give(20051, 3, 0, 0, 50);
  EXPECT_EQ(role->GetItemGrade(20051), 0);  // no default variant: no division
}

TEST_F(OwnRoleTest, ClearingKeepsWhatEachClearLeaves) {
  Give(10001, 1, 0x85);
  Give(20001, 3, 0x80);
  Give(50001, 5, 0x81);
  role->equip[2] = {12001, 1, 1, 0};
  role->quickSlots[4].id = 20001;
  // Only the 0x80 bit goes: 0x85 becomes 5, not 0.
  role->ClearItemMarks();
  EXPECT_EQ(role->bags[1][0].state, 5);
  EXPECT_EQ(role->bags[3][0].state, 0);
  EXPECT_EQ(role->bags[5][0].state, 1);

  role->conditions[17] = 3;
  role->conditions[9] = 80;
  role->qiMax = 400;
  role->jingMax = 90;
  role->RestoreFull();
  EXPECT_EQ(role->qi, 400);
  EXPECT_EQ(role->jing, 90);
  // RestoreFull spares condition 17 but resets condition 9.
  EXPECT_EQ(role->conditions[17], 3);
  EXPECT_EQ(role->conditions[9], 0);

  role->ClearItems();
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_EQ(role->bagLen[1], 0);
  EXPECT_EQ(role->equip[2].id, 0);
  EXPECT_EQ(role->quickSlots[4].id, 0);
  EXPECT_EQ(role->CountAllItems(), 0);
}

TEST_F(OwnRoleTest, TheBadgesComeFromBagFiveAndTheHighestLifeSkill) {
  EXPECT_EQ(role->GetBag5Badge(), 0);
  role->bags[5][1].id = 50060;
  role->bags[5][2].id = 50521;
  role->bagLen[5] = 3;
  // Place 0 is left empty on purpose, so the search must go past an empty entry.
  EXPECT_EQ(role->GetBag5Badge(), 1);
  role->bagLen[5] = 1;  // beyond the used length: not there
  EXPECT_EQ(role->GetBag5Badge(), 0);

  const struct {
    size_t index;
    uint8_t level;
    uint8_t badge;
  } cases[] = {{6, 57, 65}, {6, 9, 0}, {0, 150, 10}, {10, 100, 110}, {3, 10, 31}};
  // The badge is ten times the skill's index plus a tenth of the level, at most 10: index 6 at
  // level 57 gives 60 + 5. Level 150 at index 0 stops at 10, and below level 10 there is no badge.
  for (const auto& c : cases) {
    role->lifeSkills.fill(LifeSkill{});
    role->lifeSkills[c.index].level = c.level;
    EXPECT_EQ(role->GetLifeSkillBadge(), c.badge) << c.index << " " << int(c.level);
  }
  role->lifeSkills[8].level = 10;  // equal levels: the first decides
  EXPECT_EQ(role->GetLifeSkillBadge(), 31);
}

TEST_F(OwnRoleTest, PlayerValuesLiveInTheOwnMansRecord) {
  Own().SetPlayerName("name");
  role->SetSchool(15);
  role->SetOrgId(70);
  role->SetOrgRank(75);
  EXPECT_EQ(Own().player->sectId, 15);
  EXPECT_EQ(Own().player->orgId, 70);
  EXPECT_EQ(role->GetOrgId(), 70);
  EXPECT_EQ(role->GetOrgRank(), 75);
  EXPECT_EQ(role->GetName(), "name");
  // With the men freed there is no record behind the setters and getters, so SetSchool(16) is lost
  // and the school reads 0.
  ManManager.Free();  // before the scene's managers exist: nothing kept, nothing read
  role->SetSchool(16);
  EXPECT_EQ(role->GetSchool(), 0);
  EXPECT_EQ(role->GetName(), "");
  EXPECT_EQ(role->championshipChoice, 1);  // the one value a new record does not start at 0
}

}  // namespace
