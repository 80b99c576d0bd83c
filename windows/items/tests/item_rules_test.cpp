// The shared item rules: switched-on gear, storable classes, the generic and the id-specific
// use preconditions, the content choice request and the confirmation continuations.
#include "windows/items/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "windows/tests/item_use_fixture.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Calls the shared item rules directly and compares their answers with the notices, packets and
// role fields they leave behind. Most tests define their own items and set the role fields a rule
// reads to values on both sides of a limit. Notices() keeps its texts between reads, so one
// comparison at the end of a test can cover all its refusals in order. Some rules change the role
// when they pass, which makes the order of calls part of those tests.
class ItemRulesTest : public ItemUseTest {};

TEST_F(ItemRulesTest, SwitchedOnSpecialGearIsRefused) {
  // For this id the state is the value's low part times 256 plus the third argument: 3 * 256 + 232
  // = 1000. With 231 it is 999, which counts as switched on.
  EXPECT_FALSE(RefuseActivatedItem(11178, 3, 232));  // state 1000: switched off
  EXPECT_TRUE(RefuseActivatedItem(11178, 3, 231));
  EXPECT_TRUE(RefuseActivatedItem(24086, 0x0403, 231));
  EXPECT_FALSE(RefuseActivatedItem(24086, 0x0403, 232));  // only the value's low bits count
  // These ids carry the state directly in the value, with 0 as the third argument: 1000 passes and
  // 999 is refused.
  EXPECT_FALSE(RefuseActivatedItem(26098, 1000, 0));
  EXPECT_TRUE(RefuseActivatedItem(26099, 999, 0));
  // State 0 would be refused for the ids above, but 11177 is not under this rule.
  EXPECT_FALSE(RefuseActivatedItem(11177, 0, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>(3, "该物品已启用，无法执行此动作"));
}

// Class 9 is refused only in mode 0, classes 4 and 12 in modes 0 and 1, and mode 2 takes all five
// classes tried.
TEST_F(ItemRulesTest, StorableClassesByMode) {
  struct Case {
    uint8_t itemClass;
    bool mode0, mode1;
  };
  for (const Case& c : {Case{9, false, true}, Case{4, false, false}, Case{12, false, false},
                        Case{0, true, true}, Case{11, true, true}}) {
    Define(uint16_t(30100 + c.itemClass), 18).SetItemClass(c.itemClass);
    EXPECT_EQ(IsItemKindStorable(uint16_t(30100 + c.itemClass), 0), c.mode0) << int(c.itemClass);
    EXPECT_EQ(IsItemKindStorable(uint16_t(30100 + c.itemClass), 1), c.mode1) << int(c.itemClass);
    EXPECT_TRUE(IsItemKindStorable(uint16_t(30100 + c.itemClass), 2));
  }
}

TEST_F(ItemRulesTest, FoodSkillsNeedsAndRoleKind) {
  // The two foods differ only in the amount of attribute 52. At satiety 95 the first reaches 95 +
  // 6 = 101 and is refused, the second reaches exactly 100 and passes.
  Define(30200, 18).SetAttribute(1, 40, 3).SetAttribute(2, 52, 6);
  Define(30201, 18).SetAttribute(1, 40, 3).SetAttribute(2, 52, 5);
  role_->satiety = 95;
  EXPECT_FALSE(CanRoleUseItem(30200));
  EXPECT_TRUE(CanRoleUseItem(30201));
  EXPECT_EQ(Notices(), std::vector<std::string>{"饱食度太高，无法食用"});

  Define(30202, 18).SetNeedSkill(1007, 30);
  EXPECT_TRUE(CanRoleUseItem(30202));  // not learned at all passes
  role_->SetSkill(1007, 29, 1);
  EXPECT_FALSE(CanRoleUseItem(30202));
  role_->SetSkill(1007, 30, 1);
  EXPECT_TRUE(CanRoleUseItem(30202));
  Define(30203, 18).SetNeedSkill(3607, 80);
  // 3607 stays at level 10 of the 80 needed, so the later pass can come only from the substitute
  // skill.
  role_->SetSkill(3607, 10, 1);
  EXPECT_FALSE(CanRoleUseItem(30203));
  role_->SetSkill(3616, 60, 1);  // the substitute needs only level 60
  EXPECT_TRUE(CanRoleUseItem(30203));

  Define(30204, 18).SetNeed(170, 20);
  Define(30205, 18).SetNeed(21, 50);   // basic skill 2 at level 50
  Define(30206, 18).SetNeed(22, 500);  // basic skill 2 with 500 points
  role_->literacy = 19;
  // Level 50 just meets the need of 30205, while 499 points fall one short of the 500 that 30206
  // asks for.
  role_->basicSkills[2] = {50, 499};
  EXPECT_FALSE(CanRoleUseItem(30204));
  EXPECT_TRUE(CanRoleUseItem(30205));
  EXPECT_FALSE(CanRoleUseItem(30206));
  Define(30207, 18).SetNeedRoleKind(2);
  role_->roleKind = 1;
  EXPECT_FALSE(CanRoleUseItem(30207));
  role_->roleKind = 2;
  EXPECT_TRUE(CanRoleUseItem(30207));
  EXPECT_EQ(Notices().size(), 1u);  // only the food refusal has a text
}

TEST_F(ItemRulesTest, IdRulesOfTheHammersMoneyAndPacks) {
  // The check is not read-only: passing sets fateHammer to 1, so the same call is refused the
  // second time.
  EXPECT_TRUE(CheckItemUsable(37299, 0, 0));
  EXPECT_FALSE(CheckItemUsable(37299, 0, 0));
  EXPECT_EQ(role_->itemUse.fateHammer, 1);
  role_->money = 5800001;
  EXPECT_FALSE(CheckItemUsable(37321, 0, 0));
  role_->money = 5800000;
  EXPECT_TRUE(CheckItemUsable(37321, 0, 0));
  EXPECT_TRUE(CheckItemUsable(40938, 0, 0));
  // This refusal adds no notice, which is why six refusals leave five texts.
  EXPECT_FALSE(CheckItemUsable(40942, 0, 0));
  role_->combatExp = 20000001;
  EXPECT_FALSE(CheckItemUsable(28315, 0, 0));
  role_->combatExp = 4999999;
  // 28316 has a lower limit on combat experience and 28315 an upper one, so 4999999 fails the
  // first and passes the second.
  EXPECT_FALSE(CheckItemUsable(28316, 0, 0));
  EXPECT_TRUE(CheckItemUsable(28315, 0, 0));  // weightless contents fit
  // Like the hammer, a pass leaves state behind: the second call finds the first slot occupied.
  EXPECT_TRUE(CheckItemUsable(37339, 0, 0));
  EXPECT_FALSE(CheckItemUsable(37339, 0, 0));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"天命锤效果仍在", "身上金钱空间不足。不可使用",
                                                 "已超过使用之实战上限", "未达使用之实战上限",
                                                 "进阶技能的第一个物品栏已有物品"}));
}

TEST_F(ItemRulesTest, GiftPacksNeedRoomForTheirEighteenPieces) {
  Define(30400, 18);
  for (int i = 0; i < 282; ++i) role_->AddItem(30400, uint16_t(i), 0, 0);
  EXPECT_TRUE(CheckItemUsable(28315, 0, 0));  // 282 held + 18 = 300
  // One more piece makes 283 + 18 = 301, just over the limit of 300.
  role_->AddItem(30400, 999, 0, 0);
  EXPECT_FALSE(CheckItemUsable(28315, 0, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"空间或负重不足"});
}

TEST_F(ItemRulesTest, SchoolTokensNeedNoSchoolAndTheirRoleKind) {
  struct Case {
    uint16_t id;
    uint8_t roleKind;
    bool usable;
  };
  // Only the role kind changes between the cases. 37731 passes for kind 1 and fails for kind 2, so
  // the kind alone decides there.
  for (const Case& c : {Case{33777, 1, true}, Case{37731, 1, true}, Case{37731, 2, false},
                        Case{37729, 2, true}, Case{37730, 1, false}}) {
    role_->roleKind = c.roleKind;
    EXPECT_EQ(CheckItemUsable(c.id, 0, 0), c.usable) << c.id << " " << int(c.roleKind);
  }
}

TEST_F(ItemRulesTest, ItemListsSumWeightAndCountWithoutGoingBelowZero) {
  Define(30300, 18).SetWeight(3);
  // Starting at -1 shows that the totals are overwritten, not added to: adding would give 8 and 2.
  int32_t weight = -1, count = -1;
  SumItemList({{30300, 4}, {30300, -1}}, weight, count);
  EXPECT_EQ(weight, 9);
  EXPECT_EQ(count, 3);
  // The raw sums would be -12 and -4; both come out as 0.
  SumItemList({{30300, -4}}, weight, count);
  EXPECT_EQ(weight, 0);
  EXPECT_EQ(count, 0);
}

TEST_F(ItemRulesTest, TheContentChoiceNamesTheItemAndTheLine) {
  SendContentChoice(0x1234, 3);
  // The item id goes out low byte first, so 0x1234 becomes 34 12, followed by the line number.
  EXPECT_EQ(Sent(), std::vector<std::string>{"A2 33 34 12 03"});
}

TEST_F(ItemRulesTest, LearningPointsContinuationsUseThePieceFirst) {
  const int32_t slot = Give(48026);
  role_->studyPoints = 0;
  ConfirmUseLearnPoints(false, slot);
  EXPECT_EQ(role_->studyPoints, 0);
  EXPECT_TRUE(Sent().empty());
  // A confirmed use swaps 0 for 65200 and 65200 for 0. Any other amount, such as 1234 below, stays
  // as it is, yet the use is still sent, hence three packets.
  ConfirmUseLearnPoints(true, slot);
  EXPECT_EQ(role_->studyPoints, 65200);
  ConfirmUseLearnPoints(true, slot);
  EXPECT_EQ(role_->studyPoints, 0);
  role_->studyPoints = 1234;
  ConfirmUseLearnPoints(true, slot);
  EXPECT_EQ(role_->studyPoints, 1234);
  EXPECT_EQ(SentHeads().size(), 3u);
  // 1234 is less than the 10000 to take off, so the points stop at 0 instead of wrapping.
  ConfirmUseLearnMinus10k(true, slot);
  EXPECT_EQ(role_->studyPoints, 0);
  ConfirmUseLearnPlus25k(true, slot);
  EXPECT_EQ(role_->studyPoints, 25000);
  role_->baleful = 600000;
  // Storing takes 500000 off the aura, 600000 to 100000, and drawing adds the same amount back.
  ConfirmUseStoreAura(true, slot);
  EXPECT_EQ(role_->baleful, 100000);
  ConfirmUseDrawAura(true, slot);
  EXPECT_EQ(role_->baleful, 600000);
}

}  // namespace
