// A child's frame on the map: legs recomputed from their start, the even-sum rule and the clamp,
// leaps, legs aboard a ship, the animation clock and the away child's news request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "world/scene/place_routines.h"

namespace {

// Starts a leg, a leap or a ship leg, sets the clock, runs a single update and checks place,
// action, animation frame and queued requests. The place follows from the time since the leg began
// and not from the previous frame, so a test may jump straight to any moment. Clock and
// ChildManager are globals which SetUp prepares and TearDown clears.
constexpr uint32_t kMotionStart = 50'000;

class ChildMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = kMotionStart;
    ChildManager.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  static TVorn_ChildMan& Child(int32_t id) {
    return *ChildManager->GetChild(ChildManager->AddChild(id));
  }
  static TVorn_ChildMan& StandingAt(int32_t x, int32_t y) {
    TVorn_ChildMan& child = Child(30'000'101);
    child.PlaceAt(x, y, 4);
    return child;
  }
  // The time counts from kMotionStart, not from the previous call: At(151) after At(150) is one
  // millisecond later.
  static void At(uint32_t ms, TVorn_ChildMan& child) {
    wb_NowTime = kMotionStart + ms;
    child.UpdateOnLand();
  }
};

TEST_F(ChildMotionTest, ALegIsRecomputedFromItsStartWithAnEvenSumAndClampedAtTheTarget) {
  // In 500 ms a child covers 65 pixels. Towards (1000, 500), about 1118 away, that is 58 in x and
  // 29 in y; the sum 87 is odd, so x becomes 59.
  const struct {
    int32_t sx, sy, tx, ty;
    uint32_t ms;
    int32_t x, y;
    bool walking;
  } cases[] = {
      {0, 0, 1000, 0, 1000, 130, 0, true},  // 130 pixels a second at speed 260
      {0, 0, 1000, 0, 0, 0, 0, true},
      {1000, 0, 0, 0, 1000, 870, 0, true},
      {0, 0, 300, 400, 1000, 78, 104, true},
      {0, 0, 1000, 500, 1000, 116, 58, true},
      {0, 0, 1000, 500, 500, 59, 29, true},      // 58 + 29 is odd: one pixel further in x
      {0, 0, 0, 1000, 100, 0, 13, true},         // the clamp takes back the even-sum pixel
      {0, 0, 100, 0, 1000, 100, 0, false},       // past the target: on it, standing
  };
  for (const auto& c : cases) {
    TVorn_ChildMan& child = StandingAt(c.sx, c.sy);
    child.StartLeg(c.tx, c.ty);
    At(c.ms, child);
    EXPECT_EQ(child.X, c.x) << c.tx << "," << c.ty << " after " << c.ms;
    EXPECT_EQ(child.Y, c.y) << c.tx << "," << c.ty << " after " << c.ms;
    EXPECT_EQ(child.Action == TVorn_ChildMan::kWalking, c.walking) << c.tx << "," << c.ty;
    // StandingAt uses the same id each time, so the child is removed before the next case. The
    // clock goes back as well, because the next leg must begin at kMotionStart.
    ChildManager->RemoveChild(child.Id);
    wb_NowTime = kMotionStart;
  }
}

TEST_F(ChildMotionTest, EveryFrameOfALegHasAnEvenSumUntilTheClampSetsACoordinate) {
  TVorn_ChildMan& child = StandingAt(10, 20);
  child.StartLeg(311, 200);
  EXPECT_EQ(child.Facing, GetFacingDirection(10, 20, 311, 200));
  // The leg is about 351 pixels, some 2.7 seconds at 130 pixels a second. The time bound ends the
  // loop if the child fails to arrive.
  for (uint32_t ms = 0; child.Action == TVorn_ChildMan::kWalking && ms < 10'000; ms += 20) {
    At(ms, child);
    // The target's own sum, 511, is odd, so the rule cannot hold once the clamp has set a
    // coordinate.
    if (child.X != 311 && child.Y != 200) {
      EXPECT_EQ((child.X + child.Y) % 2, 0) << ms;
    }
  }
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
  EXPECT_EQ(child.X, 311);
  EXPECT_EQ(child.Y, 200);
}

TEST_F(ChildMotionTest, ALegToItsOwnStartStopsAtOnce) {
  TVorn_ChildMan& child = StandingAt(400, 300);
  child.StartLeg(400, 300);
  // A leg of no length still begins as walking; it takes the next update to end it.
  EXPECT_EQ(child.Action, TVorn_ChildMan::kWalking);
  At(20, child);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
  EXPECT_EQ(child.X, 400);
  EXPECT_EQ(child.Y, 300);
}

TEST_F(ChildMotionTest, ALeapArcsAboveTheGroundAndLandsExactlyOnItsTarget) {
  TVorn_ChildMan& child = StandingAt(100, 300);
  child.StartJump(100, 300, 300, 300);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kJumping);
  // Rising at 0.866 v for a 200-pixel leap over the flat ground.
  EXPECT_EQ(child.JumpDuration, 490u);
  // Halfway, after 245 ms, the child must be between start and target and above the ground, with
  // the even-sum rule still kept.
  At(child.JumpDuration / 2, child);
  EXPECT_GT(child.X, 100);
  EXPECT_LT(child.X, 300);
  EXPECT_LT(child.Y, 300) << "in the air the child is drawn higher";
  EXPECT_EQ((child.X + child.Y) % 2, 0);
  // A frame long after the landing puts the child on the target and not beyond it.
  At(60'000, child);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
  EXPECT_EQ(child.X, 300);
  EXPECT_EQ(child.Y, 300);
}

TEST_F(ChildMotionTest, ALeapToWhereTheChildStandsDoesNothingAndOneFromItsTargetDrops) {
  TVorn_ChildMan& child = StandingAt(100, 300);
  // What counts is the child's own place, (100, 300), which equals the target. The given start of
  // (0, 0) does not set off a leap.
  child.StartJump(0, 0, 100, 300);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
  EXPECT_EQ(child.X, 100);

  // The child stands elsewhere, so this leap does start, and the child drops onto the target.
  child.StartJump(500, 500, 500, 500);  // from its target onto it: no sideways speed
  EXPECT_EQ(child.JumpVX, 0.0f);
  EXPECT_EQ(child.JumpVY, 0.0f);
  At(100, child);
  EXPECT_EQ(child.X, 500);
  EXPECT_EQ(child.Y, 500);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
}

TEST_F(ChildMotionTest, AboardAShipTheLegMovesTheShipPositionOnly) {
  TVorn_ChildMan& child = StandingAt(1000, 1000);
  child.BoatX = 40;
  child.BoatY = 60;
  child.StartShipLeg(300, 60);
  EXPECT_EQ(child.LegStartX, 40);
  // The clock is set by hand here because At would run the update for land.
  wb_NowTime = kMotionStart + 1000;
  child.UpdateOnShip();
  // One second adds 130 to the start of 40. The whole leg of 260 takes two seconds, so at five the
  // ship position rests on 300.
  EXPECT_EQ(child.BoatX, 170);
  EXPECT_EQ(child.BoatY, 60);
  EXPECT_EQ(child.X, 1000);
  wb_NowTime = kMotionStart + 5000;
  child.UpdateOnShip();
  EXPECT_EQ(child.BoatX, 300);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kStanding);
}

TEST_F(ChildMotionTest, TheFrameStepsAfterItsActionsDelayAndWrapsAtTheFrameCount) {
  TVorn_ChildMan& child = StandingAt(0, 0);
  child.FrameTime = kMotionStart;
  child.Frame = 7;
  // The delay must be exceeded, not just reached: nothing changes at 150 ms, and at 151 frame 7
  // wraps to 0.
  At(150, child);  // standing: the delay is FrameDelay + 50
  EXPECT_EQ(child.Frame, 7);
  At(151, child);
  EXPECT_EQ(child.Frame, 0);
  EXPECT_EQ(child.FrameTime, kMotionStart + 151);

  child.StartLeg(5000, 0);
  child.WalkFrameDelay = 30;
  // The last step was at 151, so 181 is exactly the walking delay of 30 and 182 is the first
  // moment past it.
  At(181, child);
  EXPECT_EQ(child.Frame, 0);
  At(182, child);
  EXPECT_EQ(child.Frame, 1);
}

// Away on a trip, the own child asks for news 300 s after its last request and not sooner;
// other children away ask nothing.
TEST_F(ChildMotionTest, TheOwnChildAwayAsksForNewsOnceEveryThreeHundredSeconds) {
  Commute.Create();
  MsgSender.Create();
  TVorn_ChildMan& own = StandingAt(0, 0);
  TVorn_ChildMan& other = Child(30'000'202);
  ChildManager->OwnChild = &own;
  own.State = other.State = kChildAwayFirst;
  own.RequestTime = other.RequestTime = kMotionStart;
  own.StartLeg(2'000'000, 0);  // still walking when the request is due
  // Exactly 300 seconds is still too early; one millisecond more sends the request.
  At(300'000, own);
  At(300'000, other);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  At(300'001, own);
  At(300'001, other);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"A4 1D"});
  // Asking for news also ends the walk, although the target is far from reached.
  EXPECT_EQ(own.Action, TVorn_ChildMan::kStanding);
  EXPECT_EQ(own.RequestTime, kMotionStart + 300'001);
  // The wait now counts from 300'001, so 600'001 is again exactly 300 seconds and 600'002 is due.
  At(600'001, own);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  At(600'002, own);
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);

  // With its owner the child does not ask, however long ago the last request was.
  own.State = kChildWithOwner;
  At(1'000'000, own);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

}  // namespace
