/*
 * Checks the rules by which a role's pieces enter, leave and change in its five bags. The tests
 * fill bags with Give or AddItem, call one operation, then compare the slots with bagLen, bagCount
 * and itemTotal, which must keep step with them. A piece is matched by id, value, variant and
 * state, where bit 0x80 of the state is a separate mark. Removal leaves a hole that a later add
 * can fill, and worn pieces, quick slots and shortcut pages may have to follow.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "world/role/own_role.h"
#include "world/tests/role_fixture.h"

namespace {

using RoleBagsTest = RoleTest;

TEST_F(RoleBagsTest, FiveHundredFifteenPiecesInAllBagsRefuseTheNextEvenWithHoles) {
  DefineTestItem({.id = 10001, .kind = 1});
  DefineTestItem({.id = 20001, .kind = 20});
  // Each piece gets its own value, so that a later removal can name exactly one of them.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(role->AddItem(10001, uint16_t(i), 0, 0));
  for (int i = 0; i < 215; ++i) ASSERT_TRUE(role->AddItem(20001, uint16_t(i), 0, 0));
  EXPECT_EQ(role->itemTotal, 515);
  // Writing the slot directly skips the counting, so itemTotal stays at 515. The next add is
  // refused on that total, free slot or not.
  role->bags[1][7].id = 0;  // a hole the counts do not know of
  EXPECT_FALSE(role->AddItem(10001, 999, 0, 0));

  // This brings the total to 514. The room gained is in bag 3, but the new piece goes into bag 1,
  // so the limit is shared by all bags.
  ASSERT_TRUE(role->RemoveItem(20001, 4, 0, 0));
  EXPECT_TRUE(role->AddItem(10001, 999, 0, 0));
  EXPECT_EQ(role->bags[1][7].value, 999);  // the first hole of its own bag
  EXPECT_EQ(role->bagLen[1], 300);
  EXPECT_EQ(role->lastBag, 1);
}

TEST_F(RoleBagsTest, TheBagFollowsTheKindAndSomeKindsHaveNone) {
  DefineTestItem({.id = 49001, .kind = 49});
  DefineTestItem({.id = 50050, .kind = 50});
  Give(20001, 3);
  EXPECT_FALSE(role->AddItem(49001, 0, 0, 0));
  EXPECT_FALSE(role->AddItem(777, 0, 0, 0));  // no definition: slot 0 is no item
  EXPECT_EQ(role->CountItemById(777), 0);
  EXPECT_FALSE(role->HasItem(777, 0, 1));
  EXPECT_TRUE(role->AddItem(50050, 0, 0, 0));
  EXPECT_EQ(role->bags[5][0].id, 50050);
  // An add into bag 5 does not move lastBag, which stays at 3.
  EXPECT_EQ(role->lastBag, 3);
  EXPECT_EQ(role->itemTotal, 2);
}

TEST_F(RoleBagsTest, TheOwnManLearnsTheSlotOfTheTwoMarkedItemsWhereverTheyGo) {
  DefineTestItem({.id = 48012, .kind = 38});
  Give(20001, 3);
  Give(20001, 3);
  ASSERT_TRUE(role->AddItem(48012, 0, 0, 0));
  EXPECT_EQ(Own().bag3Slot, 2);  // appended
  // The first 20001 goes and leaves slot 0 empty without moving the others. The next 48012 lands
  // there and its slot replaces the 2 noted before, although the earlier piece still lies in slot
  // 2.
  role->RemoveItem(20001, 0, 0, 0);
  ASSERT_TRUE(role->AddItem(48012, 0, 0, 0));
  EXPECT_EQ(Own().bag3Slot, 0);  // into a hole
}

TEST_F(RoleBagsTest, AttributeGearWaitsWhileAPutOnIsPending) {
  DefineTestItem({.id = 11178, .kind = 1, .equipSlot = 6});
  // The pending mark is on position 3 while the item belongs to position 6, so the wait is not
  // tied to the item's own position.
  role->equip[3].pending = Twb_Role::kPendingPutOn;
  EXPECT_FALSE(role->AddItem(11178, 0, 0, 0));
  // A full piece is then looked for in the pending state.
  role->equip[3].pending = 0;
  ASSERT_TRUE(role->AddItem(11178, 0x3E8, 0, Twb_Role::kPendingPutOn));
  role->equip[3].pending = Twb_Role::kPendingPutOn;
  // The call asks for state 0, yet finds the piece stored with kPendingPutOn, because a put-on is
  // pending again. Its value 0x3E8 is the 1000 asked for.
  EXPECT_TRUE(role->RemoveItem(11178, 1000, 0, 0));
}

TEST_F(RoleBagsTest, ChangeItemCountTakesFreeAndShownPiecesThenUsedTargets) {
  Give(20001, 3);
  Give(20001, 3, 20, 4, 1);
  Give(20001, 3, 21);
  Give(20001, 3);
  role->quickSlots[2] = {.id = 20001, .value = 4, .variant = 1, .filled = 1};
  // Slots 0, 1 and 3 satisfy the count in the first pass, so the piece in state 21 is not touched.
  // The quick slot is matched by value 4 and variant 1 of the shown piece.
  role->ChangeItemCount(20001, -3, 0);
  EXPECT_EQ(role->CountItemById(20001), 1);
  EXPECT_EQ(role->bags[3][2].id, 20001);  // state 21 waits for the second pass
  EXPECT_EQ(role->quickSlots[2].id, 0);
  EXPECT_EQ(role->quickSlots[2].value, 4);  // only the id word goes
  EXPECT_EQ(role->itemTotal, 1);

  // Asking for five with one left takes that one and stops, and the totals end at 0 instead of
  // going negative.
  role->ChangeItemCount(20001, -5, 0);
  EXPECT_EQ(role->bags[3][2].id, 0);
  EXPECT_EQ(role->bags[3][2].state, 0);
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_EQ(role->bagCount[3], 0);

  Give(50001, 5, 21);
  role->ChangeItemCount(50001, -1, 0);
  EXPECT_EQ(role->CountItemById(50001), 1);  // bag 5 has no second pass

  DefineTestItem({.id = 20002, .kind = 20, .defaultVariant = 30});
  // Added pieces take the value from the call and the variant, 30, from the item's definition.
  role->ChangeItemCount(20002, 2, 7);
  EXPECT_EQ(role->CountFreeItemByIdValue(20002, 7, 30), 2);
}

TEST_F(RoleBagsTest, HasItemCountsWornFreeAndShownPiecesByMode) {
  DefineTestItem({.id = 12001, .kind = 12, .equipSlot = 2});
  role->equip[2] = {12001, 0, 0, Twb_Role::kPendingPutOn};
  EXPECT_TRUE(role->HasItem(12001, 0, 1));
  DefineTestItem({.id = 20001, .kind = 20});
  // A defined item of which the role has none does equal 0, whereas an undefined id gets no such
  // count.
  EXPECT_TRUE(role->HasItem(20001, 2, 0));
  Give(30001, 4, 17);
  EXPECT_TRUE(role->HasItem(30001, 2, 0));  // in use: not counted
  Give(30001, 4, 20);
  Give(12001, 2, 2);  // taken off, not yet confirmed: counted in bags 1-2
  const struct {
    uint16_t id;
    int32_t mode, n;
    bool answer;
  } cases[] = {{30001, 0, 1, true},  {30001, 1, 2, true},  {30001, 2, 1, true},
               {30001, 3, 1, false}, {12001, 2, 2, true},  {12001, 4, 2, false},
               {12001, 0, 3, false}, {30001, -1, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(role->HasItem(c.id, c.mode, c.n), c.answer) << c.id << " " << c.mode << " " << c.n;
  }
  DefineTestItem({.id = 20009, .kind = 20, .defaultVariant = 50});
  Give(20009, 3, 4, 0, 50);
  Give(20009, 3, 0, 0, 49);
  // The last argument narrows the count: one of the two pieces with it set, both without it.
  EXPECT_TRUE(role->HasItemEx(20009, 2, 1, true));
  EXPECT_TRUE(role->HasItemEx(20009, 2, 2, false));
}

TEST_F(RoleBagsTest, RemovingAShownPieceClearsItsQuickSlotForTheListedFamilies) {
  DefineTestItem({.id = 45001, .kind = 35});
  Give(44000, 3, 20);
  Give(45001, 3, 20);
  role->quickSlots[0] = {.id = 44000, .filled = 1, .page = 1};
  role->quickSlots[1] = {.id = 45001, .filled = 1, .bagSlot = 1, .bound = 1, .page = 1};
  role->quickSlots[2] = {.id = 9, .filled = 1, .page = 1};
  // The page gets the same entries, so the checks can see that a removal clears the quick slot and
  // its stored copy together.
  Page(1) = role->quickSlots;

  EXPECT_TRUE(role->RemoveItem(45001, 0, 0, 20));
  EXPECT_EQ(role->quickSlots[1].id, 0);
  EXPECT_EQ(Page(1)[1].id, 0);
  EXPECT_TRUE(role->RemoveItem(44000, 0, 0, 20));
  // 44000 is not among the listed families: its piece is gone, but the quick slot keeps showing
  // it.
  EXPECT_EQ(role->quickSlots[0].id, 44000);
  EXPECT_FALSE(role->RemoveItem(44000, 0, 0, 20));
  EXPECT_EQ(role->itemTotal, 0);

  // 54001-54010 go with their bag slot; 48036 only when removed one by one.
  Give(54005, 3, 20);
  Give(48036, 3, 20);
  Give(48036, 3, 20);
  role->quickSlots[3] = {.id = 54005, .filled = 1, .bagSlot = 0, .page = 1};
  role->quickSlots[4] = {.id = 48036, .filled = 1, .bagSlot = 2, .bound = 1, .page = 1};
  Page(1) = role->quickSlots;
  role->RemoveItem(54005, 0, 0, 20);
  EXPECT_EQ(role->quickSlots[3].id, 0);
  // The quick slot is linked to bag slot 2, so it stays while that piece does.
  role->RemoveItemCount(48036, 0, 0, 20, 1);  // the piece in bag slot 1
  EXPECT_EQ(role->quickSlots[4].id, 48036);
  role->RemoveItem(48036, 0, 0, 20);
  EXPECT_EQ(role->quickSlots[4].id, 0);
}

TEST_F(RoleBagsTest, CountedRemovalsStopAtTheirCount) {
  for (int i = 0; i < 4; ++i) Give(20001, 3, i == 2 ? 3 : 0, 1);
  role->RemoveItemCount(20001, 1, 0, 0, 2);
  EXPECT_EQ(role->CountItemById(20001), 2);
  role->RemoveItemCount(20001, 1, 0, 0, 0);
  // The 3 is a state, not the bag: the piece in slot 2 goes, and slot 3, in state 0, stays
  // although five were asked for.
  role->RemoveItemsById(20001, 3, 5);
  EXPECT_EQ(role->CountItemById(20001), 1);
  EXPECT_EQ(role->bags[3][3].id, 20001);
  EXPECT_EQ(role->itemTotal, 1);
}

TEST_F(RoleBagsTest, StatesClearConfirmAndFindByTheirRules) {
  Give(10001, 1, 0x80 | 20, 3, 4);
  Give(10001, 1, 5, 3, 4);
  Give(10001, 1, 0x85, 3, 4);
  // The state is compared without the mark, so 0x80 | 20 matches 20. A second call finds no piece
  // in that state and answers false.
  EXPECT_TRUE(role->ClearItemStateById(10001, 3, 4, 20));
  EXPECT_EQ(role->bags[1][0].state, 0x80);  // the mark stays
  EXPECT_FALSE(role->ClearItemStateById(10001, 3, 4, 20));
  // Each call confirms one piece, the first match in slot order: slot 1 now, slot 2 on the next
  // call.
  role->ConfirmPendingItem(10001, 3, 4);
  EXPECT_EQ(role->bags[1][1].state, 0);
  role->ConfirmPendingItem(10001, 3, 4);
  EXPECT_EQ(role->bags[1][2].state, 0);  // the whole byte

  int32_t bag = 0, slot = 0;
  EXPECT_FALSE(role->FindItemSlot(10001, 3, 4, bag, slot));
  role->bags[1][2].state = 20;
  EXPECT_TRUE(role->FindItemSlot(10001, 3, 4, bag, slot));
  EXPECT_EQ(bag, 1);
  EXPECT_EQ(slot, 2);

  // The new extra, 1500, stands between the value 3 and the variant 4 in this call.
  role->SetItemExtra(10001, 3, 1500, 4);
  EXPECT_EQ(role->bags[1][1].extra, 1500);
  EXPECT_TRUE(role->IsSlotItemMarked(1, 1));
  EXPECT_FALSE(role->IsSlotItemMarked(1, 2));  // state 20 is not below 16
  EXPECT_TRUE(role->IsSlotItemActive(1, 1));
  EXPECT_FALSE(role->IsSlotItemActive(1, 2));
  EXPECT_FALSE(role->IsSlotItemActive(5, 0));
  role->bags[1][1].id = 0;
  EXPECT_FALSE(role->IsSlotItemMarked(1, 1));  // an empty slot keeps its mark byte
}

TEST_F(RoleBagsTest, SlotWritesKeepTheCountsTrue) {
  Give(10001, 1, 3);
  Give(10001, 1);
  role->RemoveFreeItemAt(1, 0);  // not free
  role->RemoveFreeItemAt(1, 1);
  EXPECT_EQ(role->itemTotal, 1);
  // The slot is already empty, so a second removal must not lower the total again.
  role->RemoveFreeItemAt(1, 1);
  EXPECT_EQ(role->itemTotal, 1);

  // The id comes before the slot number here. Overwriting a used slot leaves the total at 1, and
  // the piece is stored in state 5, one that ConfirmPendingItem sets back to 0.
  role->PutItemAt(1, 10002, 0, 6, 7);
  EXPECT_EQ(role->bags[1][0].state, 5);
  EXPECT_EQ(role->itemTotal, 1);
  role->PutItemAt(1, 0, 1, 0, 0);  // already empty: nothing to count out
  EXPECT_EQ(role->itemTotal, 1);
  role->PutItemAt(1, 0, 0, 0, 0);
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_EQ(role->bagCount[1], 0);
  // Bag 5 is ignored without an error, while bag 0 throws in the last test.
  role->PutItemAt(5, 10002, 0, 0, 0);
  EXPECT_EQ(role->bags[5][0].id, 0);
}

TEST_F(RoleBagsTest, EscortGoodsAndToolsAreFoundInTheirBags) {
  Give(47040, 3);
  EXPECT_TRUE(role->HasRestrictedGoods());
  EXPECT_FALSE(role->IsSlotItemActive(3, 0));
  role->RemoveItem(47040, 0, 0, 0);
  EXPECT_FALSE(role->HasRestrictedGoods());
  Give(51501, 5);
  EXPECT_TRUE(role->HasRestrictedGoods());

  Give(30001, 4, 0x80, 12, 3);
  uint16_t value = 0;
  uint8_t variant = 0;
  // More than a lookup: besides filling value and variant it puts the piece in state 17 and keeps
  // the 0x80 mark.
  EXPECT_TRUE(role->FindToolSlot(30001, value, variant));
  EXPECT_EQ(value, 12);
  EXPECT_EQ(role->bags[4][0].state, 0x80 | 17);
  Give(10001, 1);
  EXPECT_FALSE(role->FindToolSlot(10001, value, variant));  // bags 3 and 4 only
}

TEST_F(RoleBagsTest, SchoolItemsGoFromEveryChosenPlace) {
  DefineTestItem({.id = 10030, .kind = 1, .equipSlot = 1, .group = 3, .school = 15});
  DefineTestItem({.id = 10031, .kind = 1, .group = 3, .school = 16});
  role->SetSchool(15);
  Give(10030, 1);
  Give(10031, 1);
  role->equip[1] = {10030, 0, 0, 0};
  role->pocket[2].id = 10030;
  role->quickSlots[5].id = 10030;
  // With 1 as the last argument, only the school the role belongs to, 15, is hit, so 10031 of
  // school 16 stays. The later call with 0 takes it as well.
  role->RemoveItemsByGroup(211, 3, 1);
  EXPECT_EQ(role->bags[1][0].id, 0);
  EXPECT_EQ(role->bags[1][1].id, 10031);
  EXPECT_EQ(role->equip[1].id, 0);
  EXPECT_EQ(role->pocket[2].id, 0);
  EXPECT_EQ(role->quickSlots[5].id, 0);
  // Of the pieces removed, just the one in the bag was part of the total, which goes from 2 to 1.
  EXPECT_EQ(role->itemTotal, 1);
  role->RemoveItemsByGroup(1, 3, 0);
  EXPECT_EQ(role->itemTotal, 0);
}

TEST_F(RoleBagsTest, BagAndSlotNumbersOutsideTheBagsChangeNothing) {
  Give(10001, 1);
  const Twb_Role before = *role;
  EXPECT_THROW(role->RemoveFreeItemAt(6, 0), RangeError);
  // Slots run from 0 to 514, so 515 is the first one refused.
  EXPECT_THROW(role->RemoveFreeItemAt(1, 515), RangeError);
  EXPECT_THROW(role->PutItemAt(0, 10001, 0, 0, 0), RangeError);
  EXPECT_THROW(role->PutItemAt(1, 10001, -1, 0, 0), RangeError);
  EXPECT_THROW(role->IsSlotItemActive(6, 0), RangeError);
  EXPECT_THROW(role->IsSlotItemMarked(1, 515), RangeError);
  EXPECT_EQ(role->itemTotal, before.itemTotal);
  EXPECT_EQ(role->bags[1][0].id, 10001);
}

}  // namespace
