// The ride view on the map: the own vehicle's seated passengers make the frame's list, drawn
// from the screen's corner in carts and coaches and from the view in ferries; riders show on the
// normal map only in the ride view, and their names stand at their seats.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/carts/cart_network.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/man_fixture.h"
#include "world/tests/overlay_fixture.h"

namespace {

constexpr int32_t kRideViewX = 3000, kRideViewY = 2000;

// The names option on; the children that go with passengers counted.
struct NamesOn final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 5 ? 1 : 0; }
};
struct ChildCounter final : public SocietyPort {
  void AddVisibleToDrawList(const Twb_Man& man) override { children.push_back(man.Id()); }
  std::vector<int32_t> children;
};

class CartRideViewTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    overlay_fixture::Create(dir_);
    LayerAnswer<ShellPort>(std::make_unique<NamesOn>());
    link = &LayerAnswer<SocietyPort>(std::make_unique<ChildCounter>());
    SceneCtrl.Create().sceneMode = 0;
    MapCtrl.Create();
    MapCtrl->ViewX = kRideViewX;
    MapCtrl->ViewY = kRideViewY;
    wb_Role1.Create().SetRoleId(kOwnId);
    CartManager.Create();
    Own().SetMap(9001);
    Own().PlaceAt(kRideViewX + 400, kRideViewY + 300, 4);
  }
  void TearDown() override {
    FreeFonts();
    ManTest::TearDown();
  }
  // The own role in seat 1 of a vehicle of that number with its ride view on.
  TVorn_Cart& Ride(uint16_t vehicle) {
    TVorn_Cart& cart = *CartManager->AddCart(vehicle);
    cart.SetId(vehicle);
    cart.X = kRideViewX + 400;
    cart.Y = kRideViewY + 300;
    wb_Role1->FGetOnCartID = vehicle;
    CartManager->RidingFlag = true;
    CartManager->SeatPassenger(cart, kOwnId, 1);
    return cart;
  }
  Twb_Man& Passenger(TVorn_Cart& cart, int32_t id, int32_t seat) {
    Twb_Man& man = Named(id, "乘客");
    man.SetMap(9001);
    CartManager->SeatPassenger(cart, uint32_t(id), seat);
    return man;
  }
  static std::vector<const MapDrawable*> Listed() {
    std::vector<const MapDrawable*> listed;
    for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i) listed.push_back(MapCtrl->DrawItem(i).Obj);
    return listed;
  }
  static bool NamesNear(int32_t x, int32_t y) {
    const std::vector<uint16_t> px = overlay_fixture::Pixels();
    for (int32_t row = std::max(0, y - 130); row < std::min(600, y - 60); ++row)
      for (int32_t col = std::max(0, x - 40); col < std::min(800, x + 60); ++col)
        if (px[size_t(row) * 800 + size_t(col)] == kNameWhite) return true;
    return false;
  }

  ChildCounter* link = nullptr;
};

TEST_F(CartRideViewTest, ACoachsRideViewListsItsVisibleSeatedPassengersOnly) {
  TVorn_Cart& cart = Ride(301);
  Twb_Man& beside = Passenger(cart, 2, 2);
  Twb_Man& hidden = Passenger(cart, 3, 3);
  hidden.visible = 0;
  Twb_Man& walker = Named(4, "路人");
  walker.SetMap(9001);
  walker.PlaceAt(kRideViewX + 100, kRideViewY + 100, 4);
  MapCtrl->DrawScene();
  const std::vector<const MapDrawable*> listed = Listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], &Own()) << "seat 1 sits higher than seat 2";
  EXPECT_EQ(listed[1], &beside);
  CartPoint seat;
  ASSERT_TRUE(SeatPoint(3, 2, seat));
  EXPECT_EQ(MapCtrl->DrawItem(1).FootX, seat.x);
  EXPECT_EQ(MapCtrl->DrawItem(1).FootY, seat.y);
  EXPECT_EQ(link->children, (std::vector<int32_t>{kOwnId, 2}))
      << "a hidden rider's child stays out";

  // With the ride view off the map is drawn again.
  CartManager->RidingFlag = false;
  link->children.clear();
  MapCtrl->DrawScene();
  EXPECT_TRUE(link->children.empty());
}

TEST_F(CartRideViewTest, AFerrysRideViewTakesThePassengersAroundTheView) {
  TVorn_Cart& cart = Ride(501);
  MapCtrl->ViewX = 0;
  MapCtrl->ViewY = 0;
  Twb_Man& near = Passenger(cart, 2, 2);  // (670, 390)
  Twb_Man& far = Passenger(cart, 3, 19);  // (1190, 310): right of the view's rectangle
  Own().SetX(859);
  Own().SetY(659);
  MapCtrl->DrawScene();
  EXPECT_EQ(Listed(), (std::vector<const MapDrawable*>{&near, &Own()}));
  EXPECT_EQ(link->children, (std::vector<int32_t>{kOwnId, 2, 3})) << "the far rider's child goes";
  MapCtrl->ViewX = 400;
  MapCtrl->DrawScene();
  EXPECT_EQ(Listed(), (std::vector<const MapDrawable*>{&far, &near, &Own()}));
}

TEST_F(CartRideViewTest, RidersNamesStandAtTheirSeatsInTheRideView) {
  TVorn_Cart& cart = Ride(301);
  Twb_Man& rider = Passenger(cart, 2, 2);
  rider.goodEvil = 351;
  CartPoint seat;
  ASSERT_TRUE(SeatPoint(3, 2, seat));
  MapCtrl->DrawScene();
  BackSurface->Fill(0);
  MapCtrl->DrawOverlays();
  EXPECT_TRUE(NamesNear(seat.x, seat.y));

  // The ride view off: a rider is neither drawn nor named; his label stays off too.
  CartManager->RidingFlag = false;
  BackSurface->Fill(0);
  rider.DrawNameInCoach();
  MouseOver = static_cast<MapDrawable*>(&rider);
  MapCtrl->DrawHoveredLabel();
  MouseOver = nullptr;
  EXPECT_EQ(overlay_fixture::Drawn(), 0);
  // A man on the ground is named on the map while the own role rides.
  Twb_Man& walker = Named(4, "路人");
  walker.SetMap(9001);
  walker.goodEvil = 351;
  walker.PlaceAt(kRideViewX + 300, kRideViewY + 400, 4);
  walker.DrawNameInCoach();
  EXPECT_TRUE(NamesNear(300, 400));
}

}  // namespace
