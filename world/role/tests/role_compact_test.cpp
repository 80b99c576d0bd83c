/*
 * Checks how holes in the own role's bags and skill list are closed, and what has to follow a
 * piece that moves. The bag tests fill slots with Give, make holes with RemoveItem, compact, and
 * then compare slots, used lengths and totals. A shown piece is also recorded by slot number in a
 * stored page and, while that page is current, in the quick slots, so both records are checked
 * after a move. The rest covers reloading a tied quick slot from its bag slot and the mapping of
 * percent values and attribute codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/errors.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/pet_records.h"
#include "world/tests/role_fixture.h"

namespace {

using CompactTest = RoleTest;

TEST_F(CompactTest, PiecesCloseUpInTheirOrderAndTheUsedLengthShrinks) {
  // The value labels each piece with its first slot. Removing 1, 3 and 4 leaves 0, 2 and 5, which
  // must end up in slots 0, 1 and 2.
  for (int i = 0; i < 6; ++i) Give(10001, 1, 0, uint16_t(i));
  for (int i : {1, 3, 4}) role->RemoveItem(10001, uint16_t(i), 0, 0);
  Give(20001, 3);
  Give(20001, 3);
  role->bags[3][2].value = 77;  // beyond the used length: never read
  role->CompactBags();
  EXPECT_EQ(role->bagLen[1], 3);
  EXPECT_EQ(role->bags[1][0].value, 0);
  EXPECT_EQ(role->bags[1][1].value, 2);
  EXPECT_EQ(role->bags[1][2].value, 5);
  EXPECT_EQ(role->bags[1][4].id, 0);
  EXPECT_EQ(role->bagLen[3], 2);  // no hole: unchanged
  EXPECT_EQ(role->itemTotal, 5);
  EXPECT_EQ(role->bagCount[1], 3);
}

TEST_F(CompactTest, AMovedShownPieceCarriesItsStoredAndShownReferences) {
  for (int i = 0; i < 8; ++i) Give(20001, 3, 0, uint16_t(i));
  // With 0, 1 and 5 gone, pieces 2, 3, 4, 6 and 7 close up, so piece 7 lands in slot 4.
  for (int i : {0, 1, 5}) role->RemoveItem(20001, uint16_t(i), 0, 0);
  role->bags[3][7].state = 20;
  Page(12)[3] = {.id = 20001, .value = 7, .filled = 1, .bagSlot = 7, .page = 12};
  // The piece belongs to page 12 while row 2 is current, so the stored page entry must change and
  // the quick slot must not.
  Store().CurrentRow = 2;
  role->quickSlots[1] = Page(12)[3];
  // The copy brings back bags and quick slots for another run. The stored page entry is reset
  // separately, by writing 7 into it again.
  Twb_Role copy = *role;

  role->CompactBags();
  EXPECT_EQ(role->bags[3][4].value, 7);
  EXPECT_EQ(Page(12)[3].bagSlot, 4);
  EXPECT_EQ(role->quickSlots[1].bagSlot, 7);  // page 12 is not shown

  Page(12)[3].bagSlot = 7;
  Store().CurrentRow = 12;
  *role = copy;
  role->CompactBags();
  EXPECT_EQ(Page(12)[3].bagSlot, 4);
  EXPECT_EQ(role->quickSlots[1].bagSlot, 4);

  // Only a shown piece of bag 1 or 3 carries references: not a free piece of the same key,
  // nor a shown piece of bag 2.
  Page(12)[3].bagSlot = 7;
  *role = copy;
  role->bags[3][7].state = 0;
  role->CompactBags();
  EXPECT_EQ(Page(12)[3].bagSlot, 7);
  Give(12001, 2);
  Give(12001, 2, 20);
  role->RemoveItem(12001, 0, 0, 0);
  Page(12)[5] = {.id = 12001, .filled = 1, .bagSlot = 1, .page = 12};
  // The shown piece moves from slot 1 to slot 0 and keeps state 20, but its page entry still says
  // 1 because bag 2 is not tracked.
  role->CompactBags();
  EXPECT_EQ(role->bags[2][0].state, 20);
  EXPECT_EQ(Page(12)[5].bagSlot, 1);
}

TEST_F(CompactTest, CompactingBagOneLeavesTheOtherBagsAsTheyAre) {
  for (int i = 0; i < 3; ++i) Give(10001, 1, 0, uint16_t(i));
  for (int i = 0; i < 3; ++i) Give(20001, 3, 0, uint16_t(i));
  role->RemoveItem(10001, 0, 0, 0);
  role->RemoveItem(20001, 0, 0, 0);
  // Bag 3 has a hole in slot 0 as well. It must keep both the hole and its used length of 3.
  role->CompactBag1();
  EXPECT_EQ(role->bagLen[1], 2);
  EXPECT_EQ(role->bags[1][0].value, 1);
  EXPECT_EQ(role->bagLen[3], 3);
  EXPECT_EQ(role->bags[3][0].id, 0);
}

TEST_F(CompactTest, FillQuickSlotReloadsATiedSlotFromItsBagSlot) {
  Give(20001, 3, 0, 5, 6);
  role->quickSlots[2] = {.id = 20001, .bagSlot = 0, .bound = 0};
  // Number 255 passes without an exception, and quick slot 2 with bound 0 leaves the bag piece at
  // state 0.
  role->FillQuickSlot(255);
  role->FillQuickSlot(2);  // not tied
  EXPECT_EQ(role->bags[3][0].state, 0);
  role->quickSlots[2].bound = 1;
  role->FillQuickSlot(2);
  EXPECT_EQ(role->quickSlots[2].value, 5);
  EXPECT_EQ(role->quickSlots[2].filled, 1);
  EXPECT_EQ(role->bags[3][0].state, 20);
  // A tied quick slot whose bag slot is out of range throws instead of reading past the bag.
  role->quickSlots[2].bagSlot = 515;
  EXPECT_THROW(role->FillQuickSlot(2), RangeError);
}

TEST_F(CompactTest, EmptySkillEntriesMoveBehindTheOthers) {
  // The id is the last value of each record. Ids 5, 7 and 9 move from entries 1, 3 and 49 to 0, 1
  // and 2 in that order, and the whole record moves along, as exp 6 shows.
  role->skills[1] = {1, 2, 3, 5};
  role->skills[3] = {4, 5, 6, 7};
  role->skills[49] = {0, 0, 0, 9};
  role->CompactSkills();
  EXPECT_EQ(role->skills[0].id, 5);
  EXPECT_EQ(role->skills[1].id, 7);
  EXPECT_EQ(role->skills[1].exp, 6);
  EXPECT_EQ(role->skills[2].id, 9);
  EXPECT_EQ(role->skills[3].id, 0);
  EXPECT_EQ(role->skills[49].id, 0);
}

TEST(RoleCodesTest, BandsAndAttributeCodes) {
  // The pairs sit on the band edges: 24 gives 3 but 25 gives 4, 49 gives 4 but 50 gives 0, and 100
  // gives 2 but 101 gives 0.
  const std::pair<int, int> bands[] = {{0, 3},  {24, 3}, {25, 4},  {49, 4},  {50, 0},
                                       {75, 0}, {76, 2}, {100, 2}, {101, 0}, {255, 0}};
  for (const auto& [value, band] : bands) EXPECT_EQ(PercentBand(uint8_t(value)), band) << value;
  // The shift differs by range: 120 and 125 lose 10, 130 and 133 lose 14, 144 and 145 lose 24, 155
  // and 162 lose 33. Two codes may share a result, as 119 and 133 do, so the mapping cannot be
  // reversed.
  const std::pair<int, int> codes[] = {{119, 119}, {120, 110}, {125, 115}, {126, 126},
                                       {130, 116}, {133, 119}, {144, 120}, {145, 121},
                                       {155, 122}, {162, 129}, {163, 163}};
  for (const auto& [code, mapped] : codes) {
    EXPECT_EQ(Twb_Role::MapAttributeCode(code), mapped) << code;
  }
}

}  // namespace
