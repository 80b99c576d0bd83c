/*
 * Drives the costume list through clicks and checks the request each choice sends, what happens to
 * the used item, and how the list closes. Every test opens the list with a source, a target, a use
 * byte and a quick slot or none, picks a name, then confirms or cancels. The source decides the
 * group byte and the layout, while the target decides the request and whether the item is removed
 * here.
 */
#include "windows/items/costume_form.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/item_defs.h"
#include "ui/wb_menu.h"
#include "windows/tests/look_windows_fixture.h"
#include "world/role/own_role.h"

namespace {

class CostumeFormTest : public LookWindowsTest {
 protected:
  void SetUp() override {
    LookWindowsTest::SetUp();
    for (const uint16_t id : {uint16_t(48018), uint16_t(58012), uint16_t(58016)})
      DefineTestItem({.id = id, .kind = 20});
  }
  // Picks the entry by a click on its name.
  void Pick(int32_t entry) {
    // The places are relative to the list, so its corner at 100, 60 is added; the 2 pixels more
    // land inside the name.
    const auto place = CutBBInfoForm->PlaceOf(entry);
    ClickAt(*CutBBInfoForm, 100 + place.hitX + 2, 60 + place.y + 2);
  }
  // Counts matching entries in the used part of bag 3 only.
  int32_t Pieces(uint16_t id) const {
    int32_t count = 0;
    for (int32_t i = 0; i < wb_Role1->bagLen[3]; ++i)
      count += wb_Role1->bags[3][size_t(i)].id == id;
    return count;
  }
};

TEST_F(CostumeFormTest, ChoicesAreSentWithTheirGroupAndEntryBytes) {
  struct Case {
    int32_t source, entry;
    std::string body;
  };
  // Source 200 sends its entry 1 as 8, while source 100 sends entry 7 as 7. The closing 0x21 is
  // the use byte 33 given on opening.
  const Case cases[] = {
      {200, 1, "\x07\x08"}, {100, 7, "\x07\x07"}, {1, 2, "\x02\x02"}, {5, 9, "\x06\x09"}};
  for (const Case& c : cases) {
    OpenCostumeList(c.source, Tmev_CutBBInfoForm::kOwnRole, 33, Tmev_CutBBInfoForm::kNoQuickSlot);
    Pick(c.entry);
    ASSERT_EQ(CutBBInfoForm->Selected, c.entry) << c.source;
    CutBBInfoForm->Confirm();
    EXPECT_FALSE(CutBBInfoForm);
    EXPECT_EQ(Sent(), std::vector<std::string>{"\x98\x96" + c.body + "\x21"}) << c.source;
    MenuHandler->Tick();
  }
}

TEST_F(CostumeFormTest, TheUsedItemLeavesTheBag) {
  GivePiece(3, 48018, 0, 33);
  GivePiece(3, 48018, 0, 200);
  wb_Role1->quickSlots[2].id = 48018;
  OpenCostumeList(100, Tmev_CutBBInfoForm::kOwnRole, 33, Tmev_CutBBInfoForm::kNoQuickSlot);
  Pick(1);
  CutBBInfoForm->Confirm();
  // The piece with byte 33 went, matching the use byte; the one with 200 is left for the quick
  // slot step.
  EXPECT_EQ(Pieces(48018), 1);
  // From a quick slot: the slot clears and the piece goes with kind byte 200.
  OpenCostumeList(100, Tmev_CutBBInfoForm::kOwnRole, 33, 2);
  Pick(1);
  CutBBInfoForm->Confirm();
  EXPECT_EQ(Pieces(48018), 0);
  EXPECT_EQ(wb_Role1->quickSlots[2].id, 0);
}

TEST_F(CostumeFormTest, ChildCostumesLeaveTheBagAndNoChoiceSendsNothing) {
  GivePiece(3, 58012, 0, 200);
  OpenCostumeList(1, Tmev_CutBBInfoForm::kChild, 5, Tmev_CutBBInfoForm::kNoQuickSlot);
  // Confirming without a choice keeps the list open, so the pick below works on the same form.
  CutBBInfoForm->Confirm();  // nothing chosen yet
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(CutBBInfoForm);
  Pick(3);
  CutBBInfoForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x98\xB0\x02\x03\x05"});
  // For a child the piece stays in the bag after the request, unlike the own role's costume.
  EXPECT_EQ(Pieces(58012), 1);
}

TEST_F(CostumeFormTest, TownFiguresSitHigherAndCancelFreesTheList) {
  OpenCostumeList(5, Tmev_CutBBInfoForm::kOwnRole, 0, Tmev_CutBBInfoForm::kNoQuickSlot);
  // Source 5 starts its names at 105, 15 pixels above the 120 of source 2.
  EXPECT_EQ(CutBBInfoForm->PlaceOf(1).y, 105);
  EXPECT_EQ(CutBBInfoForm->EntryCount(), 9);
  OpenCostumeList(2, Tmev_CutBBInfoForm::kOwnRole, 0, Tmev_CutBBInfoForm::kNoQuickSlot);
  EXPECT_EQ(CutBBInfoForm->PlaceOf(1).y, 120);
  EXPECT_EQ(CutBBInfoForm->PlaceOf(9).x, 190);
  EXPECT_EQ(MenuHandler->Modal, CutBBInfoForm.get());
  ClickAt(*CutBBInfoForm, 100 + 5, 60 + 5);  // no name: the choice stays
  EXPECT_EQ(CutBBInfoForm->Selected, 0);
  CutBBInfoForm->Cancel();
  EXPECT_FALSE(CutBBInfoForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
