// The shell hands the kit's hot keys to the system buttons and the inventory window.
#include <gtest/gtest.h>

#include "app/game_links.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "ui/kit_link.h"
#include "ui/wb_menu.h"
#include "windows/item_form.h"
#include "windows/sys_button.h"
#include "world/own_role.h"

namespace {

// There is no ShellRun here: the test creates the globals it needs itself, with the links
// installed first, and has to free them at the end.
TEST(ItemSideLinksTest, CtrlAndADigitPressTheSystemButtonsAndTheItemWindowHides) {
  InstallGameLinks();
  StageCtrl.Create().CurrentStage = 3;
  MenuHandler.Create();
  wb_Role1.Create();
  MenuHandler->AddForm(&ItemForm.Create());
  CreateSysButtons();
  EXPECT_EQ(Kit().Window(GameWindow::kSystemButton1), SysButton(0));
  // The system buttons have consecutive GameWindow values, so the first one plus 4 must name
  // button 4.
  EXPECT_EQ(Kit().Window(GameWindow(uint8_t(GameWindow::kSystemButton1) + 4)), SysButton(4));
  EXPECT_EQ(Kit().Window(GameWindow::kControlBar), nullptr);
  uint16_t key = '3';
  MenuHandler->KeyDown(key, kCtrlKey);
  EXPECT_TRUE(ItemForm->Visible);
  Kit().HideItemWindow();
  EXPECT_FALSE(ItemForm->Visible);
  EXPECT_TRUE(Kit().DragsItemIcon(ItemForm->Cells[0]));
  EXPECT_FALSE(Kit().DragsItemIcon(SysButton(0)));
  // The buttons and the window leave before FreeAllGlobals, while the window manager that lists
  // the form still exists.
  FreeSysButtons();
  MenuHandler->RemoveForm(ItemForm.get());
  FreeAllGlobals();
}

}  // namespace
