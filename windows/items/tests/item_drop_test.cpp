// Dropping bag pieces on the ground: the refusals, the marks and the request.
#include "windows/items/item_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/items/item_form.h"
#include "windows/tests/item_side_fakes.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/own_role.h"

namespace {

// Adds a ground item manager to the item-use fixture. Ground only lends the pointer; the manager's
// slot keeps the ownership.
class ItemDropTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // Made anew for each test, so Count starts at 0 and the first own drop is found in slot 0.
    GdItemManager.Create();
  }
  const Twb_GroundItem* Ground(int32_t slot) const {
    return GdItemManager->Items[size_t(slot)].get();
  }
};

TEST_F(ItemDropTest, ADropMarksThePieceLaysAnOwnGroundItemAndSendsTheRequest) {
  const int32_t slot = Give(30001, 0x0102, 3);
  DropBagItem(3, slot);
  EXPECT_EQ(role_->bags[3][size_t(slot)].state, Twb_Role::kDropPending);
  ASSERT_EQ(GdItemManager->Count, 1);
  EXPECT_EQ(Ground(0)->State, Twb_GroundItem::kOwnDropWaiting);
  EXPECT_EQ(Ground(0)->ItemId, 30001);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the first six bytes are compared: two hex digits and a blank each, less the last blank,
  // make 17 characters. Id 30001 is 0x7531 and goes low byte first as 31 75, value 0x0102 goes as
  // 02 01, then comes the count 03.
  EXPECT_EQ(sent[0].substr(0, 3 * 6 - 1), "0D 31 75 02 01 03");
  // The server refuses: the piece is free again.
  role_->SettleDrop(30001, 0x0102, 3, false);
  EXPECT_EQ(role_->bags[3][size_t(slot)].state, 0);
}

// With every ground slot taken the drop still goes out: the server's confirmation lays it down.
TEST_F(ItemDropTest, AFullGroundListStillLetsTheDropGo) {
  for (int32_t i = 0; i < Twb_GdItemManager::kSlots; ++i) GdItemManager->AddItem(1, 0, 0, 0, 0);
  // The null answer proves that the loop above left no slot free.
  ASSERT_EQ(GdItemManager->AddItem(1, 0, 0, 0, 0), nullptr);
  const int32_t slot = Give(30001, 0x0102, 3);
  DropBagItem(3, slot);
  EXPECT_EQ(role_->bags[3][size_t(slot)].state, Twb_Role::kDropPending);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ItemDropTest, RefusedDropsLeaveThePieceAsItWas) {
  struct Case {
    const char* name;
    uint8_t itemClass, state;
    bool locked, match;
    const char* notice;
  };
  const Case cases[] = {
      {"drop lock", 0, 0, true, false, nullptr},
      {"match", 0, 0, false, true, "比赛中无法丢弃物品"},
      {"shown in a quick slot", 0, 20, false, false, nullptr},
      {"goods of class 5", 5, 0, false, false, "此物品无法丢弃"},
      {"goods of class 9", 9, 0, false, false, "此物品无法丢弃"},
  };
  for (const Case& c : cases) {
    role_->ClearItems();
    Define(30002, 20).SetItemClass(c.itemClass);
    const int32_t slot = Give(30002, 0, 0, c.state);
    side_->states.dropLocked = c.locked;
    side_->states.matchRunning = c.match;
    // Cleared after the set-up, so that the requests and notices checked below come from the drop
    // alone.
    ClearRecords();
    DropBagItem(3, slot);
    EXPECT_EQ(role_->bags[3][size_t(slot)].state, c.state) << c.name;
    EXPECT_TRUE(Sent().empty()) << c.name;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.name;
  }
  EXPECT_EQ(GdItemManager->Count, 0);
  // A bag and a slot number that name no piece must be refused too, without a request.
  DropBagItem(5, 0);
  DropBagItem(3, -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemDropTest, ThePortableBagIsDroppedOnlyEmpty) {
  const int32_t slot = Give(40943);
  // One filled pocket slot is enough to hold the bag back; id 0 marks a slot as empty.
  role_->pocket[2].id = 11001;
  DropBagItem(3, slot);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请先卸下霹雳腰包上的东西"});
  EXPECT_TRUE(Sent().empty());
  role_->pocket[2].id = 0;
  // The pouch layout is put up first, so that the plain layout found afterwards can only come from
  // the drop.
  form_->ShowLayout(Twb_ItemForm::kPouchLayout);
  DropBagItem(3, slot);
  EXPECT_EQ(form_->Layout, Twb_ItemForm::kPlainLayout);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
