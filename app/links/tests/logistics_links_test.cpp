// The logistics lists of message 188 in the shared selection list: the bank's list asks for the
// amount to store on a right click and stays open meanwhile; the own centre's list asks nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"

namespace {

class LogisticsNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class LogisticsLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    link = &LayerAnswer<ChatPort>(std::make_unique<LogisticsNotices>());
    MenuHandler.Create();
    ItemTable.Create();
    wb_Role1.Create();
    MenuHandler->AddForm(&SelectionList.Create());
    ItemDef def;
    def.SetName("gem").SetId(30003).SetKind(20).SetItemClass(9);  // may not be stored there
    ItemTable->Add(def);
  }
  void TearDown() override { FreeAllGlobals(); }
  // Sub-codes 46 and 48: [n:2] then n records [item:2][2 bytes][count:2].
  static std::string ItemList(uint8_t sub) {
    return Bytes{sub}.U16(1).U16(30003).U16(0).U16(5).str();
  }
  LogisticsNotices* link = nullptr;
};

TEST_F(LogisticsLinksTest, OnlyTheBanksListAsksForTheAmountToStore) {
  Dispatch(188, ItemList(48));
  ASSERT_TRUE(SelectionList->Shown);
  EXPECT_FALSE(SelectionList->CloseOnRightChoose);
  ASSERT_TRUE(SelectionList->OnRightChoose);
  SelectionList->OnRightChoose(1);
  EXPECT_EQ(link->notices, std::vector<std::string>{"此物品不能放入物流中心"});
  EXPECT_TRUE(SelectionList->OnHover) << "the item under the pointer is shown";

  SelectionList->CloseList();
  Dispatch(188, ItemList(46));
  ASSERT_TRUE(SelectionList->Shown);
  EXPECT_FALSE(SelectionList->OnRightChoose);
  EXPECT_TRUE(SelectionList->OnHover);
}

}  // namespace
