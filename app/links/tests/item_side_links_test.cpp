// The shell hands the kit's hot keys to the system buttons and the inventory window.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/links/game_links.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "tests/support/item_defs.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/sys_button.h"
#include "windows/items/item_form.h"
#include "windows/items/scene_numbers.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

TEST(ItemSideLinksTest, CtrlAndADigitPressTheSystemButtonsAndTheItemWindowHides) {
  InstallGameLinks();
  StageCtrl.Create().CurrentStage = 3;
  MenuHandler.Create();
  wb_Role1.Create();
  MenuHandler->AddForm(&ItemForm.Create());
  CreateSysButtons();
  // The system buttons answer to consecutive GameWindow values from kSystemButton1 on, so adding 4
  // to the first must reach SysButton(4); a value inserted into that run would break this
  // arithmetic.
  EXPECT_EQ(Reach<ChatPort>().Window(GameWindow::kSystemButton1), SysButton(0));
  EXPECT_EQ(Reach<ChatPort>().Window(GameWindow(uint8_t(GameWindow::kSystemButton1) + 4)),
            SysButton(4));
  // The test creates no ControlForm, so the port has to answer null for the control bar.
  EXPECT_EQ(Reach<ChatPort>().Window(GameWindow::kControlBar), nullptr);
  uint16_t key = '3';
  // The key goes in at the menu handler with Ctrl held, and the item window being visible
  // afterwards is the sign that the press reached its button.
  MenuHandler->KeyDown(key, kCtrlKey);
  EXPECT_TRUE(ItemForm->Visible);
  Reach<ItemsPort>().HideItemWindow();
  EXPECT_FALSE(ItemForm->Visible);
  EXPECT_TRUE(Reach<ItemsPort>().DragsItemIcon(ItemForm->Cells[0]));
  EXPECT_FALSE(Reach<ItemsPort>().DragsItemIcon(SysButton(0)));
  FreeSysButtons();
  MenuHandler->RemoveForm(ItemForm.get());
  FreeAllGlobals();
}

TEST(ItemSideLinksTest, TheItemPicturesReachTheControlBarsChatLineAndQuickUsePlaces) {
  InstallGameLinks();
  MenuHandler.Create();
  Twb_Role& role = wb_Role1.Create();
  DefineTestItem({.id = 30000, .kind = 1});
  ASSERT_TRUE(role.AddItem(30000, 2, 200, 0));
  Twb_ControlForm& bar = ControlForm.Create();
  Twb_ItemForm& form = ItemForm.Create();
  form.Cells[0]->MouseDown(kCtrlKey, 0, 0);
  form.Cells[0]->MouseUp(0, 0, 0);
  EXPECT_EQ(bar.Input->LinkCount, 1);
  // The id is stored low byte first: 30000 is 0x7530, hence 30 75. The 02 and the closing C8 (200)
  // are the numbers given to AddItem. The length 6 is spelled out because a plain C string would
  // end at the 00 and lose the last byte.
  EXPECT_EQ(bar.Input->GetItemLinkData(), std::string("\x01\x30\x75\x02\x00\xC8", 6));
  // Quick-use places count from 0, and a control that is not one of them gives -1.
  EXPECT_EQ(Reach<ChatPort>().QuickSlotOf(bar.QuickSlots[3]), 3);
  EXPECT_EQ(Reach<ChatPort>().QuickSlotOf(&form), -1);
  FreeAllGlobals();
}

// The waist pouch picked up again, as the own role tells it, lays the item window out with the
// pouch's places.
TEST(ItemSideLinksTest, ThePouchPickedUpLaysTheItemWindowOutForIt) {
  InstallGameLinks();
  MenuHandler.Create();
  wb_Role1.Create();
  Twb_ItemForm& form = ItemForm.Create();
  // Starting from the plain layout makes sure that the pouch layout seen below comes from the port
  // call.
  form.ShowLayout(Twb_ItemForm::kPlainLayout);
  Reach<ItemsPort>().ShowPouchLayout();
  EXPECT_EQ(form.Layout, Twb_ItemForm::kPouchLayout);
  FreeAllGlobals();
}

// The item window's drop rules read the jail maps and the ground items of the map.
TEST(ItemSideLinksTest, TheDropRulesReadTheJailMapsAndTheGroundItems) {
  InstallGameLinks();
  // The neighbouring ids 1206 and 1207 pin the upper edge of a jail map range.
  EXPECT_TRUE(Reach<ScenePort>().IsJailMap(1206));
  EXPECT_FALSE(Reach<ScenePort>().IsJailMap(1207));
  // Before the test creates the ground item manager the count reads as 0.
  EXPECT_EQ(Reach<MenPort>().GroundItemCount(), 0);
  GdItemManager.Create().Count = 700;
  EXPECT_EQ(Reach<MenPort>().GroundItemCount(), 700);
  FreeAllGlobals();
}

}  // namespace
