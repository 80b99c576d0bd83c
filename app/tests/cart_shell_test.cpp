// The shell's coach and ferry parts in the game stage: the station services open the ticket and
// timetable windows; of the two ride buttons the view switch leaves the ride view (and a
// ferry's wide view), the get-off button asks at a station; both hide with the ride view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_buttons.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/note_form.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

class CartShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.folder.dir.MakeDir("share/prlfile");
    // Leaving three stages in turn brings the shell to stage 3. The assertions then stop the test
    // before a missing button, manager or role could be followed as a null pointer.
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    ASSERT_TRUE(GameScreenButtons && CartManager && wb_Role1 && MapCtrl);
  }
  // The own role in the ride view of a vehicle standing at a station at (2000, 1500).
  TVorn_Cart& Riding(uint16_t vehicle) {
    TVorn_Cart& cart = *CartManager->AddCart(vehicle);
    cart.SetId(vehicle);
    cart.X = 2000;
    cart.Y = 1500;
    cart.AtStation = true;
    cart.Station = 4;
    // The role's vehicle number and the manager's flag together make the ride view, so both are
    // set here. A test that needs a moving vehicle changes the returned one, which stays in the
    // manager.
    wb_Role1->FGetOnCartID = vehicle;
    CartManager->RidingFlag = true;
    return cart;
  }
  Twb_Button& Button(size_t i) { return *GameScreenButtons->cart[i]; }
  // Calls the handler directly, without the mouse or the menu, so a button that is still hidden
  // can be clicked too.
  void Click(size_t i) { Button(i).OnClick(); }

  ShellRun run;
};

TEST_F(CartShellTest, TheStationServicesOpenTheTicketAndTimetableWindowsOnce) {
  RunFurtherService(*SceneCtrl, 5, 10, nullptr);
  ASSERT_TRUE(CartTicket);
  TVorn_CartTicket* ticket = CartTicket.get();
  EXPECT_EQ(ticket->Station, 10);
  EXPECT_EQ(MenuHandler->Modal, ticket);
  EXPECT_TRUE(MenuHandler->IsRegistered(ticket));
  EXPECT_TRUE(MenuHandler->IsRegistered(ticket->KindList.get()));
  // A second request while the window is open, here for station 14, neither replaces the window
  // nor changes its station 10.
  RunFurtherService(*SceneCtrl, 5, 14, nullptr);
  EXPECT_EQ(CartTicket.get(), ticket);
  EXPECT_EQ(CartTicket->Station, 10);
  ticket->Close();
  // The closed window is gone after the next tick. From here on the pointer serves as an address
  // to look up and must not be followed.
  run.TickAfter(20);
  EXPECT_FALSE(CartTicket);
  EXPECT_FALSE(MenuHandler->IsRegistered(ticket));

  RunFurtherService(*SceneCtrl, 6, 15, nullptr);
  ASSERT_TRUE(CartSchedule);
  EXPECT_EQ(MenuHandler->Modal, CartSchedule.get());
  EXPECT_EQ(CartSchedule->Title, "扬州艋舯线");
  EXPECT_TRUE(MenuHandler->IsRegistered(CartSchedule->LineList.get()));
}

TEST_F(CartShellTest, TheButtonsAreMadeHiddenWithTheirCaptions) {
  EXPECT_EQ(Button(0).Caption, "切换内外");
  EXPECT_EQ(Button(1).Caption, "下车");
  EXPECT_EQ(Button(0).Left, 345);
  EXPECT_EQ(Button(1).Left, 390);
  EXPECT_FALSE(Button(0).Visible);
  EXPECT_FALSE(Button(1).Visible);
  EXPECT_TRUE(MenuHandler->IsRegistered(&Button(1)));
}

TEST_F(CartShellTest, TheViewSwitchLeavesTheRideViewAndTheFerrysWideView) {
  Riding(101);
  MenuHandler->ShowForm(&Button(0), true);
  Click(0);
  EXPECT_FALSE(CartManager->RidingFlag);
  // The view's corner lies 400 left of the vehicle and 270 above it: 2000 - 400 = 1600 and 1500 -
  // 270 = 1230.
  EXPECT_EQ(MapCtrl->ViewX, 1600) << "the view is on the vehicle again";
  EXPECT_EQ(MapCtrl->ViewY, 1230);
  run.TickAfter(20);
  EXPECT_FALSE(Button(0).Visible);

  MapCtrl->SetMapSize(3000, 2000);
  CartManager->RemoveCart(101);
  // The first click ended the ride view, so it is set up again, now with a ferry. Its wide view
  // narrows the map to 1555, and the click must bring back the 3000 x 2000 set above.
  Riding(501);
  CartManager->SetShipView(1);
  ASSERT_EQ(MapCtrl->MapWidth, 1555);
  Click(0);
  EXPECT_EQ(MapCtrl->MapWidth, 3000);
  EXPECT_EQ(MapCtrl->MapHeight, 2000);
}

TEST_F(CartShellTest, GettingOffIsAskedOnlyInTheRideViewAtAStation) {
  TVorn_Cart& cart = Riding(305);
  cart.Moving = true;
  cart.AtStation = false;
  Click(1);
  ASSERT_FALSE(NoteForm->NoticeQueue.empty());
  EXPECT_EQ(NoteForm->NoticeQueue.back().text, "还未靠站请稍候");
  cart.Moving = false;
  cart.AtStation = true;
  Click(1);
  ASSERT_TRUE(OKCancelForm);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要在此站下车？");
  const size_t notices = NoteForm->NoticeQueue.size();
  // The emptied prompt and the count of notices serve as markers: outside the ride view a click
  // may neither ask again nor add a notice.
  OKCancelForm->Prompt.clear();
  CartManager->RidingFlag = false;
  Click(1);
  EXPECT_EQ(OKCancelForm->Prompt, "");
  EXPECT_EQ(NoteForm->NoticeQueue.size(), notices);
}

}  // namespace
