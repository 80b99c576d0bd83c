// Resting the mouse on a post tab chooses the crew pop-up's list and opens the pop-up, which the
// window manager then shows above the panel.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "features/sea/panel/tests/panel_fixture.h"
#include "features/sea/panel/worker_pop.h"
#include "ui/wb_menu.h"

namespace {

using TabsTest = PanelTest;

// The first draw over a tab sets the mode and starts the hover time; the pop-up opens at 400 ms.
// From 5000, the draw at 5399 must leave it closed and the one at 5400 must open it.
TEST_F(TabsTest, RestingOnATabOpensThePopUpAboveThePanel) {
  struct Case {
    int32_t x;
    uint8_t mode;
  };
  for (const Case& c : {Case{250, kWorkerPopMasts}, Case{270, kWorkerPopCannons},
                        Case{300, kWorkerPopRepairRooms}, Case{490, kWorkerPopStandby},
                        Case{510, kWorkerPopPosition}}) {
    TVorn_WorkerPop& pop = *Panel().WorkerPop;
    // Drops the pop-up left open by the previous case, so that each tab starts from a closed one.
    MenuHandler->SetPopup(nullptr);
    MenuHandler->Tick();
    MenuHandler->SetMousePos(c.x, 485);
    wb_NowTime = 5000;
    MenuHandler->DrawAll();
    EXPECT_EQ(pop.Mode, c.mode) << c.x;
    wb_NowTime = 5399;
    MenuHandler->DrawAll();
    EXPECT_FALSE(pop.IsOpen()) << "opened before 400 ms on tab at x " << c.x;
    wb_NowTime = 5400;
    MenuHandler->DrawAll();
    ASSERT_TRUE(pop.IsOpen()) << c.x;
    // Opening only registers the pop-up; it is this tick that makes it visible and places it in
    // the window order.
    MenuHandler->Tick();
    EXPECT_TRUE(pop.Visible) << c.x;
    const Twb_ZOrderList& windows = MenuHandler->Windows;
    EXPECT_GT(windows.IndexOf(&pop), windows.IndexOf(&Panel())) << "the pop-up is drawn over the panel";
  }
}

// 500 ms pass between the first and the last draw, but the draw at 8300 finds the mouse off the
// tab, so at 8500 the hover time has only just begun.
TEST_F(TabsTest, LeavingTheTabsBeforeTheTimeOpensNothing) {
  MenuHandler->SetMousePos(250, 485);
  wb_NowTime = 8000;
  MenuHandler->DrawAll();
  MenuHandler->SetMousePos(250, 520);
  wb_NowTime = 8300;
  MenuHandler->DrawAll();
  MenuHandler->SetMousePos(250, 485);
  wb_NowTime = 8500;
  MenuHandler->DrawAll();
  EXPECT_FALSE(Panel().WorkerPop->IsOpen()) << "the hover time starts again on each return";
}

}  // namespace

namespace {

// Freeing the panel while one of its pop-ups is open, or about to be shown, leaves the window
// manager no reference to it.
TEST_F(TabsTest, FreeingThePanelLeavesNoOpenPopUpBehind) {
  // Without the tick the pop-up is open but not yet shown; with it, the pop-up already stands
  // among the windows. Both states are tried for the channel list and the crew pop-up.
  for (const bool ticked : {false, true}) {
    for (const bool channels : {false, true}) {
      // The previous pass freed the panel, so a new one has to be added.
      if (!CtrlBoat) MenuHandler->AddForm(&CtrlBoat.Create());
      if (channels) {
        Panel().OpenChannelList();
      } else {
        Panel().WorkerPop->Open();
      }
      if (ticked) MenuHandler->Tick();
      CtrlBoat.FreeLater();
      MenuHandler->Tick();
      EXPECT_EQ(MenuHandler->Popup, nullptr) << ticked << channels;
      // Another tick, a mouse move and a draw make the manager go through its windows again, which
      // would touch a freed pop-up if it still held one.
      MenuHandler->Tick();
      MenuHandler->SetMousePos(400, 300);
      MenuHandler->DrawAll();
    }
  }
}

}  // namespace

namespace {

// Row 471 is the last that the panel leaves to the scene, and 472 the first where it is the widget
// under the mouse.
TEST_F(TabsTest, TheUpperStripLetsTheMouseThroughToTheScene) {
  for (const int32_t y : {442, 471}) {
    MenuHandler->SetMousePos(400, y);
    MenuHandler->DrawAll();
    EXPECT_NE(MenuHandler->MouseOverWidget(), &Panel()) << y;
    MenuHandler->FireMouseEnterLeave();
  }
  MenuHandler->SetMousePos(400, 472);
  MenuHandler->DrawAll();
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &Panel());
}

}  // namespace
