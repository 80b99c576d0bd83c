#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "ui/wb_cursor.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class RoleAgeingTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Bag-3 pieces of a kind that ages (the fixture's own bag-3 kind never does).
    for (uint16_t id :
         {20001, 20002, 20003, 20004, 20005, 20006, 20007, 47040, 47100, 47162, 47163, 57255}) {
      DefineTestItem({.id = id, .kind = 21});
    }
  }
  const ItemSlot& Slot(int32_t bag, int32_t slot) const {
    return role->bags[size_t(bag)][size_t(slot)];
  }
};

TEST_F(RoleAgeingTest, APieceAgesStepByStepAndIsRemovedWithItsName) {
  Give(20001, 3, 0, 0, 2);
  Give(30001, 4, 0x80 | 16, 0, 3);  // bag 4: state 16 goes back to 0, the mark stays
  role->AgeItems();
  EXPECT_EQ(Slot(3, 0).variant, 1);
  EXPECT_EQ(Slot(4, 0).variant, 2);
  EXPECT_EQ(Slot(4, 0).state, 0x80);
  EXPECT_TRUE(net->notices.empty());
  role->AgeItems();
  EXPECT_EQ(Slot(3, 0).id, 0);  // a hole until the next compaction
  EXPECT_EQ(role->bagLen[3], 1);
  EXPECT_EQ(role->bagCount[3], 0);
  EXPECT_EQ(net->notices, Texts{"i001损坏"});
  EXPECT_EQ(net->colours, std::vector<int32_t>{2});
  EXPECT_EQ(role->itemTotal, 1);
}

TEST_F(RoleAgeingTest, DeliveryTokensTellWhichJobFailed) {
  Give(47100, 3, 17, 0, 1);
  Give(47162, 3, 21, 0, 1);
  Give(47163, 3, 0, 0, 1);
  Give(47040, 3, 0, 0, 1);
  Give(51501, 5, 0, 0, 0);  // bag 5 removes at 1 and at 0
  role->AgeItems();
  EXPECT_EQ(net->notices, (Texts{"代送镖局包裹失败！", "代送驿站信件失败！", "代送镖局包裹失败！",
                                 "保镖失败！", "保护雇主失败！"}));
  EXPECT_EQ(role->itemTotal, 0);
  role->AgeItems();  // the holes are passed over
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_EQ(role->bagCount[5], 0);
}

TEST_F(RoleAgeingTest, PiecesThatNeverAgeOnTheTimedStep) {
  DefineTestItem({.id = 20018, .kind = 18});  // an antidote kind
  Give(20018, 3, 0, 0, 1);
  Give(57255, 3, 0, 0, 1);  // an excluded id
  Give(20002, 3, 3, 0, 1);  // a pick-up still pending
  Give(20003, 3, 0, 0, 200);
  Give(20004, 3, 0, 0, 0);  // nothing left to age: left alone
  Give(30002, 4, 0, 0, 0);
  Give(20005, 3, 0, 0, 2);  // the pieces after them still age
  role->AgeItems();
  for (int32_t slot = 0; slot < 6; ++slot) EXPECT_NE(Slot(3, slot).id, 0) << slot;
  EXPECT_EQ(Slot(3, 4).variant, 0);
  EXPECT_EQ(Slot(4, 0).id, 30002);
  EXPECT_EQ(Slot(3, 5).variant, 1);
  EXPECT_TRUE(net->notices.empty());
}

TEST_F(RoleAgeingTest, DroppedAndShownPiecesTakeTheirCopiesAlong) {
  GdItemManager.Create();
  GdItemManager->AddItemEx(20006, 4, 0, -1, 3, 20, 10);  // the own drop
  GdItemManager->AddItem(20006, 4, 3, 20, 10);           // a plain one stays
  Give(20006, 3, 19, 4, 3);
  Give(20007, 3, 20, 1, 2);
  role->quickSlots[5] = {.id = 20007, .value = 1, .variant = 2, .filled = 1, .bagSlot = 1};
  role->quickSlots[6] = {.id = 20007, .value = 1, .variant = 0, .filled = 1, .bagSlot = 1};
  role->quickSlots[7] = {.id = 20007, .value = 2, .variant = 2, .filled = 1, .bagSlot = 1};
  role->AgeItems();
  EXPECT_EQ(GdItemManager->Items[0], nullptr);
  EXPECT_NE(GdItemManager->Items[1], nullptr);
  EXPECT_EQ(Slot(3, 0).state, 0);
  EXPECT_EQ(Slot(3, 0).variant, 2);
  EXPECT_EQ(role->quickSlots[5].variant, 1);
  EXPECT_EQ(role->quickSlots[7].variant, 2);  // another value: another piece
  role->AgeQuickSlotItem(20007, 1, 0);
  EXPECT_EQ(role->quickSlots[6].id, 20007);  // a slot already at 0 is left alone
  EXPECT_EQ(role->quickSlots[6].variant, 0);
  role->AgeItems();
  EXPECT_EQ(role->quickSlots[5].id, 0);  // emptied at 0, as its piece is removed
  EXPECT_EQ(Slot(3, 1).id, 0);
}

TEST_F(RoleAgeingTest, DayAgeingRemovesWhatRunsOutAndCompacts) {
  Give(20001, 3, 0, 0, 5);
  Give(20002, 3, 3, 0, 3);  // the state does not matter
  Give(20003, 3, 0, 0, 2);
  Give(20004, 3, 0, 0, 200);
  Give(57255, 3, 0, 0, 1);  // still excluded
  Give(51019, 5, 0, 0, 2);
  Give(50001, 5, 0, 0, 9);
  role->AgeItemsByDays(3);
  EXPECT_EQ(Slot(3, 0).variant, 2);
  EXPECT_EQ(Slot(3, 1).id, 20004);  // compacted
  EXPECT_EQ(Slot(3, 2).id, 57255);
  EXPECT_EQ(role->bagLen[3], 3);
  EXPECT_EQ(Slot(5, 0).id, 50001);
  EXPECT_EQ(Slot(5, 0).variant, 6);
  EXPECT_EQ(net->notices, (Texts{"i002腐坏", "i003腐坏", "保护雇主失败！"}));
  EXPECT_THROW(role->AgeItemsByDays(-1), RangeError);
}

TEST_F(RoleAgeingTest, WearWarnsThenBreaksTheWornPiece) {
  DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6});
  role->equip[6] = {11001, 7, 9, 0};
  role->WearDownItem(11001, 7, 9, 3);
  EXPECT_EQ(role->equip[6].variant, 3);
  EXPECT_EQ(net->notices, Texts{"i001\t 快要损坏"});
  EXPECT_EQ(net->colours, std::vector<int32_t>{1});
  EXPECT_EQ(net->logLines, Texts{"i001\t 快要损坏"});

  battle->running = true;
  Own().SetManEquipEffect(6, 11001, 7, 3);
  role->WearDownItem(11001, 7, 3, 0);
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(net->notices.back(), "!$*!i001损坏");
  EXPECT_EQ(net->colours.back(), 2);
  EXPECT_EQ(net->logLines.back(), "i001\r 在战斗中损坏");
  EXPECT_EQ(Own().equipEffects[2].item, 0);  // the own man shows it no more
  EXPECT_EQ(battle->skillRebuilds, 1);
}

TEST_F(RoleAgeingTest, WearFindsATakenOffPieceInItsBagAndSkipsPendingSlots) {
  DefineTestItem({.id = 13001, .kind = 1, .equipSlot = 1});
  role->equip[1] = {13001, 7, 9, Twb_Role::kPendingPutOn};
  Give(13001, 1, 2, 7, 9);
  role->WearDownItem(13001, 7, 9, 6);
  EXPECT_EQ(role->equip[1].variant, 9);
  EXPECT_EQ(Slot(1, 0).variant, 6);
  EXPECT_TRUE(net->notices.empty());
  role->WearDownItem(13001, 7, 6, 0);
  EXPECT_EQ(Slot(1, 0).id, 0);
  EXPECT_EQ(Slot(1, 0).state, 0);
  EXPECT_EQ(role->bagCount[1], 0);
  EXPECT_EQ(net->logLines, Texts{"i001损坏"});
  // Nothing matches: nothing is told.
  role->WearDownItem(13001, 7, 6, 0);
  EXPECT_EQ(net->notices.size(), 1u);
}

TEST_F(RoleAgeingTest, VariantAndValueChangesFollowTheirPiece) {
  Give(20001, 3, 4 | 0x80, 5, 9);
  Give(20001, 3, 0, 5, 9);
  role->heldItemId = 20001;
  role->heldItemValue = 5;
  role->heldItemVariant = 9;
  role->ChangeHeldVariant(20001, 5, 9, 8);
  EXPECT_EQ(role->heldItemVariant, 8);
  EXPECT_EQ(Slot(3, 0).variant, 8);
  EXPECT_EQ(Slot(3, 0).state, 0x80);
  EXPECT_EQ(Slot(3, 1).variant, 9);
  role->ChangeHeldVariant(20001, 5, 9, 7);  // no piece in use: the free one
  EXPECT_EQ(Slot(3, 1).variant, 7);

  // A piece shown in the slot the cursor carries changes there and on the current page.
  Give(20002, 3, 20, 1, 4);
  role->quickSlots[3] = {
      .id = 20002, .value = 1, .variant = 4, .filled = 1, .bagSlot = 2, .bound = 1};
  Page(1)[3] = role->quickSlots[3];
  Cursor.Create();
  Cursor->QuickSlot = 3;
  role->ChangeHeldVariant(20002, 1, 4, 3);
  EXPECT_EQ(Slot(3, 2).variant, 3);
  EXPECT_EQ(role->quickSlots[3].variant, 3);
  EXPECT_EQ(Page(1)[3].variant, 3);
  Cursor->QuickSlot = 8;  // no such slot: nothing
  role->ChangeCarriedQuickSlotVariant(20002, 1, 3, 2);
  EXPECT_EQ(role->quickSlots[3].variant, 3);

  DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6});
  role->equip[6] = {11001, 10, 1, 0};
  Give(11001, 1, 0, 10, 1);
  role->ChangeItemValue(11001, 10, 1, 20);
  EXPECT_EQ(role->equip[6].value, 20);
  EXPECT_EQ(Slot(1, 0).value, 10);
  role->ChangeItemValue(11001, 10, 1, 30);
  EXPECT_EQ(Slot(1, 0).value, 30);
  role->ChangeItemValue(11001, 10, 1, 40);  // nothing matches any more
  EXPECT_EQ(Slot(1, 0).value, 30);
}

}  // namespace
