// The shell hands the own role its stored shortcut pages and banking option, keeps what the
// role record carries for the stage controller, and lets the item grids and the cursor reach
// the role's bags and quick-use slots.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/game_set.h"
#include "app/links/game_links.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"
#include "tests/support/item_defs.h"
#include "ui/kit_records.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

class RoleLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    // The two kinds land in different bags, 35 in bag 3 and 40 in bag 0, which the bag tests below
    // rely on.
    DefineTestItem({.id = 20001, .kind = 35});
    DefineTestItem({.id = 50001, .kind = 40});
    role = &wb_Role1.Create();
  }
  // gtest runs this even after a failed ASSERT has left the test body, so the globals do not carry
  // over into the next test.
  void TearDown() override { FreeAllGlobals(); }

  // Not owned: the role belongs to wb_Role1 and is gone once TearDown frees the globals.
  Twb_Role* role = nullptr;
};

TEST_F(RoleLinksTest, TheQuickSlotPagesAreThePerRoleSettings) {
  Twb_GameSet& settings = GameSet.Create();
  settings.CurrentRow = 4;
  ASSERT_TRUE(role->AddItem(20001, 7, 3, 0));
  role->PutInQuickSlot(3, 0);
  // CurrentRow counts pages from 1 but ExtendedRows is indexed from 0, so page 4 is kept in row 3,
  // while the role's own slot records the page as 4.
  EXPECT_EQ(settings.ExtendedRows[3][0].id, 20001);
  EXPECT_EQ(role->quickSlots[0].page, 4);
  role->NextShortcutPage();
  EXPECT_EQ(settings.CurrentRow, 5);
}

TEST_F(RoleLinksTest, TheItemGridsAndTheCursorReachTheBags) {
  ASSERT_TRUE(role->AddItem(20001, 7, 3, 0));
  ASSERT_TRUE(role->AddItem(20001, 8, 0, 0x80));
  ASSERT_TRUE(role->AddItem(50001, 1, 0, 0));
  const std::vector<KitBagItem> bag = Reach<RolePort>().RoleBag(3);
  // Two pieces with the same id stay separate entries in the order they were added, and the piece
  // of kind 40 is not among them.
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[0].value, 7);
  EXPECT_EQ(bag[0].extra, 3);
  EXPECT_EQ(bag[1].state, 0x80);
  EXPECT_TRUE(Reach<RolePort>().RoleBag(5).empty());
  EXPECT_EQ(Reach<RolePort>().BagOfItemKind(35), 3);
  EXPECT_EQ(Reach<RolePort>().BagOfItemKind(40), 0);

  // The slot starts with an id that is not the item's and points at the second piece of bag 3.
  // Filling it replaces id 1 with 20001 and changes that piece's state from 0x80 to 20.
  role->quickSlots[1] = {.id = 1, .bagSlot = 1, .bound = 1};
  Reach<RolePort>().FillQuickSlot(1);
  EXPECT_EQ(role->quickSlots[1].id, 20001);
  EXPECT_EQ(role->bags[3][1].state, 20);
}

TEST_F(RoleLinksTest, TheRoleRecordsValuesForTheStageControllerAndTheBankingOption) {
  LoginState.Create();
  Reach<ShellPort>().KeepRecordTrailer(251, 3);
  Reach<ShellPort>().KeepBirthday({1, 2, 3, 4});
  EXPECT_EQ(LoginState->recordValue, 251);
  EXPECT_EQ(LoginState->expWrapCount, 3);
  EXPECT_EQ(LoginState->birthdayHead, (std::array<uint8_t, 4>{1, 2, 3, 4}));

  EXPECT_FALSE(Reach<ShellPort>().AutoBankingOn());  // no settings yet
  Twb_GameSet& settings = GameSet.Create();
  // The option is looked up at every call, so switching it on or off shows in the very next
  // answer.
  settings.Options[24] = 1;
  EXPECT_TRUE(Reach<ShellPort>().AutoBankingOn());
  settings.Options[24] = 0;
  EXPECT_FALSE(Reach<ShellPort>().AutoBankingOn());
}

}  // namespace
