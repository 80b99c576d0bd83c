#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/cart_records.h"

namespace {

struct ArrivalNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

class CartPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataRoot;
    DataRoot = dir_.Path();
    wb_NowTime = 7000;
    manager_ = &CartManager.Create();
    SceneCtrl.Create().mapNumber = 9001;
    // Line 1: home 1, then stations 2 .. 9, home again; three stretches.
    std::vector<RouteStation> stations{{1, 10}};
    // Entry k holds station k at minute k * 100 for 2 to 9, and the tenth entry is home again at
    // 2000. Home is therefore in the route twice, which the position tests depend on.
    for (uint16_t id = 2; id <= 9; ++id) stations.push_back({id, id * 100});
    stations.push_back({1, 2000});
    // Stretches 1 and 3 lie on the current map 9001 and stretch 2 on 9002, starting at minutes 0,
    // 150 and 1500.
    const std::string line1 =
        RouteRecord(stations, {{9001, 0, 40, 50}, {9002, 150, 0, 0}, {9001, 1500, 60, 70}});
    manager_->MutableData().LoadRoutes(line1);
    // Station 2 is in the route but not here, so looking it up must fall back to home.
    manager_->MutableData().LoadStations(StationRecord(1, 100) + StationRecord(3, 300));
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = saved_;
    wb_NowTime = 0;
  }
  TVorn_Cart& Cart(uint16_t id) {
    TVorn_Cart& cart = *manager_->AddCart(id);
    cart.SetId(id);
    return cart;
  }

  TempDir dir_;
  std::string saved_;
  TVorn_CartManager* manager_ = nullptr;
};

TEST_F(CartPlacementTest, TheLastStationOfTheRoundTripStandsAtHomeReadyForItsFirstLeg) {
  // Position 19 is entry (19 + 1) / 2 = 10, the second home entry, and position 5 is entry 3.
  // Position 61 would be entry 31, which a route cannot have.
  EXPECT_EQ(manager_->StationIdOfPosition(19, 1), 1);
  EXPECT_EQ(manager_->StationIdOfPosition(5, 1), 3);
  EXPECT_EQ(manager_->StationIdOfPosition(3, 1), 1) << "station 2 is not in the station file";
  EXPECT_EQ(manager_->StationIdOfPosition(61, 1), 1) << "past the route's 30 entries";
  TVorn_Cart& cart = Cart(107);
  cart.Moving = true;
  // Although the vehicle stands at entry 10, it must get the nodes of the first leg, 1 to 2, and
  // lose the Moving flag set above.
  manager_->PlaceByPosition(cart, 19);
  EXPECT_EQ(cart.X, 100);
  EXPECT_EQ(cart.Y, 101);
  EXPECT_EQ(cart.FromNode, 1);
  EXPECT_EQ(cart.ToNode, 2);
  EXPECT_EQ(cart.Facing, 1);
  EXPECT_FALSE(cart.Moving);
  EXPECT_TRUE(cart.AtStation);
  EXPECT_EQ(cart.Station, 1);
  EXPECT_EQ(cart.SegmentTime, 7000u);
}

TEST_F(CartPlacementTest, PositionsAndStretchesOfStations) {
  // Station 1 has two entries, and the stretch decides between them: stretch 0 gives entry 1 and
  // position 1, stretch 3 gives entry 10 and position 19.
  EXPECT_EQ(manager_->PositionOfStation(1, 1, 0), 1);
  EXPECT_EQ(manager_->PositionOfStation(1, 1, 3), 19) << "past the second stretch: the last entry";
  EXPECT_EQ(manager_->PositionOfStation(3, 1, 3), 5);
  EXPECT_EQ(manager_->PositionOfStation(42, 1, 0), 0);
  EXPECT_EQ(manager_->PositionOfStation(1, 2, 0), 0) << "no route for line 2";
  // The answer is the last stretch that starts before the station's minute. With position 0 the
  // third argument names the station instead, and a number past the route's 30 entries gives 0.
  EXPECT_EQ(manager_->StretchOfStation(1, 1, 0), 1) << "departs at 10, before stretch 2 at 150";
  EXPECT_EQ(manager_->StretchOfStation(1, 0, 2), 2) << "departs at 200, before stretch 3 at 1500";
  EXPECT_EQ(manager_->StretchOfStation(1, 19, 0), 3) << "after every stretch";
  EXPECT_EQ(manager_->StretchOfStation(1, 0, 31), 0);
}

TEST_F(CartPlacementTest, EnteringTheMapPutsTheVehicleAtItsNextStretchOnThisMap) {
  TVorn_Cart& cart = Cart(101);
  // The search goes on from the stretch after this one. Stretch 1 is on the same map but already
  // behind, so stretch 3 with its entry point (60, 70) must be taken.
  cart.Stretch = 2;
  manager_->EnterStretch(cart);
  EXPECT_EQ(cart.X, 60);
  EXPECT_EQ(cart.Y, 70);
  EXPECT_EQ(cart.Stretch, 3);
  EXPECT_TRUE(cart.Moving);
  EXPECT_EQ(cart.FromNode, 8) << "stretch 3's first leg, 8→9";
  EXPECT_EQ(cart.Facing, 0);
  SceneCtrl->mapNumber = 5;
  cart.X = 1;
  manager_->EnterStretch(cart);
  EXPECT_EQ(cart.X, 1) << "no stretch on this map: nothing changes";
}

TEST_F(CartPlacementTest, ArrivingHomeAfterTheRunEndsIt) {
  TVorn_Cart& cart = Cart(101);
  // Stretch 3 is the route's last, so reaching home now means that the run is over. NotAtTerminal
  // turns false for that reason.
  cart.Stretch = 3;
  cart.Moving = true;
  cart.WaypointIndex = 4;
  ASSERT_TRUE(manager_->ArriveAtStation(cart, 1));
  EXPECT_FALSE(cart.Moving);
  EXPECT_EQ(cart.WaypointIndex, 0);
  EXPECT_EQ(cart.Stretch, 3);
  EXPECT_FALSE(cart.NotAtTerminal);
  // The result tells the caller whether the station was found; station 2 is missing from the file.
  EXPECT_FALSE(manager_->ArriveAtStation(cart, 2)) << "not in the station file";
}

TEST_F(CartPlacementTest, TheArrivalNoticeReachesOnlyAnOwnManNearTheVehicleOnANormalMap) {
  auto& link =
      static_cast<ArrivalNotices&>(LayerAnswer<ShellPort>(std::make_unique<ArrivalNotices>()));
  RelayNotices(link);
  ManManager.Create(4000).AddOwnMan();
  TVorn_Cart& cart = Cart(107);
  cart.X = 1000;
  cart.Y = 1000;
  cart.Station = 10;
  const struct {
    int32_t x, y;
    bool told;
  } places[] = {{500, 600, true}, {1499, 1399, true}, {1500, 1000, false}, {1000, 599, false}};
  for (const auto& p : places) {
    // The list is emptied for each place, so its size shows the answer for that place alone.
    // Around a vehicle at (1000, 1000) the notice reaches x from 500 to 1499 and y from 600 to
    // 1399.
    link.notices.clear();
    GetOwnMan()->SetX(p.x);
    GetOwnMan()->SetY(p.y);
    manager_->ShowArrivalNotice(cart);
    EXPECT_EQ(link.notices.size(), p.told ? 1u : 0u) << p.x << "," << p.y;
  }
  GetOwnMan()->SetX(1000);
  GetOwnMan()->SetY(1000);
  link.notices.clear();
  manager_->ShowArrivalNotice(cart);
  // The same vehicle now gets the text for the end of the run, in which 107 is named as run 7.
  cart.NotAtTerminal = false;
  manager_->ShowArrivalNotice(cart);
  cart.SetId(507);
  cart.Station = 14;
  manager_->ShowArrivalNotice(cart);
  // The own man still stands next to the vehicle, so the scene mode alone must hold back a fourth
  // line.
  SceneCtrl->sceneMode = 1;
  manager_->ShowArrivalNotice(cart);
  EXPECT_EQ(link.notices, (std::vector<std::string>{"京华上行线的扬州已靠站，请把握时间上下车",
                                                    "京华上行线的第 7 班车已到终点站",
                                                    "扬州艋舯线的第 7 班船已到终点站"}));
}

TEST_F(CartPlacementTest, TheVehicleListPlacesVehiclesAndSeatsTheirPassengers) {
  ManManager.Create(4000).AddOwnMan();
  // Each vehicle is a two-byte number, a position and a passenger count, followed by a four-byte
  // id and a seat for each passenger. 107 stands at position 19 with the own man in seat 3, and
  // 108 at position 5 is empty. 109 announces two passengers, but the first has seat 21, so the
  // second is not seated either.
  const std::string report = Bytes{1}
                                 .U16(107)
                                 .U8(19)
                                 .U8(1)
                                 .U32(4000)
                                 .U8(3)
                                 .U16(108)
                                 .U8(5)
                                 .U8(0)
                                 .U16(109)
                                 .U8(1)
                                 .U8(2)
                                 .U32(77)
                                 .U8(21)
                                 .U32(78)
                                 .U8(1);
  manager_->HandleMessage(report);
  ASSERT_EQ(manager_->CartCount, 3);
  const TVorn_Cart& first = *manager_->GetCart(manager_->GetIndexById(107));
  EXPECT_EQ(first.X, 100);
  EXPECT_TRUE(first.AtStation);
  EXPECT_EQ(first.Passenger(3), 4000u);
  EXPECT_EQ(GetOwnMan()->cart, 107);
  EXPECT_EQ(GetOwnMan()->GetX(), 610) << "seat 3 of a cart";
  // Position 5 is entry 3 of the route, station 3, whose first point was loaded with x = 300.
  EXPECT_EQ(manager_->GetCart(manager_->GetIndexById(108))->X, 300);
  const TVorn_Cart& third = *manager_->GetCart(manager_->GetIndexById(109));
  EXPECT_EQ(third.PassengerCount(), 0) << "seat 21 ends the message";
  for (size_t n = 1; n < report.size(); ++n) {
    // Each cut report starts with no vehicles, so nothing placed by a longer or shorter one can
    // hide a fault.
    manager_->Clear();
    manager_->HandleMessage(report.substr(0, n));  // cut anywhere: no read past the end
  }
}

}  // namespace
