// Trips along the city routes: the legs of a line route, the own child's three routes, the city
// list and the end of a walk, and the trip base map of the current city.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/society/children/child_routes.h"
#include "features/society/children/tests/child_fixture.h"
#include "features/society/children/tests/route_files.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int32_t kOtherChild = 30'000'777;

class ChildTripsTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir.Path();
    Commute.Create();
    MsgSender.Create();
    // The trip from base map 1000: 121 (line 2 of 1000), 642 (line 4 of 6000, backward) and 691
    // (line 9 of 6000), which ends in city 13.
    dir.Write("dat/ChildLine.dat",
              CountedFile({LineRecord(2, 1000, 1000, RowOfPoints(100, 50, 10)),
                           LineRecord(4, 6000, 6000, RowOfPoints(500, 80, 10)),
                           LineRecord(9, 6000, 1300, RowOfPoints(700, 90, 10))}));
    dir.Write("dat/CityChild.dat",
              CountedFile({CityTable({}),
                           CityTable({{1301, 10, 20}, {1301, 30, 40}, {1302, 50, 60}, {1302, 70, 80}})}));
    ChildRoutes.Create();
  }
  void TearDown() override {
    DataRoot = savedRoot_;
    ChildFixture::TearDown();
  }
  TVorn_ChildMan& Add(int32_t id) { return *Children().GetChild(Children().AddChild(id)); }
  TVorn_ChildMan& OwnOnTrip() {
    TVorn_ChildMan& child = Add(kOwnChild);
    Children().SetTripRoutes(1000);
    child.State = kChildAwayFirst;
    return child;
  }
  // The leg from point 18 to 19 ends.
  static void EndLine(TVorn_ChildMan& child) {
    child.RoutePoint = 18;
    child.NextRoutePoint();
  }

  TempDir dir;
  std::string savedRoot_;
};

TEST_F(ChildTripsTest, JoiningARouteWalksToItsFirstPointAndGoesOnFromThere) {
  TVorn_ChildMan& child = OwnOnTrip();
  child.X = 40;
  child.Y = 40;
  child.JoinRoute(1000);
  EXPECT_EQ(child.RoutePoint, 255);
  EXPECT_EQ(child.MapId, 1000);
  EXPECT_EQ(std::pair(child.LegStartX, child.LegStartY), std::pair(40, 40));
  EXPECT_EQ(std::pair(child.TargetX, child.TargetY), std::pair(100, 50));
  child.Action = 0;
  child.NextRoutePoint();
  EXPECT_EQ(child.RoutePoint, 0);
  EXPECT_EQ(std::pair(child.X, child.Y), std::pair(100, 50));
  EXPECT_EQ(std::pair(child.TargetX, child.TargetY), std::pair(110, 50));
  EXPECT_EQ(child.Action, 1);
}

TEST_F(ChildTripsTest, AChildPutOnPointKGoesOnFromPointKPlusOne) {
  TVorn_ChildMan& child = OwnOnTrip();
  child.StartRouteAt(5);
  EXPECT_EQ(child.MapId, kMap);
  EXPECT_EQ(std::pair(child.X, child.TargetX), std::pair(150, 160));
  child.Action = 0;
  child.NextRoutePoint();
  EXPECT_EQ(child.RoutePoint, 6);
  EXPECT_EQ(std::pair(child.X, child.TargetX), std::pair(160, 170));
  child.StartRouteAt(19);  // no leg starts from the last point
  EXPECT_EQ(child.RoutePoint, 6);
}

// Two route changes and the city list: three [164][28]; another base map puts the child on the
// new route's first point, the same one walks it there.
TEST_F(ChildTripsTest, TheOwnChildTakesItsThreeRoutesAndThenItsCitysList) {
  TVorn_ChildMan& child = OwnOnTrip();
  EXPECT_EQ(child.Route.baseMap, 1000);
  child.StartTripRoute();
  EXPECT_EQ(SceneCtrl->tripBaseMap, 4000u);  // map 9001 belongs to no city
  TakeQueuedRequests();

  EndLine(child);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"A4 1C 82 02"});  // 642
  EXPECT_EQ(Children().RouteIndex, 1);
  EXPECT_EQ(std::pair(child.X, child.Y), std::pair(690, 80)) << "642 walks line 4 backward";
  EXPECT_EQ(child.RoutePoint, 0);

  child.X = 333;
  EndLine(child);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"A4 1C B3 02"});  // 691
  EXPECT_EQ(child.RoutePoint, 255) << "same base map: joined by walking";
  EXPECT_EQ(std::pair(child.LegStartX, child.TargetX), std::pair(333, 700));

  EndLine(child);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"A4 1C 14 05"});  // city 1300
  EXPECT_EQ(child.CityList, 1);
  EXPECT_EQ(child.MapId, 1301);
  EXPECT_EQ(std::pair(child.X, child.TargetX), std::pair(10, 30));

  // Point 1 lies on the same map: walked to; point 2 on another: the child appears there; the
  // list's last index hides it.
  child.Action = 0;
  child.NextRoutePoint();
  EXPECT_EQ(child.RoutePoint, 1);
  EXPECT_EQ(std::pair(child.X, child.TargetX), std::pair(10, 30));
  child.Action = 0;
  child.NextRoutePoint();
  EXPECT_EQ(child.MapId, 1302);
  EXPECT_EQ(std::pair(child.X, child.TargetX), std::pair(50, 70));
  child.Action = 0;
  child.NextRoutePoint();
  EXPECT_EQ(child.Visible, 0);
  EXPECT_EQ(child.Action, 0);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(ChildTripsTest, AtTheEndOfItsLineAnotherChildLeavesForTheCityOrStands) {
  TVorn_ChildMan& walker = Add(kOtherChild);
  walker.State = kChildAwayFirst;
  walker.Route = ChildRoutes->GetRoute(642);  // ends on map 6000
  EndLine(walker);
  EXPECT_EQ(walker.RoutePoint, TVorn_ChildMan::kEndOfLine);
  EXPECT_EQ(walker.Action, 0);

  walker.Route = ChildRoutes->GetRoute(691);  // ends in city 13
  EndLine(walker);
  EXPECT_EQ(Children().IndexOfChild(kOtherChild), -1);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// The line's end inside the tick: the child stays held until the loop is over, then is freed.
TEST_F(ChildTripsTest, AChildLeavingForTheCityInsideTheTickIsFreedAfterTheLoop) {
  TVorn_ChildMan& walker = Add(kOtherChild);
  walker.State = kChildAwayFirst;
  walker.Route = ChildRoutes->GetRoute(691);  // ends in city 13
  Children().Ticking = true;
  EndLine(walker);
  EXPECT_EQ(Children().GetChild(Children().IndexOfChild(kOtherChild)), &walker);
  EXPECT_EQ(walker.State, kChildWithOwner);
  Children().Ticking = false;
  Children().LeavingIds.clear();

  // Its last leg ends during a tick.
  walker.State = kChildAwayFirst;
  walker.RoutePoint = 18;
  walker.StartLeg(walker.X, walker.Y);
  Children().Tick();
  EXPECT_EQ(Children().IndexOfChild(kOtherChild), -1);
  EXPECT_TRUE(Children().LeavingIds.empty());
}

TEST_F(ChildTripsTest, TheOwnChildsLastRouteOutsideTheCitiesEndsItsWalkUnreported) {
  TVorn_ChildMan& child = OwnOnTrip();
  Children().RouteIndex = 2;
  child.Route = ChildRoutes->GetRoute(642);
  EndLine(child);
  EXPECT_EQ(child.RoutePoint, TVorn_ChildMan::kEndOfLine);
  EXPECT_EQ(child.Action, 0);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(ChildTripsTest, TheTripBaseMapFollowsTheCityOfTheMap) {
  struct Case {
    uint16_t map;
    uint32_t base;
  } cases[] = {{1305, 1000}, {2800, 2000}, {3399, 3000}, {8101, 7000}, {10702, 9852},
               {5000, 4000}, {9804, 7000}, {9825, 7000}, {9826, 4000}};
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.map;
    Children().SetTripCityBase();
    EXPECT_EQ(SceneCtrl->tripBaseMap, c.base) << c.map;
  }
  // Base 9804 puts the child on map 7000.
  TVorn_ChildMan& child = OwnOnTrip();
  SceneCtrl->tripBaseMap = 9804;
  child.StartTripRoute();
  EXPECT_EQ(child.MapId, 7000);
  EXPECT_EQ(child.CityList, 255);
}

}  // namespace
