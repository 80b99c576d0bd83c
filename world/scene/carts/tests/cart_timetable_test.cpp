/*
 * Checks where the manager sets a vehicle down in the middle of a leg, given the game minute and
 * the minute at which the leg is due to end. SetUp fixes the clock at game minute 0 and loads the
 * routes, each test loads its own waypoints, and PlaceByPosition then joins the two. A game minute
 * lasts 5000 ms, so moving clockBase back makes the timetable run late.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/cart_records.h"

namespace {

class CartTimetableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 50000;
    manager = &CartManager.Create();
    Twb_SceneCtrl& scene = SceneCtrl.Create();
    scene.mapNumber = 5000;  // leg 1→2 of line 1 reaches stretch 1's minute
    scene.clockValue = 0;
    scene.clockBase = wb_NowTime;  // game minute 0
    manager->MutableData().LoadRoutes(
        RouteRecord({{1, 0}, {3, 40}}, {{5000, 2, 0, 0}, {7000, 5, 0, 0}}));
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  TVorn_Cart& Cart(uint16_t id) {
    TVorn_Cart& cart = *manager->AddCart(id);
    cart.SetId(id);
    cart.SetLineLook(cart.Line);
    return cart;
  }
  void Leg(const std::vector<CartPoint>& points) {
    manager->MutableData().LoadPaths(PathRecord(1, 1, points));
  }

  TVorn_CartManager* manager = nullptr;
};

// Two game minutes are 10 seconds. The search adds up segments from the leg's end and answers with
// the far end of the segment that reaches the distance. With 956 the sum is 3000 + 44 = 3044,
// reached on the segment from waypoint 1 to 2, so 2. With 957 it is 3043, so one more segment is
// needed and the answer is 1.
TEST_F(CartTimetableTest, TwoMinutesToGoPutTheCartWhereTheRestOfTheLegFirstReachesTheirDistance) {
  // Speed 700: 700 × 10 ÷ 2.3 ≈ 3043.5 pixels; a rest of 3044 reaches it, 3043 does not.
  const struct {
    uint16_t second;
    int32_t waypoint;
  } cases[] = {{956, 2}, {957, 1}};
  for (const auto& c : cases) {
    // Each case starts with no vehicles, but the routes from SetUp must survive Clear, as only the
    // leg is loaded again.
    manager->Clear();
    Leg({{0, 0}, {c.second, 0}, {1000, 0}, {4000, 0}});
    TVorn_Cart& cart = Cart(100);
    manager->PlaceByPosition(cart, 2);
    EXPECT_EQ(cart.X, manager->Data().Leg(1, 1)[size_t(c.waypoint)].x) << c.second;
    EXPECT_EQ(cart.WaypointIndex, c.waypoint + 1);
    EXPECT_TRUE(cart.Moving);
    EXPECT_EQ(cart.FromNode, 1);
    EXPECT_EQ(cart.ToNode, 2);
    EXPECT_EQ(cart.Station, 1);
    EXPECT_FALSE(cart.AtStation);
  }
}

// The leg was due at minute 2 and it is minute 10, so no distance is left to drive.
TEST_F(CartTimetableTest, APassedMinuteTakesTheLastWaypointAndTheFirstStepStops) {
  Leg({{0, 0}, {500, 0}, {1000, 0}});
  SceneCtrl->clockBase = wb_NowTime - 10 * 5000;  // game minute 10
  TVorn_Cart& cart = Cart(100);
  manager->PlaceByPosition(cart, 2);
  EXPECT_EQ(cart.X, 1000);
  manager->Tick();
  EXPECT_FALSE(cart.Moving);
  EXPECT_EQ(cart.X, 1000);
}

// The whole leg is 1000 pixels, short of 5000, so the index is 5 waypoints ÷ 2 = 2. A distance of
// 0 is met by the last segment at once, which gives 4.
TEST_F(CartTimetableTest, ALegShorterThanTheDistanceTakesItsMiddle) {
  const std::vector<CartPoint> leg{{0, 0}, {250, 0}, {500, 0}, {750, 0}, {1000, 0}};
  EXPECT_EQ(manager->FindWaypointByRemainingDistance(leg, 5000), 2);
  manager->PathLength = 0;
  EXPECT_EQ(manager->FindWaypointByRemainingDistance(leg, 0), 4);
}

// Map 9001 is not in the loaded route, so the vehicle keeps its X and is not set moving.
TEST_F(CartTimetableTest, AMapWithoutTheLinesLegKeepsThePlace) {
  Leg({{0, 0}, {500, 0}});
  SceneCtrl->mapNumber = 9001;
  TVorn_Cart& cart = Cart(100);
  cart.X = 77;
  manager->PlaceByPosition(cart, 2);
  EXPECT_EQ(cart.X, 77);
  EXPECT_FALSE(cart.Moving);
}

}  // namespace
