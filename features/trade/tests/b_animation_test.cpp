/*
 * Checks movement along a path and the turning of frames by setting MainLoopClock and calling Step
 * by hand. Both are worked out from the clock, so each test picks exact times and compares the
 * position reached. The callbacks write to one log, which shows which events came, in what order
 * and that none came twice.
 */
#include "features/trade/b_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

class BAnimationTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    anim_.Id = 4;
    anim_.OnWaypoint = [this](int32_t id, int32_t i) {
      log_.push_back("waypoint " + std::to_string(id) + " " + std::to_string(i));
    };
    anim_.OnPathEnd = [this](int32_t id) { log_.push_back("path end " + std::to_string(id)); };
    anim_.OnLoop = [this](int32_t) { log_.push_back("loop"); };
    anim_.OnFramesEnd = [this](int32_t) { log_.push_back("frames end"); };
  }
  // The time counts from start_, not from the previous call, so At(1000) twice steps the animation
  // again without time passing.
  void At(uint32_t ms) {
    MainLoopClock = start_ + ms;
    anim_.Step();
  }
  // Four frames of a strip, one every 100 ms.
  void Strip() { anim_.SetupStrip(1, 4, {5}, 100); }

  const uint32_t start_ = 10000;
  TB_Animation anim_;
  std::vector<std::string> log_;
};

TEST_F(BAnimationTest, TravelsAtItsSpeedAndArrivesOnThePoint) {
  // The leg from (0, 0) is 50 long. At 10 a second, 2500 ms cover 25, which is 25 * 0.6 = 15
  // across and 25 * 0.8 = 20 down.
  anim_.SetPath({{30, 40}});
  anim_.StartMove();
  EXPECT_EQ(anim_.LegLength, 50);
  EXPECT_EQ(anim_.Quadrant, 2);
  At(2500);
  EXPECT_EQ(anim_.X, 15);
  EXPECT_EQ(anim_.Y, 20);
  At(4900);
  EXPECT_EQ(anim_.X, 29);  // nearest(49 * 0.6)
  EXPECT_TRUE(log_.empty());
  At(5000);
  EXPECT_EQ(anim_.X, 30);
  EXPECT_EQ(anim_.Y, 40);
  // A path of one point reaches its end with its only waypoint.
  EXPECT_EQ(log_, (std::vector<std::string>{"waypoint 4 0", "path end 4"}));
  EXPECT_FALSE(anim_.Moving);
}

TEST_F(BAnimationTest, EachLegStartsWhereThePictureStands) {
  // (0, 0) -> (0, 0) is skipped at once; then up and left, then down and right.
  anim_.SetPath({{0, 0}, {-30, -40}, {0, -40}});
  // The first point is where the picture stands, so its leg has no length: the move begins with
  // waypoint 1, and waypoint 0 is never logged.
  anim_.StartMove();
  EXPECT_EQ(anim_.Waypoint, 1);
  EXPECT_EQ(anim_.Quadrant, 4);
  // At 50 a second the first real leg of 50 ends after 1000 ms. The next one, 30 long, has covered
  // 25 at 1500 ms, hence -30 + 25 = -5, and is complete at 1600 ms.
  anim_.SetSpeed(50);
  At(1000);
  EXPECT_EQ(anim_.X, -30);
  EXPECT_EQ(anim_.Y, -40);
  EXPECT_EQ(anim_.Quadrant, 1);
  EXPECT_EQ(anim_.LegOriginX, -30);
  At(1500);
  EXPECT_EQ(anim_.X, -5);
  At(1600);
  EXPECT_EQ(log_, (std::vector<std::string>{"waypoint 4 1", "waypoint 4 2", "path end 4"}));
}

// Y grows downwards. Straight right counts as quadrant 1, straight down as 2 and straight left as
// 3.
TEST_F(BAnimationTest, QuadrantsByDirection) {
  struct Case {
    Point to;
    uint8_t quadrant;
  };
  const Case cases[] = {{{10, -10}, 1}, {{10, 0}, 1},  {{0, 10}, 2},
                        {{-10, 10}, 3}, {{-10, 0}, 3}, {{-10, -10}, 4}};
  for (const Case& c : cases) {
    // A leg starts from the current position, so it is put back to the origin for each direction.
    anim_.X = anim_.Y = 0;
    anim_.SetPath({c.to});
    EXPECT_EQ(anim_.Quadrant, c.quadrant) << c.to.x << "," << c.to.y;
  }
}

TEST_F(BAnimationTest, FramesStopOrWrapAtTheEnd) {
  struct Case {
    uint8_t backward;
    bool loop;
    std::vector<int> positions;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {0, false, {1, 2, 3, 3, 3}, {"frames end"}},
      {0, true, {1, 2, 3, 0, 1}, {"loop"}},
      {1, false, {2, 1, 0, 0, 0}, {"frames end"}},
      {1, true, {2, 1, 0, 3, 2}, {"loop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "backward " << int(c.backward) << " loop " << c.loop);
    log_.clear();
    MainLoopClock = start_;
    Strip();
    anim_.Backward = c.backward;
    anim_.Loop = c.loop;
    // Called after Backward is set, because the starting frame depends on it: position 3 when
    // running backward, 0 otherwise.
    anim_.Restart();
    std::vector<int> positions;
    // Steps of 101 ms turn one frame each, as a frame of 100 ms must be exceeded. The fourth step
    // meets the end of the strip, and the fifth shows that a stopped strip logs nothing more.
    for (uint32_t t = 101; t <= 505; t += 101) {
      At(t);
      positions.push_back(anim_.Position);
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(log_, c.events);
  }
}

TEST_F(BAnimationTest, AFrameLastsMoreThanItsInterval) {
  Strip();
  anim_.StartFrames();
  At(100);
  EXPECT_EQ(anim_.Position, 0);
  At(101);
  EXPECT_EQ(anim_.Position, 1);
  // The new order has two entries, which makes position 1 the last one.
  anim_.SetFrameOrder({3, 1});
  At(300);
  EXPECT_EQ(anim_.Position, 1);
  At(400);
  EXPECT_EQ(log_, std::vector<std::string>{"frames end"});
}

TEST_F(BAnimationTest, ADisabledAnimationStandsStill) {
  Strip();
  anim_.StartFrames();
  anim_.SetPath({{100, 0}});
  anim_.StartMove();
  anim_.SetEnabled(false);
  At(1000);
  EXPECT_EQ(anim_.Position, 0);
  EXPECT_EQ(anim_.X, 0);
  anim_.SetEnabled(true);
  // The clock has not moved since the disabled step, yet the picture is now at 10, one second of
  // travel: time spent disabled still counts for the move. The frames advance by one in a step,
  // however long the wait.
  At(1000);
  EXPECT_EQ(anim_.Position, 1);
  EXPECT_EQ(anim_.X, 10);
}

}  // namespace
