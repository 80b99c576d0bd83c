// Item use as the shell runs it: the families that open windows reach the real windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/item_defs.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_form.h"
#include "windows/items/use/item_use.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

class ItemUseLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    MenuHandler.Create();
    role_ = &wb_Role1.Create();
    ManManager.Create(4000).AddOwnMan();
    StageTables.Create();
    MenuHandler->AddForm(&SelectionList.Create());
    MenuHandler->AddForm(&ItemForm.Create());
  }
  void TearDown() override { FreeAllGlobals(); }

  // Gives the bag-3 piece and presses it in the inventory.
  void GiveAndUse(uint16_t id, uint8_t count = 0) {
    DefineTestItem({.id = id, .kind = 18});
    ASSERT_TRUE(role_->AddItem(id, 0, count, 0));
    const int32_t slot = role_->bagLen[3] - 1;
    UseInventoryPiece({3, slot, id, 0, count, 0});
  }

  Twb_Role* role_ = nullptr;
};

TEST_F(ItemUseLinksTest, ChoiceListItemsShowTheirList) {
  GiveAndUse(63036, 3);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Subtitle, "剩余使用次数:3");
  SelectionList->CloseList();
  StageTables->guardians[1].kind = 1;
  GiveAndUse(37284);
  EXPECT_EQ(SelectionList->Subtitle, " 守护神    虔诚度");
}

// The restoring list's procedure sends the piece in use that the shell left in the command panel.
TEST_F(ItemUseLinksTest, TheRestoringListSendsTheBookAndThePieceInUse) {
  Commute.Create();
  MsgSender.Create();
  DefineTestItem({.id = 57001, .kind = 18});
  ASSERT_TRUE(role_->AddItem(57001, 0, 3, 0));
  GiveAndUse(58522, 1);
  ASSERT_EQ(SelectionList->Lines.size(), 1u);
  SelectionList->OnChoose(1);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9E 54 A9 DE 9A E4 00 00 01"});
}

}  // namespace
