/*
 * Steps one vehicle by hand and checks where it stands, how it faces, when it stops and which
 * frame it shows. The tests share the global wb_NowTime as their clock: StepAfter moves it on and
 * then steps the vehicle, which takes its waypoints from data_ and reports moves and stops to the
 * recorder. The last two tests need no vehicle; they check the fixed tables of legs, stations,
 * stretches, coach stops and seats by line and number.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "world/scene/carts/cart.h"
#include "world/scene/carts/cart_data.h"
#include "world/scene/carts/cart_network.h"
#include "world/tests/cart_records.h"

namespace {

struct StepRecorder : CartStepHooks {
  void OnCartMoved(TVorn_Cart& cart) override { moves.emplace_back(cart.X, cart.Y); }
  void OnCartStopped(TVorn_Cart&, int32_t node) override { stops.push_back(node); }
  std::vector<std::pair<int32_t, int32_t>> moves;
  std::vector<int32_t> stops;
};

// The members are built before the constructor's body runs, so cart_ is made before the clock is
// set to 10000. The destructor puts the clock back to 0 because it is global and outlives the
// test.
class CartStepTest : public ::testing::Test {
 protected:
  CartStepTest() { wb_NowTime = 10000; }
  ~CartStepTest() override { wb_NowTime = 0; }

  // A line-1 vehicle heading along a segment from `from` to `to`, started now.
  TVorn_Cart& Heading(CartPoint from, CartPoint to) {
    // SetNextWaypoint takes the old target as the new segment's start, so `from` has to be stored
    // in TargetX and TargetY before the call. cart_.X and cart_.Y are left alone; the next step
    // works them out from the segment.
    cart_.SetId(101);
    cart_.SetLineLook(1);
    cart_.TargetX = from.x;
    cart_.TargetY = from.y;
    cart_.SetNextWaypoint(to.x, to.y);
    cart_.Moving = true;
    return cart_;
  }
  void StepAfter(uint32_t ms) {
    wb_NowTime += ms;
    cart_.Step(data_, hooks_);
  }

  TVorn_Cart cart_;
  CartData data_;
  StepRecorder hooks_;
};

TEST_F(CartStepTest, TheLineSetsTheLookAndTheNumberSplitsIntoLineAndRun) {
  cart_.SetId(305);
  EXPECT_EQ(cart_.Line, 3);
  EXPECT_EQ(cart_.Run, 5);
  const struct {
    int32_t line, picture, speed, interval;
  } looks[] = {{1, 42104, 700, 30}, {4, 42106, 850, 30}, {6, 20605, 600, 120}};
  for (const auto& look : looks) {
    cart_.SetLineLook(look.line);
    EXPECT_EQ(cart_.Picture, look.picture) << look.line;
    EXPECT_EQ(cart_.Speed, look.speed) << look.line;
    EXPECT_EQ(cart_.FrameInterval, look.interval) << look.line;
  }
}

// The distance is speed ÷ 2 per second, counted from the segment's start: 600 ms give 350 × 0.6 =
// 210 pixels and X = 310, and 1000 ms in all give 350 and X = 450.
TEST_F(CartStepTest, SpeedSevenHundredCoversThreeHundredFiftyPixelsASecond) {
  Heading({100, 100}, {1100, 100});
  StepAfter(600);
  EXPECT_EQ(cart_.X, 310);
  StepAfter(400);
  EXPECT_EQ(cart_.X, 450);
  EXPECT_EQ(cart_.Y, 100);
  EXPECT_EQ(cart_.Facing, 6);
}

// The position is first rounded, then moved on by one pixel if X + Y is odd. 1 ms gives 100.35, so
// 100 with the even sum 200; 4 ms give 101.4, so 101 with the odd sum 201, which becomes 102.
TEST_F(CartStepTest, PositionsRoundToWholePixelsWithAnEvenCoordinateSum) {
  Heading({100, 100}, {103, 100});
  StepAfter(1);  // 100.35
  EXPECT_EQ(cart_.X, 100);
  Heading({100, 100}, {110, 100});
  StepAfter(4);  // 101.4, odd sum: one more
  EXPECT_EQ(cart_.X, 102);
  EXPECT_EQ(hooks_.moves.back(), std::make_pair(102, 100));
}

// Facings run from 0 for up through 2 for left and 4 for down to 6 for right, with the diagonals
// on the odd numbers. A rise of 3 on 10 still counts as right and one of 5 on 10 is already
// diagonal. No movement at all gives 4.
TEST_F(CartStepTest, FacingsFollowTheEightSectors) {
  const struct {
    CartPoint to;
    uint8_t facing;
  } cases[] = {{{110, 100}, 6}, {{100, 110}, 4}, {{110, 90}, 7}, {{100, 100}, 4},
               {{100, 90}, 0},  {{90, 100}, 2},  {{90, 90}, 1},  {{90, 110}, 3},
               {{110, 110}, 5}, {{110, 97}, 6},  {{110, 95}, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(TVorn_Cart::FacingOfMove(100, 100, c.to.x, c.to.y), c.facing)
        << c.to.x << "," << c.to.y;
  }
}

// The leg's waypoints are (200, 100) and (200, 300). After 1020 ms the vehicle could have gone 357
// pixels, but the first segment has only 100, so it is held at the waypoint and the surplus is
// dropped. The last 1000 ms allow 350 pixels for the remaining 200, which ends the leg at node 2.
TEST_F(CartStepTest, ALegIsFollowedToItsEndWhereTheVehicleStops) {
  data_.LoadPaths(PathRecord(1, 1, {{200, 100}, {200, 300}}));
  cart_.SetId(101);
  cart_.SetLineLook(1);
  cart_.X = cart_.TargetX = cart_.StartX = 100;
  cart_.Y = cart_.TargetY = cart_.StartY = 100;
  cart_.FromNode = 1;
  cart_.ToNode = 2;
  cart_.Moving = true;  // as a departure leaves it: a segment of length 0, timed from now
  cart_.SegmentTime = wb_NowTime;
  StepAfter(20);  // starts the leg and moves 7 px along it, one more for an even sum
  EXPECT_EQ(cart_.TargetX, 200);
  EXPECT_EQ(cart_.X, 108);
  StepAfter(1000);  // past the first waypoint: clamped there, the next segment begins
  EXPECT_EQ(cart_.X, 200);
  EXPECT_EQ(cart_.Y, 100);
  EXPECT_EQ(cart_.TargetY, 300);
  EXPECT_EQ(cart_.Facing, 4);
  EXPECT_TRUE(hooks_.stops.empty());
  StepAfter(1000);
  EXPECT_EQ(cart_.Y, 300);
  EXPECT_FALSE(cart_.Moving);
  EXPECT_EQ(hooks_.stops, std::vector<int32_t>{2});
}

// The first waypoint equals the starting point, so that segment has length 0. The second segment
// is timed from the step that begins it: 20 ms later the vehicle has gone 7 pixels, and 107
// becomes 108 for the even sum. Timed from the start, it would have gone 14.
TEST_F(CartStepTest, AWaypointOnTheSpotTheVehicleStandsIsReachedWithoutADivisionByZero) {
  data_.LoadPaths(PathRecord(1, 1, {{100, 100}, {300, 100}}));
  cart_.SetId(101);
  cart_.SetLineLook(1);
  cart_.X = cart_.TargetX = cart_.StartX = 100;
  cart_.Y = cart_.TargetY = cart_.StartY = 100;
  cart_.FromNode = 1;
  cart_.ToNode = 2;
  cart_.Moving = true;
  cart_.SegmentTime = wb_NowTime;
  StepAfter(20);
  EXPECT_EQ(cart_.X, 100);
  EXPECT_EQ(cart_.TargetX, 300) << "the next segment begins at once";
  StepAfter(20);
  EXPECT_EQ(cart_.X, 108);
}

// No path is loaded here, so neither destination gives a waypoint to head for. The vehicle must
// stop without being moved from X = 50.
TEST_F(CartStepTest, AMissingLegOrAForeignLegCodeStopsTheVehicleWhereItStands) {
  for (uint8_t to : {2, 3}) {  // leg 1→2 has no waypoints; 1→3 is no leg
    cart_ = TVorn_Cart();
    cart_.SetId(101);
    cart_.X = cart_.TargetX = cart_.StartX = 50;
    cart_.FromNode = 1;
    cart_.ToNode = to;
    cart_.Moving = true;
    StepAfter(20);
    EXPECT_FALSE(cart_.Moving) << int(to);
    EXPECT_EQ(cart_.X, 50);
  }
}

// A new vehicle is made so that its construction falls after the clock was set. The interval must
// be exceeded, not just reached: 30 ms leave frame 0 and the 31st brings frame 1. Seven more
// advances lead back to frame 0.
TEST_F(CartStepTest, FramesAdvanceAfterTheirIntervalAndLoop) {
  cart_ = TVorn_Cart();
  StepAfter(30);
  EXPECT_EQ(cart_.Frame, 0);
  StepAfter(1);
  EXPECT_EQ(cart_.Frame, 1);
  for (int i = 0; i < 7; ++i) StepAfter(31);
  EXPECT_EQ(cart_.Frame, 0);
}

// A code is the from node × 100 + the to node, so 4546 is the leg from 45 to 46. Leg numbers count
// from 1, which leaves 0 free to mean that the line has no such leg.
TEST(CartNetworkTest, LegCodesMapToTheLinesLegNumbers) {
  EXPECT_EQ(LegOfCode(1, 102), 1);
  EXPECT_EQ(LegOfCode(1, 4546), 27);
  EXPECT_EQ(LegOfCode(1, 203), 0) << "line 1 has no leg from node 2";
  EXPECT_EQ(LegOfCode(3, 203), 2);
  EXPECT_EQ(LegOfCode(5, 1415), 8);
  EXPECT_EQ(LegOfCode(7, 102), 0);
  EXPECT_EQ(CodeOfLeg(2, 7), 1213);
  EXPECT_EQ(LegCount(4), 23);
  EXPECT_TRUE(IsWaitNode(4, 35));
  EXPECT_FALSE(IsWaitNode(4, 34));
}

// Stations, stretches, stops and seats are numbered from 1. Beyond either end the leg lookups give
// null and the point lookups give false.
TEST(CartNetworkTest, PlacementTablesGiveLegsFacingsAndCoachStopsWithinTheirBounds) {
  ASSERT_NE(StationDepartureLeg(1, 10), nullptr);
  EXPECT_EQ(StationDepartureLeg(1, 10)->from, 1);
  EXPECT_EQ(StationDepartureLeg(1, 10)->facing, 1);
  EXPECT_EQ(StationDepartureLeg(4, 11)->from, 35);
  EXPECT_EQ(StationDepartureLeg(1, 11), nullptr);
  EXPECT_EQ(StationDepartureLeg(5, 0), nullptr);
  EXPECT_EQ(StretchFirstLeg(2, 18)->from, 45);
  EXPECT_EQ(StretchFirstLeg(2, 18)->facing, 7);
  EXPECT_EQ(StretchFirstLeg(6, 7), nullptr);
  EXPECT_EQ(StretchFirstLeg(7, 1), nullptr);
  // Every placement starts a leg of its own line.
  for (int32_t line = 1; line <= 6; ++line) {
    // The loop relies on the null after the line's last station to end. A leg leads to the next
    // node, so its code is from × 100 + from + 1, written as from × 101 + 1: node 35 gives 3536.
    for (int32_t k = 1; const CartLegStart* leg = StationDepartureLeg(line, k); ++k) {
      EXPECT_NE(LegOfCode(line, leg->from * 101 + 1), 0) << line << " station " << k;
    }
    for (int32_t i = 1; const CartLegStart* leg = StretchFirstLeg(line, i); ++i) {
      EXPECT_NE(LegOfCode(line, leg->from * 101 + 1), 0) << line << " stretch " << i;
    }
  }
  CartPoint stop;
  ASSERT_TRUE(CoachStopPoint(4, 8, stop));
  EXPECT_EQ(stop, (CartPoint{4486, 5647}));
  EXPECT_FALSE(CoachStopPoint(3, 13, stop));
  EXPECT_FALSE(CoachStopPoint(1, 1, stop));
  ASSERT_TRUE(SeatPoint(2, 20, stop));
  EXPECT_EQ(stop, (CartPoint{191, 413}));
  ASSERT_TRUE(SeatPoint(3, 1, stop));
  EXPECT_EQ(stop, (CartPoint{393, 353}));
  ASSERT_TRUE(SeatPoint(6, 12, stop));
  EXPECT_EQ(stop, (CartPoint{1050, 410}));
  EXPECT_FALSE(SeatPoint(1, 21, stop));
  EXPECT_FALSE(SeatPoint(1, 0, stop));
}

}  // namespace
