#include <gtest/gtest.h>

#include "base/errors.h"
#include "ui/wb_cursor.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/tests/role_fixture.h"

namespace {

class QuickSlotTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    DefineTestItem({.id = 45002, .kind = 35});  // tied to its bag-3 slot
    DefineTestItem({.id = 45005, .kind = 35});  // the one kind-35 piece that is not
  }
  // Shows a piece in every slot of the bar and stores the bar as the current page.
  void FillBar() {
    for (QuickSlot& q : role->quickSlots) q = {.id = 9999, .filled = 1};
    role->SaveShortcutPage();
  }
};

TEST_F(QuickSlotTest, AFullBarMovesToTheNextPageOrWrapsToTheFirstFreeEntry) {
  Give(20001, 3, 0, 7, 8);
  Store().CurrentRow = 3;
  FillBar();
  role->PutInQuickSlot(3, 0);
  EXPECT_EQ(Store().CurrentRow, 4);
  EXPECT_EQ(role->quickSlots[0].id, 20001);
  EXPECT_EQ(role->quickSlots[0].page, 4);
  EXPECT_EQ(role->bags[3][0].state, 20);
  EXPECT_EQ(Page(4)[0].id, 20001);
  EXPECT_EQ(Page(3)[0].id, 9999);  // the full page was saved before the move

  for (int32_t p = 1; p <= 50; ++p) FillPage(p);
  Page(1)[5] = {};
  Store().CurrentRow = 50;
  role->LoadShortcutPage();
  Give(20001, 3);
  role->PutInQuickSlot(3, 1);
  EXPECT_EQ(Store().CurrentRow, 1);
  EXPECT_EQ(role->quickSlots[5].id, 20001);
  EXPECT_EQ(role->quickSlots[5].bagSlot, 1);
  EXPECT_EQ(Page(1)[5].id, 20001);

  role->bags[3][1].state = 0;
  role->PutInQuickSlot(3, 1);  // all 400 entries are filled: nothing
  EXPECT_EQ(role->bags[3][1].state, 0);
  EXPECT_EQ(Store().CurrentRow, 50);
}

TEST_F(QuickSlotTest, PutsTieKindThirtyFivePiecesAndUntieEverythingElse) {
  Give(45002, 3);
  Give(45005, 3);
  Give(10001, 1);
  role->quickSlots[1].bound = 1;  // left over from an earlier piece
  role->quickSlots[2].bound = 1;
  role->PutInQuickSlot(3, 0);
  role->PutInQuickSlot(3, 1);
  role->PutInQuickSlot(1, 0);
  EXPECT_EQ(role->quickSlots[0].bound, 1);
  EXPECT_EQ(role->quickSlots[1].bound, 0);
  EXPECT_EQ(role->quickSlots[2].bound, 0);
  EXPECT_EQ(Page(1)[0].bound, 0);  // the stored entry keeps its own tie byte

  DefineTestItem({.id = 48036, .kind = 38});
  Give(48036, 3);
  role->quickSlots[4].bagSlot = 1;  // stale: would clear the 45005 piece's state
  role->SetQuickSlot(4, 3, 2);
  EXPECT_EQ(role->quickSlots[4].bound, 1);
  EXPECT_EQ(role->quickSlots[4].bagSlot, 2);
  EXPECT_EQ(Page(1)[4].bagSlot, 2);
  role->ClearQuickSlot(4);
  EXPECT_EQ(role->bags[3][1].state, 20);
  EXPECT_EQ(role->bags[3][2].state, 0);
}

TEST_F(QuickSlotTest, SetQuickSlotReleasesThePieceShownBefore) {
  Give(20001, 3);
  Give(20002, 3);
  role->SetQuickSlot(6, 3, 0);
  role->SetQuickSlot(6, 3, 1);
  EXPECT_EQ(role->bags[3][0].state, 0);
  EXPECT_EQ(role->bags[3][1].state, 20);
  EXPECT_EQ(Page(1)[6].id, 20002);
  EXPECT_EQ(Page(1)[6].filled, 1);
}

TEST_F(QuickSlotTest, ClearingTheLastFilledSlotStepsThePage) {
  Give(20001, 3);
  Store().CurrentRow = 7;
  role->PutInQuickSlot(3, 0);
  ASSERT_FALSE(role->QuickSlotsEmpty());
  auto& cursor = Cursor.Create();
  cursor.QuickSlot = 0;
  role->ClearQuickSlot(0);
  EXPECT_EQ(role->bags[3][0].state, 0);
  EXPECT_EQ(Store().CurrentRow, 8);
  EXPECT_EQ(cursor.QuickSlot, 255);
  EXPECT_TRUE(role->QuickSlotsEmpty());
  role->ClearQuickSlot(8);  // ignored
  role->ClearQuickSlot(-1);
  EXPECT_EQ(Store().CurrentRow, 8);
}

TEST_F(QuickSlotTest, ARemovedTiedPieceClearsOnlyTheSlotOfItsBagSlot) {
  for (int i = 0; i < 13; ++i) Give(45002, 3);
  role->PutInQuickSlot(3, 4);
  role->PutInQuickSlot(3, 12);
  ASSERT_EQ(role->quickSlots[1].bagSlot, 12);
  EXPECT_TRUE(role->RemoveItem(45002, 0, 0, 20));  // the first shown piece is slot 4
  EXPECT_EQ(role->quickSlots[0].id, 0);
  EXPECT_EQ(role->quickSlots[1].id, 45002);

  role->PutInQuickSlot(3, 0);
  ASSERT_EQ(role->quickSlots[0].bagSlot, 0);
  role->ClearQuickSlotOfItem(45002, 0, 12, 0);
  EXPECT_EQ(role->quickSlots[0].id, 45002);
  EXPECT_EQ(role->quickSlots[1].id, 0);
  EXPECT_EQ(Page(1)[1].id, 0);

  // Other items lose only their stored entry.
  Give(20001, 3);  // into the hole of the removed piece
  role->PutInQuickSlot(3, 4);
  ASSERT_EQ(role->quickSlots[1].id, 20001);
  role->ClearQuickSlotOfItem(20001, 0, 4, 0);
  EXPECT_EQ(Page(1)[1].id, 0);
  EXPECT_EQ(role->quickSlots[1].id, 20001);
}

TEST_F(QuickSlotTest, AStoredEntryOnAnotherPageBringsThatPageUp) {
  DefineTestItem({.id = 16013, .kind = 2});
  Give(16013, 1, 20, 3, 4);
  Page(9)[2] = {.id = 16013, .value = 3, .variant = 4, .filled = 1, .bagSlot = 77, .page = 9};
  Page(9)[7] = {.id = 555, .filled = 1, .page = 9};  // keeps the page from emptying
  Store().CurrentRow = 2;
  role->quickSlots[0].id = 1234;
  EXPECT_EQ(role->ClearShortcutEntryOfItem(16013, 3, 0, 4), -1);
  EXPECT_EQ(Store().CurrentRow, 9);
  EXPECT_EQ(Page(2)[0].id, 1234);  // the bar was saved first
  EXPECT_EQ(Page(9)[2].id, 0);
  EXPECT_EQ(role->quickSlots[2].id, 0);
  EXPECT_EQ(role->bags[1][0].state, 0);
  EXPECT_EQ(role->ClearShortcutEntryOfItem(16013, 3, 0, 4), -1);  // none left
}

TEST_F(QuickSlotTest, ReleasingEntriesWalksThePagesUpToTheCount) {
  Give(20001, 3, 20);
  Give(20001, 3, 20);
  Give(20001, 3, 20);
  Page(3)[1] = {.id = 20001, .filled = 1, .page = 3};
  Page(5)[6] = {.id = 20001, .filled = 1, .bagSlot = 1, .page = 5};
  Page(5)[7] = {.id = 555, .filled = 1, .page = 5};
  Page(6)[0] = {.id = 20001, .filled = 1, .bagSlot = 2, .page = 6};
  role->quickSlots[4].id = 777;  // shown on page 1, not stored yet
  role->ReleaseShortcutEntries(20001, 2);
  EXPECT_EQ(Page(1)[4].id, 777);
  EXPECT_EQ(Store().CurrentRow, 5);
  EXPECT_EQ(role->quickSlots[6].filled, 0);  // the page is shown as it is stored now
  EXPECT_EQ(Page(3)[1].id, 0);
  EXPECT_EQ(Page(5)[6].id, 0);
  EXPECT_EQ(Page(6)[0].id, 20001);
  EXPECT_EQ(role->CountFreeItemById(20001), 2);

  role->ReleaseShortcutEntries(20001, 0);  // nothing asked, nothing released
  EXPECT_EQ(Page(6)[0].id, 20001);
  EXPECT_EQ(Store().CurrentRow, 5);

  role->ClearShortcutEntry(6, 0);  // not the current page: the piece goes back
  EXPECT_EQ(role->CountFreeItemById(20001), 3);
  EXPECT_EQ(Page(6)[0].id, 0);

  // Attribute gear goes only as the piece the item window has selected.
  DefineTestItem({.id = 11178, .kind = 1});
  Page(2)[0] = {.id = 11178, .value = 1, .filled = 1, .page = 2};
  Page(2)[1] = {.id = 11178, .value = 2, .filled = 1, .page = 2};
  link->selection = {11178, 2, 0};
  role->ReleaseShortcutEntries(11178, 5);
  EXPECT_EQ(Page(2)[0].id, 11178);
  EXPECT_EQ(Page(2)[1].id, 0);
  EXPECT_EQ(Store().CurrentRow, 50);  // fewer than asked: the walk ends on the last page
}

TEST_F(QuickSlotTest, SwappingExchangesTheSlotsAndEndsACarryOfATiedOne) {
  role->quickSlots[0] = {
      .id = 1, .value = 2, .variant = 3, .filled = 1, .bagSlot = 4, .bound = 1, .page = 9};
  role->quickSlots[5] = {.id = 7, .page = 9};
  Store().CurrentRow = 3;
  auto& cursor = Cursor.Create();
  cursor.QuickSlot = 5;
  cursor.Carrying = true;
  role->SwapQuickSlots(0, 5);
  EXPECT_FALSE(cursor.Carrying);
  EXPECT_EQ(role->quickSlots[5].bagSlot, 4);
  EXPECT_EQ(role->quickSlots[5].bound, 1);
  EXPECT_EQ(role->quickSlots[0].id, 7);
  EXPECT_EQ(role->quickSlots[0].page, 3);
  EXPECT_EQ(role->quickSlots[5].page, 3);
  EXPECT_EQ(Page(3)[0].id, 0);  // the stored pages are not written
}

TEST_F(QuickSlotTest, TheCountOfTheFirstSlotShowingTheItemIsSet) {
  role->quickSlots[2] = {.id = 28001, .variant = 1};
  role->quickSlots[6] = {.id = 28001, .variant = 1};
  role->SetQuickSlotCount(28001, 40);
  EXPECT_EQ(role->quickSlots[2].variant, 40);
  EXPECT_EQ(role->quickSlots[6].variant, 1);
  const QuickSlotRow before = role->quickSlots;
  role->SetQuickSlotCount(28002, 9);  // shown nowhere
  EXPECT_EQ(role->quickSlots[2].variant, before[2].variant);
}

TEST_F(QuickSlotTest, PagesStepAndWrap) {
  Store().CurrentRow = 50;
  role->quickSlots[3].id = 5;
  role->NextShortcutPage();
  EXPECT_EQ(Store().CurrentRow, 1);
  EXPECT_EQ(Page(50)[3].id, 5);
  EXPECT_EQ(role->quickSlots[3].id, 0);
  Store().CurrentRow = 0;  // no page: nothing to save, the next is the first
  role->NextShortcutPage();
  EXPECT_EQ(Store().CurrentRow, 1);
  int32_t page = 0, entry = 0;
  EXPECT_TRUE(role->FindFreeShortcutEntry(page, entry));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(entry, 0);
}

TEST_F(QuickSlotTest, SlotAndBagNumbersOutsideTheirRangeChangeNothing) {
  Give(20001, 3);
  EXPECT_THROW(role->SetQuickSlot(9, 3, 0), RangeError);
  EXPECT_THROW(role->SetQuickSlot(0, 5, 0), RangeError);
  EXPECT_THROW(role->PutInQuickSlot(6, 0), RangeError);
  EXPECT_THROW(role->PutInQuickSlot(5, 0), RangeError);
  EXPECT_THROW(role->PutInQuickSlot(3, 515), RangeError);
  EXPECT_THROW(role->SwapQuickSlots(0, 8), RangeError);
  EXPECT_THROW(role->ClearShortcutEntry(51, 0), RangeError);
  EXPECT_THROW(role->ClearShortcutEntry(0, 0), RangeError);
  EXPECT_THROW(role->ClearShortcutEntry(1, 8), RangeError);
  EXPECT_THROW(role->ClearShortcutEntry(1, -1), RangeError);
  EXPECT_THROW(role->FillQuickSlot(8), RangeError);
  role->PutInQuickSlot(3, 1);  // beyond the used slots: no piece to show
  EXPECT_EQ(role->quickSlots[0].id, 0);
  EXPECT_EQ(role->bags[3][0].state, 0);
  EXPECT_TRUE(role->QuickSlotsEmpty());
}

TEST_F(QuickSlotTest, WithoutStoredPagesTheBarStillShowsPieces) {
  Answers<ShellPort>.Free();
  Give(20001, 3);
  role->PutInQuickSlot(3, 0);
  EXPECT_EQ(role->quickSlots[0].id, 20001);
  role->ClearQuickSlot(0);
  EXPECT_EQ(role->bags[3][0].state, 0);
}

}  // namespace
