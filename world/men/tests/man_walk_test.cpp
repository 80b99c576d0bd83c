/*
 * Checks how a man's place follows from the clock while he walks a leg. StartLeg sets the leg's
 * start, time and target, and ApplyWalkLeg works out the point for wb_NowTime from these and the
 * step, so tests jump straight to a time without running the frames between. The clock is shared
 * by all men, so a test that begins a second leg from time 0 has to set it back first. Other tests
 * cover what changes a leg under way: a walk report, a new speed, a placing and a stop.
 */
#include <gtest/gtest.h>

#include "tests/support/port_layers.h"
#include "ui/ports/sea_port.h"
#include "world/men/man.h"
#include "world/tests/man_fixture.h"

namespace {

class ManWalkTest : public ManTest {
 protected:
  // Another man standing at (x, y) at time 0.
  Twb_Man& StandingAt(int32_t x, int32_t y) {
    Twb_Man& man = Add(1);
    man.PlaceAt(x, y, 0);
    return man;
  }
  // ms is an absolute time, not an amount to add; the time walked is counted from the leg's start.
  void At(uint32_t ms, Twb_Man& man) {
    wb_NowTime = ms;
    man.ApplyWalkLeg();
  }
};

// The step here is 260, so he covers 0.13 pixels a millisecond: 130 pixels after 1000 ms. The 300
// pixels take about 2308 ms, so at 2400 the result is held at the target.
TEST_F(ManWalkTest, ALegIsWalkedAtStepOver2000PixelsPerMillisecondAndEndsOnTheTarget) {
  Twb_Man& man = StandingAt(100, 100);
  man.StartLeg(400, 100);
  At(1000, man);
  EXPECT_EQ(man.GetX(), 230);
  EXPECT_EQ(man.GetY(), 100);
  EXPECT_EQ(man.actionState, kManWalking);
  At(2400, man);
  EXPECT_EQ(man.GetX(), 400);
  EXPECT_EQ(man.actionState, kManStanding);
}

// The limit depends on the direction: a difference of +3000 ends at once (3100 - 100), while 2999
// and -3000 are still walked and -3001 is not.
TEST_F(ManWalkTest, ALegOf3000PixelsInOneAxisEndsOnTheTargetAtOnce) {
  const struct {
    int32_t tx, ty;
    bool atOnce;
  } cases[] = {{3100, 100, true},  {100, 3100, true},   {0, 0, false},
               {3099, 100, false}, {100, -2900, false}, {100, -2901, true}};
  for (const auto& c : cases) {
    Twb_Man& man = StandingAt(100, 100);
    man.StartLeg(c.tx, c.ty);
    // In 20 ms he walks under 3 pixels, so a leg that is really walked cannot have reached its
    // target yet.
    wb_NowTime = 20;
    EXPECT_EQ(man.ApplyWalkLeg() == LegStep::kEndedAtOnce, c.atOnce) << c.tx << "," << c.ty;
    EXPECT_EQ(man.GetX() == c.tx && man.GetY() == c.ty, c.atOnce) << c.tx << "," << c.ty;
    wb_NowTime = 0;
  }
}

// StartLeg accepts a target equal to the start and sets him walking; it is ApplyWalkLeg that puts
// him back to standing.
TEST_F(ManWalkTest, AnEmptyLegEndsAtOnceWithTheManStanding) {
  Twb_Man& man = StandingAt(100, 100);
  man.StartLeg(100, 100);
  EXPECT_EQ(man.actionState, kManWalking);
  EXPECT_EQ(man.ApplyWalkLeg(), LegStep::kEndedAtOnce);
  EXPECT_EQ(man.actionState, kManStanding);
}

// With y at 100, x 231 is odd and becomes 232, whereas the even 230 of the first test stays.
TEST_F(ManWalkTest, AnOddPointMovesOnePixelRight) {
  Twb_Man& man = StandingAt(100, 100);
  man.StartLeg(400, 100);
  At(1008, man);  // 231.04
  EXPECT_EQ(man.GetX(), 232);
  At(1030, man);  // 233.9
  EXPECT_EQ(man.GetX(), 234);
}

TEST_F(ManWalkTest, AManNeverMovesBackAlongHisLeg) {
  Twb_Man& right = StandingAt(100, 100);
  right.StartLeg(400, 100);
  // SetX moves him ahead without touching the leg, which still counts from 100: at 1200 ms it
  // gives 100 + 156 = 256 and he moves on again.
  right.SetX(250);
  At(1000, right);  // the leg says 230
  EXPECT_EQ(right.GetX(), 250);
  At(1200, right);  // 256
  EXPECT_EQ(right.GetX(), 256);

  // The left leg has to start at time 0 too, or 1000 ms would not bring it to 270.
  wb_NowTime = 0;
  Twb_Man& left = Add(2);
  left.PlaceAt(400, 100, 0);
  left.StartLeg(100, 100);
  left.SetX(250);
  At(1000, left);  // the leg says 270
  EXPECT_EQ(left.GetX(), 250);
}

// He is shown at (200, 100) and reported at (210, 110), so the leg starts at (205, 105), timed
// from the moment of the report.
TEST_F(ManWalkTest, AWalkReportStartsFromTheMidpointOfWhereHeIsShownAndTheReport) {
  Twb_Man& man = StandingAt(200, 100);
  wb_NowTime = 700;
  man.WalkTo(210, 110, 400, 300);
  EXPECT_EQ(man.GetX(), 205);
  EXPECT_EQ(man.GetY(), 105);
  EXPECT_EQ(man.legStartX, 205);
  EXPECT_EQ(man.legStartY, 105);
  EXPECT_EQ(man.legStartTime, 700u);
  EXPECT_EQ(man.targetX, 400);
  EXPECT_EQ(man.targetY, 300);
  EXPECT_EQ(man.actionState, kManWalking);
  EXPECT_EQ(man.facing, 5);  // down-right
}

// Directions count from up through left, down and right, with y growing downwards. Without any
// movement the result is 4, down. The last two rows enclose the border: 4/10 still counts as
// right, 5/10 as up-right.
TEST_F(ManWalkTest, FacingIsTheNearestOfEightDirections) {
  const struct {
    int32_t dx, dy;
    uint8_t facing;
  } cases[] = {
      {0, -10, 0}, {-10, -10, 1}, {-10, 0, 2}, {-10, 10, 3}, {0, 10, 4}, {10, 10, 5},
      {10, 0, 6},  {10, -10, 7},  {0, 0, 4},   {10, -4, 6},  {10, -5, 7}};  // 22.5 degrees is tan
                                                                            // 0.41421
  for (const auto& c : cases) {
    EXPECT_EQ(Twb_Man::GetFacing(50, 50, 50 + c.dx, 50 + c.dy), c.facing) << c.dx << "," << c.dy;
  }
}

// Levels 20, 40 and 255 fit 14 * level - 20, and the low levels are held at 20. The delays fit
// 26000 / step, cut to a whole number and at most 100: 26000 / 540 gives 48.
TEST_F(ManWalkTest, TheSpeedLevelGivesStepAndWalkFrameDelay) {
  const struct {
    uint8_t level;
    int32_t step, delay;
  } cases[] = {{20, 260, 100}, {2, 20, 100}, {0, 20, 100}, {40, 540, 48}, {255, 3550, 7}};
  Twb_Man& man = Add(1);
  for (const auto& c : cases) {
    man.SetSpeed(c.level);
    EXPECT_EQ(man.GetStep(), c.step) << int(c.level);
    EXPECT_EQ(man.walkFrameDelay, c.delay) << int(c.level);
  }
}

TEST_F(ManWalkTest, SetActionDoesNotRestartTheStateAlreadySet) {
  Twb_Man& man = Add(1);
  man.SetAction(kManWalking, 0, 8, 100);
  // Frame 5 stands for an animation under way; a repeated call with the same state must not throw
  // it back to 0.
  man.frame = 5;
  man.SetAction(kManWalking, 0, 8, 100);
  EXPECT_EQ(man.frame, 5);
  man.SetAction(kManStanding, 2, 6, 80);
  EXPECT_EQ(man.frame, 2);
  EXPECT_EQ(man.frameCount, 6);
  EXPECT_EQ(man.frameDelay, 80);
}

TEST_F(ManWalkTest, ASpeedChangeRebasesTheRunningLegOnTheCurrentPosition) {
  Twb_Man& man = StandingAt(100, 100);
  man.StartLeg(400, 100);
  At(1000, man);  // at 230
  man.step = 1;
  man.UpdateWalkTime();  // 130 px at step 1 count as 130 ms of the 1000 walked
  EXPECT_EQ(man.legStartX, 230);
  EXPECT_EQ(man.legStartTime, 130u);
  // He is at 230, so moving the leg's start back by 2000 makes the walk look 2000 pixels long.
  man.legStartX = 230 - 2000;
  man.UpdateWalkTime();  // 2000 ms would be more than was walked
  EXPECT_EQ(man.legStartTime, 1000u);
  man.legStartX = 230 - 10001;
  man.step = 100000;  // the walk would count as 0 ms, but it is too far to count at all
  // The later clock tells a fresh start time of 1500 from the 1000 left by the previous call.
  wb_NowTime = 1500;
  man.UpdateWalkTime();
  EXPECT_EQ(man.legStartTime, 1500u);
  man.actionState = kManStanding;
  man.legStartX = 0;
  man.UpdateWalkTime();
  EXPECT_EQ(man.legStartX, 0);  // not walking: nothing changes
}

// Start, target and time are all reset to the new place, and he faces the way he was moved, here
// straight up.
TEST_F(ManWalkTest, PlacingEndsTheLegWhereHeIsPut) {
  Twb_Man& man = StandingAt(100, 100);
  man.StartLeg(400, 100);
  wb_NowTime = 300;
  man.PlaceFacing(100, 50);
  EXPECT_EQ(man.facing, 0);
  EXPECT_EQ(man.GetY(), 50);
  EXPECT_EQ(man.targetY, 50);
  EXPECT_EQ(man.legStartY, 50);
  EXPECT_EQ(man.legStartTime, 300u);
  EXPECT_EQ(man.actionState, kManStanding);
}

TEST_F(ManWalkTest, TheOwnMansStopIsReportedAndEndsHisClickPath) {
  Own().PlaceAt(100, 100, 0);
  Own().StartLeg(400, 100);
  At(1000, Own());
  ManManager->pathStep = 2;
  // Stopping makes the current point the target, reports it with the facing (6, right) and sets
  // pathStep to -1.
  Own().StopAtCurrentPosition();
  EXPECT_EQ(Own().actionState, kManStanding);
  EXPECT_EQ(Own().targetX, 230);
  EXPECT_EQ(ManManager->pathStep, -1);
  EXPECT_EQ(world_->places, (std::vector<ReportedPlace>{{230, 100, 6}}));

  Twb_Man& other = StandingAt(100, 100);
  other.StartLeg(400, 100);
  // Another man stops in the same way, but the list of reported places does not grow.
  other.StopAtCurrentPosition();
  EXPECT_EQ(other.actionState, kManStanding);
  EXPECT_EQ(world_->places.size(), 1u);

  // While the sea scene runs his stop is not reported.
  struct AtSea final : SeaPort {
    bool BoatManagerExists() const override { return true; }
    bool Sailing() const override { return true; }
  };
  LayerAnswer<SeaPort>(std::make_unique<AtSea>());
  Own().StartLeg(400, 100);
  Own().StopAtCurrentPosition();
  EXPECT_EQ(Own().actionState, kManStanding);
  EXPECT_EQ(world_->places.size(), 1u);
}

}  // namespace
