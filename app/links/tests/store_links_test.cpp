// The shell hands the strongbox, treasure box and extra bag messages to the store windows: what
// they open and fill, and the malformed bodies that open nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "features/events/event_service_lists.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/extra_bag.h"
#include "windows/items/inlay_form.h"
#include "windows/items/jewel_box.h"
#include "windows/items/repair_box.h"
#include "windows/items/storage_form.h"
#include "windows/items/strongbox_dialog.h"
#include "windows/items/use/item_use_windows.h"
#include "world/role/own_role.h"
#include "world/scene/store_states.h"

namespace {

// Messages go in through Dispatch as a number and a body whose first byte picks the sub-message,
// and the tests then look at the store windows, which are globals that stay empty until something
// opens them. Item use and the weapon and owl lists are called directly instead. Most tests run in
// steps that build on each other: money, a held bag or an already open window from one step
// decides what the next message does. Notices are caught by a shell port layered over the
// installed one, and requests are read from the send queue.
class StoreNoticeLink : public ShellPort {
 public:
  // Keeps the texts in order of arrival and drops the number, so a test can compare the whole
  // sequence.
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Makes the role, the item table and the three shared forms that the messages write to, and
// defines both items the tests name, since the prompts show an item's name.
class StoreLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    // The object is handed over here and link only borrows it, so link must not be used once the
    // globals are freed.
    link = &LayerAnswer<ShellPort>(std::make_unique<StoreNoticeLink>());
    RelayNotices(*link);
    MenuHandler.Create();
    Commute.Create();
    MsgSender.Create();
    ItemTable.Create();
    wb_Role1.Create();
    MenuHandler->AddForm(&SelectionList.Create());
    MenuHandler->AddForm(&OKCancelForm.Create());
    MenuHandler->AddForm(&TextInputForm.Create());
    for (const uint16_t id : {kExtraBagItem, uint16_t(30001)}) {
      ItemDef def;
      def.SetName("item" + std::to_string(id)).SetId(id).SetKind(20);
      ItemTable->Add(def);
    }
  }
  void TearDown() override { FreeAllGlobals(); }
  // Puts the sub-message number in front of the body as one byte. Numbers above 127, such as 177,
  // keep their bit pattern through the cast to char.
  static std::string Sub(uint8_t sub, const std::string& body = {}) {
    return std::string(1, char(sub)) + body;
  }
  StoreNoticeLink* link = nullptr;
};

TEST_F(StoreLinksTest, TheStrongBoxDialogAndTheStorageWindowOpenFromTheMasterFamily) {
  // One coin below the price of 3000000, so the pair of cases fixes the limit as inclusive.
  wb_Role1->money = 2999999;
  Dispatch(185, Sub(34));
  EXPECT_FALSE(StrongBoxDialog);
  EXPECT_EQ(link->notices, std::vector<std::string>{"你的金钱不足 申请保险箱需要300万"});
  wb_Role1->money = 3000000;
  Dispatch(185, Sub(34));
  ASSERT_TRUE(StrongBoxDialog);
  EXPECT_EQ(StrongBoxDialog->Mode, Tmev_ApplyStrongBox::kApply);

  // The body is the item number and then the fee per piece. The same bytes are sent again below
  // once the window is open, so only the window makes the difference.
  Dispatch(185, Sub(37, Bytes().U16(30001).U32(10).str()));  // no storage window: nothing
  EXPECT_FALSE(TextInputForm->Visible);
  Dispatch(185, Sub(40));
  ASSERT_TRUE(StorageWindow);
  EXPECT_EQ(StorageWindow->PorterMode, 0);
  EXPECT_EQ(MenuHandler->Modal, StorageWindow.get());
  // This count becomes the upper bound in the prompt, 1..3.
  StorageWindow->StorePieces = 3;
  Dispatch(185, Sub(37, Bytes().U16(30001).U32(10).str()));
  EXPECT_EQ(StorageWindow->FeePerPiece, 10);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入item30001  请输入数量 1..3");
}

TEST_F(StoreLinksTest, TheWithdrawalListOpensTheDialogForTheChosenEntry) {
  // Two records of 7 bytes each. The last field is the number of pieces, 0 in the first record and
  // 7 in the second, so the list's only line belongs to the second record.
  const std::string records = Bytes().U16(1).U16(2).U8(3).U16(0).U16(4).U16(5).U8(6).U16(7).str();
  Dispatch(185, Sub(36, records));
  ASSERT_EQ(StrongBoxList->entries.size(), 2u);
  EXPECT_TRUE(SelectionList->Shown);
  ASSERT_EQ(SelectionList->Lines.size(), 1u);  // the entry without pieces has no line
  SelectionList->OnChoose(1);
  EXPECT_EQ(StrongBoxList->chosenEntry, 1);
  ASSERT_TRUE(StrongBoxDialog);
  EXPECT_EQ(StrongBoxDialog->Mode, Tmev_ApplyStrongBox::kWithdrawOne);
}

TEST_F(StoreLinksTest, TheTreasureBoxOpensOnWholeRecordsOnly) {
  // A record is 3 bytes. Four bytes are one record and a stray byte, and the whole body is refused
  // rather than its first record being kept.
  Dispatch(188, Sub(79, "\1\2\3\4"));
  EXPECT_FALSE(JewelBoxWindow);
  Dispatch(188, Sub(79, "\1\2\3"));
  ASSERT_TRUE(JewelBoxWindow);
  EXPECT_EQ(JewelBoxWindow->EntryCount, 1);
  Dispatch(188, Sub(79, "\1\2\3\1\2\3"));
  EXPECT_EQ(JewelBoxWindow->EntryCount, 1) << "an open box is not filled again";
}

TEST_F(StoreLinksTest, TheExtraBagOpensInTheModeItsListLeft) {
  // A record is 5 bytes, so the 7-byte body sent further down is one record with 2 bytes left over
  // and opens nothing.
  const std::string record = Bytes().U16(30001).U16(5).U8(2).str();
  Dispatch(184, Sub(177, record));
  EXPECT_FALSE(ExtraBagWindow);  // the role holds no bag
  wb_Role1->AddItem(kExtraBagItem, 0, 1, 0);
  SelectionList->Context = 1;
  Dispatch(184, Sub(177, "1234567"));
  EXPECT_FALSE(ExtraBagWindow);
  Dispatch(184, Sub(177, record));
  ASSERT_TRUE(ExtraBagWindow);
  EXPECT_EQ(ExtraBagWindow->Mode, TVorn_SuperPiLi::kStore);
  EXPECT_EQ(ExtraBagWindow->FreePlaces, 99);
  // The low byte of 0x101 is 1, the store mode used above. Getting mode 0 shows that the whole
  // number is checked and not cut to a byte. It also shows that a list arriving while the bag is
  // open takes effect.
  SelectionList->Context = 0x101;  // not a mode of the bag's list
  Dispatch(184, Sub(177, record));
  ASSERT_TRUE(ExtraBagWindow);
  EXPECT_EQ(ExtraBagWindow->Mode, 0);

  // The item matches the record's three fields, 30001, 5 and 2. Sub-message 178 takes it from the
  // role and sets the flag, 179 gives it back, and 180 clears the flag.
  wb_Role1->AddItem(30001, 5, 2, 0);
  Dispatch(184, Sub(178, record));
  EXPECT_EQ(wb_Role1->CountItemById(30001), 0);
  EXPECT_TRUE(wb_Role1->family.extraBagFlag);
  Dispatch(184, Sub(179, record));
  EXPECT_EQ(wb_Role1->CountItemById(30001), 1);
  EXPECT_EQ(link->notices, (std::vector<std::string>{"放置物品成功", "取出物品成功"}));
  Dispatch(184, Sub(180, "\2"));
  EXPECT_FALSE(wb_Role1->family.extraBagFlag);
}

TEST_F(StoreLinksTest, ItemUseOpensTheRepairBoxAndTheGreetingCard) {
  EXPECT_FALSE(Reach<ItemsPort>().RepairBoxOpen());
  Reach<ItemsPort>().OpenRepairBox(48030, 2);
  EXPECT_TRUE(Reach<ItemsPort>().RepairBoxOpen());
  EXPECT_EQ(RepairBoxWindow->UsesLeft, 2);
  EXPECT_FALSE(Reach<ItemsPort>().CardReaderOpen());
  Reach<ItemsPort>().OpenCardReader();
  EXPECT_TRUE(Reach<ItemsPort>().CardReaderOpen());
}

TEST_F(StoreLinksTest, TheHeavenlyWeaponListOpensTheChooserOrAFreshHammerInlay) {
  ChooseHeavenlyWeaponAction(2);
  ASSERT_TRUE(InlayWindow);
  EXPECT_EQ(InlayWindow->Mode, TWex_Inlay::kHammer);
  ChooseHeavenlyWeaponAction(1);
  EXPECT_TRUE(ComposeChooser);
}

// The owl's list offers three resources and the call back; at home it goes out on lines 1-3 only.
TEST_F(StoreLinksTest, TheOwlListSendsItsErrand) {
  UseSelectionFamily(ItemFamily::kOwlSearchList, UsePiece{3, 0, 58384, 0, 1, 0, -1});
  EXPECT_EQ(SelectionList->Lines,
            (std::vector<std::string>{"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}));
  TakeQueuedRequests();
  SelectionList->OnChoose(4);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "an owl at home is not called back";
  SelectionList->OnChoose(2);
  // The last byte is the number of the chosen line.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9E 33 02"});
}

}  // namespace
