// What the followers share: the leg's point at the clock, the formation places and the walk
// state's steps.
#include "world/men/followers/follower_walk.h"

#include <gtest/gtest.h>

namespace {

TEST(FollowerWalkTest, TheLegsPointKeepsAnEvenSumAndStopsAtTheTarget) {
  const struct {
    int32_t x0, y0, x1, y1, step;
    uint32_t elapsed;
    LegPoint point;
  } cases[] = {
      {0, 0, 0, 600, 260, 1000, {0, 130}},  // 130 pixels a second at step 260
      {0, 0, 600, 0, 300, 1000, {150, 0}},
      {0, 0, 0, 100, 260, 1000, {0, 100}},  // never past the target
      {0, 0, 0, -100, 260, 1000, {0, -100}},
      {0, 0, 300, 400, 200, 1000, {60, 80}},  // along the line: 100 pixels
      {0, 0, 300, 400, 200, 70, {5, 5}},      // 4.2 and 5.6: x moves right to an even sum
      {10, 10, 10, 10 + 2999, 260, 0, {10, 10}},
  };
  for (const auto& c : cases) {
    const LegPoint p = PointOnLeg(c.x0, c.y0, c.x1, c.y1, c.step, c.elapsed);
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.point.x, c.point.y))
        << c.x1 << "," << c.y1 << " after " << c.elapsed;
  }
  EXPECT_FALSE(LegTooLong(2999, -3000));
  EXPECT_TRUE(LegTooLong(3000, 0));
  EXPECT_TRUE(LegTooLong(0, -3001));
  EXPECT_TRUE(LegTooLong(-3001, 0));
  EXPECT_TRUE(LegTooLong(0, 3000));
}

TEST(FollowerWalkTest, FormationPlacesByModeCountFacingAndPlace) {
  const struct {
    uint8_t mode;
    int32_t count, place;
    uint8_t facing;
    bool found;
    int32_t dx, dy;
  } cases[] = {
      {0, 1, 0, 0, true, 0, 34},   {0, 1, 0, 6, true, -34, 0},  {1, 1, 0, 0, true, 0, 46},
      {6, 1, 0, 7, true, -34, 34}, {8, 1, 0, 2, true, 46, 0},   {0, 2, 1, 0, true, 17, 27},
      {0, 2, 0, 7, true, -31, 11}, {1, 2, 1, 7, true, -16, 34}, {0, 3, 2, 0, true, 28, 28},
      {0, 3, 0, 7, true, -34, 6},  {1, 3, 2, 7, true, -8, 46},  {1, 3, 1, 2, true, 38, -4},
      {0, 4, 0, 0, false, 0, 0},   {0, 0, 0, 0, false, 0, 0},   {2, 1, 0, 0, false, 0, 0},
      {7, 1, 0, 0, false, 0, 0},   {0, 3, 3, 7, false, 0, 0},   {0, 1, -1, 0, false, 0, 0},
      {0, 1, 0, 8, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << int(c.mode) << ", " << c.count << " places, place " << c.place
                 << ", facing " << int(c.facing));
    int32_t dx = 99, dy = 99;
    EXPECT_EQ(FormationOffset(c.mode, c.count, c.facing, c.place, dx, dy), c.found);
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.dx, c.dy));
  }
}

TEST(FollowerWalkTest, AStepBehindWhereItStandsStartsTheLegAgain) {
  FollowerWalk walk;
  walk.PlaceAt(0, 0, 1000);
  walk.StartLeg(400, 0, 1000);
  EXPECT_EQ(walk.facing, 6);
  EXPECT_FALSE(walk.Advance(200, 2000));
  EXPECT_EQ(walk.x, 100);
  // A slower step now would put it behind: the leg starts again from here.
  EXPECT_FALSE(walk.Advance(20, 2500));
  EXPECT_EQ(walk.x, 100);
  EXPECT_EQ(walk.legStartX, 100);
  EXPECT_EQ(walk.legStartTime, 2500u);
  EXPECT_TRUE(walk.Advance(200, 9000));
  EXPECT_EQ(walk.x, 400);
  // Leftwards the same.
  walk.StartLeg(0, 0, 9000);
  EXPECT_FALSE(walk.Advance(200, 10000));
  EXPECT_EQ(walk.x, 300);
  EXPECT_FALSE(walk.Advance(20, 10500));
  EXPECT_EQ(walk.legStartX, 300);
  walk.Stop(11000);
  EXPECT_TRUE(walk.LegEmpty());
  EXPECT_TRUE(walk.AtTarget());
}

TEST(FollowerWalkTest, TheFrameStepsAfterItsDelayAndWraps) {
  FollowerWalk walk;
  walk.frameTime = 100;
  walk.StepFrame(120, 220);
  EXPECT_EQ(walk.frame, 0);
  walk.StepFrame(120, 221);
  EXPECT_EQ(walk.frame, 1);
  EXPECT_EQ(walk.frameTime, 221u);
  walk.frame = 7;
  walk.StepFrame(120, 400);
  EXPECT_EQ(walk.frame, 0);
  walk.StepFrame(0, 100000);
  EXPECT_EQ(walk.frame, 0) << "a delay of 0 stops it";
}

}  // namespace
