// The strongbox's sub-codes of message 185, the treasure box of 188 and the extra bag's
// sub-codes of 184: what they open, fill and refuse, and the malformed bodies they drop.
#include <gtest/gtest.h>

#include <string>

#include "base/item_table.h"
#include "handlers/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "net/game_link.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "windows/extra_bag.h"
#include "windows/jewel_box.h"
#include "windows/storage_form.h"
#include "windows/strongbox_dialog.h"
#include "windows/vorn_form.h"
#include "world/own_role.h"
#include "world/store_states.h"

namespace {

// Keeps notice texts in order and drops the number passed with them. GameLink owns the object; the
// fixture's link pointer is only a view of it.
class StoreNoticeLink : public NetGameLink {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class StoreMessageTest : public HandlerTest {
 protected:
  // The base SetUp has to run first, because MenuHandler is used below without being created here.
  void SetUp() override {
    HandlerTest::SetUp();
    link = &GameLink.Adopt(std::make_unique<StoreNoticeLink>());
    ItemTable.Create();
    wb_Role1.Create();
    MenuHandler->AddForm(&SelectionList.Create());
    MenuHandler->AddForm(&OKCancelForm.Create());
    MenuHandler->AddForm(&TextInputForm.Create());
    ItemDef bag;
    bag.SetName("bag").SetId(kExtraBagItem).SetKind(20);
    ItemTable->Add(bag);
  }
  // The sub-code is the first byte of the message and the body follows; Sub(40) is a message of
  // that single byte.
  static std::string Sub(uint8_t sub, const std::string& body = {}) {
    return std::string(1, char(sub)) + body;
  }
  StoreNoticeLink* link = nullptr;
};

// Tests both sides of the limit: 2999999 brings only the notice, and exactly 3000000 opens the
// dialog.
TEST_F(StoreMessageTest, ApplyingNeedsThreeMillion) {
  wb_Role1->money = 2999999;
  Dispatch(185, Sub(34));
  EXPECT_FALSE(StrongBoxDialog);
  EXPECT_EQ(link->notices, std::vector<std::string>{"你的金钱不足 申请保险箱需要300万"});
  wb_Role1->money = 3000000;
  Dispatch(185, Sub(34));
  ASSERT_TRUE(StrongBoxDialog);
  EXPECT_EQ(StrongBoxDialog->Mode, Tmev_ApplyStrongBox::kApply);
}

TEST_F(StoreMessageTest, TheWithdrawalListTakesWholeRecords) {
  // A record is 2 + 2 + 1 + 2 = 7 bytes with the count last, so this is 14 bytes with counts 0 and
  // 7. The extra "x" makes 15, not a multiple of 7, and the whole list is refused.
  const std::string records = Bytes().U16(1).U16(2).U8(3).U16(0).U16(4).U16(5).U8(6).U16(7).str();
  Dispatch(185, Sub(36, records + "x"));
  EXPECT_FALSE(SelectionList->Shown);
  Dispatch(185, Sub(36, records));
  ASSERT_EQ(StrongBoxList->entries.size(), 2u);
  EXPECT_EQ(StrongBoxList->entries[1].count, 7);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Lines.size(), 1u);  // the entry without pieces has no line
  Dispatch(185, Sub(37, Bytes().U16(1).U32(10).str()));  // no storage window: nothing
  Dispatch(185, Sub(40));
  ASSERT_TRUE(StorageWindow);
  EXPECT_EQ(StorageWindow->PorterMode, 0);
  EXPECT_EQ(MenuHandler->Modal, StorageWindow.get());
}

TEST_F(StoreMessageTest, TheTreasureBoxOpensOnWholeRecordsOnly) {
  // Records here are 3 bytes: 4 bytes leave a remainder and open nothing, while 3 bytes make one
  // entry.
  Dispatch(188, Sub(79, "\1\2\3\4"));
  EXPECT_FALSE(JewelBoxWindow);
  Dispatch(188, Sub(79, "\1\2\3"));
  ASSERT_TRUE(JewelBoxWindow);
  EXPECT_EQ(JewelBoxWindow->EntryCount, 1);
}

TEST_F(StoreMessageTest, TheExtraBagsSubCodes) {
  Dispatch(184, Sub(177, Bytes().U16(30001).U16(0).U8(1).str()));
  EXPECT_FALSE(ExtraBagWindow);  // the role holds no bag
  wb_Role1->AddItem(kExtraBagItem, 0, 1, 0);
  SelectionList->Context = 1;
  // Seven bytes are no whole number of 5-byte records (2 + 2 + 1). The role holds the bag by now,
  // so the length alone explains the refusal.
  Dispatch(184, Sub(177, "1234567"));
  EXPECT_FALSE(ExtraBagWindow);
  Dispatch(184, Sub(177, Bytes().U16(30001).U16(0).U8(1).str()));
  ASSERT_TRUE(ExtraBagWindow);
  EXPECT_EQ(ExtraBagWindow->Mode, 1);
  // The message listed one item, and 99 places are left.
  EXPECT_EQ(ExtraBagWindow->FreePlaces, 99);

  ItemDef goods;
  goods.SetName("goods").SetId(30001).SetKind(20);
  ItemTable->Add(goods);
  // The numbers 30001, 5 and 2 are repeated in both messages below: 178 takes this item from the
  // role, so its count falls to 0, and 179 brings it back to 1.
  wb_Role1->AddItem(30001, 5, 2, 0);
  Dispatch(184, Sub(178, Bytes().U16(30001).U16(5).U8(2).str()));
  EXPECT_EQ(wb_Role1->CountItemById(30001), 0);
  EXPECT_EQ(wb_Role1->extraBagFlag, 1);
  Dispatch(184, Sub(179, Bytes().U16(30001).U16(5).U8(2).str()));
  EXPECT_EQ(wb_Role1->CountItemById(30001), 1);
  EXPECT_EQ(link->notices, (std::vector<std::string>{"放置物品成功", "取出物品成功"}));
  Dispatch(184, Sub(180, "\2"));
  EXPECT_EQ(wb_Role1->extraBagFlag, 0);
}

}  // namespace
