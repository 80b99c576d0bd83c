// The inner-force circles: the start press, the refills, the drain, the loss past the last
// stage and the win after 60 s, each leaving like a table 6000 ms later.
#include "games/action/inner_force.h"

#include <numeric>

#include "games/action/tests/frame_game_fixture.h"

namespace {

class InnerForceTest : public FrameGameTest {
 protected:
  Tmev_InterForce& Begin() {
    Tmev_InterForce& game = StartedGame<Tmev_InterForce>(29);
    Step(20);
    return game;
  }
  static int32_t Stages(const Tmev_InterForce& game) {
    int32_t sum = 0;
    for (const auto& fighter : game.fighters) sum += fighter.stage;
    return sum;
  }
};

TEST_F(InnerForceTest, TheFirstPressOnlyStarts) {
  Tmev_InterForce& game = StartGame<Tmev_InterForce>(29);
  Frames(2000);
  EXPECT_EQ(Stages(game), 0) << "no drain before the start";
  Step(20);
  game.fighters[0].hit = Rect{0, 0, 800, 600};
  Press(100, 300);
  EXPECT_TRUE(game.started);
  EXPECT_EQ(Stages(game), 0);
}

// A press refills every fighter under it by one stage; a full circle stays full.
TEST_F(InnerForceTest, APressRefillsEveryFighterUnderIt) {
  Tmev_InterForce& game = Begin();
  for (auto& fighter : game.fighters) fighter.stage = 0;
  game.fighters[1].stage = 5;
  game.fighters[2].stage = 3;
  game.fighters[1].hit = Rect{300, 255, 400, 405};
  game.fighters[2].hit = Rect{350, 255, 450, 405};
  game.fighters[3].hit = Rect{350, 255, 450, 405};  // full
  Press(360, 300);
  EXPECT_EQ(game.fighters[1].stage, 4);
  EXPECT_EQ(game.fighters[2].stage, 2);
  EXPECT_EQ(game.fighters[3].stage, 0);
}

// The hit rectangles shift by 3 pixels with the clock's parity, as the pictures do.
TEST_F(InnerForceTest, TheHitRectanglesJitterWithTheClock) {
  Tmev_InterForce& game = Begin();
  for (const uint32_t parity : {1u, 0u}) {
    SCOPED_TRACE(parity);
    Step(wb_NowTime % 2 == parity ? 2 : 1);
    const int32_t shift = parity ? 0 : 3;
    const Tmev_InterForce::Fighter& fighter = game.fighters[2];
    EXPECT_EQ(fighter.hit.left, 390 + 22 + shift);
    EXPECT_EQ(fighter.hit.right, 390 + 86);
    EXPECT_EQ(fighter.hit.top, 255);
    EXPECT_EQ(fighter.hit.bottom, 255 + 150);
  }
}

// One stage every 61 ms or more; a long frame drains d / 60 + 1 stages and never wraps a stage.
TEST_F(InnerForceTest, TheDrainFollowsTheTimeSinceTheLastOne) {
  const struct {
    uint32_t gap;
    int32_t drained;
  } cases[] = {{60, 0}, {61, 1}, {179, 1}, {180, 4}, {600, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    Tmev_InterForce game;
    game.lastDrain = wb_NowTime;
    wb_NowTime += c.gap;
    game.Drain();
    EXPECT_EQ(Stages(game), c.drained);
  }
  Tmev_InterForce game;
  game.lastDrain = wb_NowTime;
  wb_NowTime += 60 * 1000;
  game.Drain();
  for (const auto& fighter : game.fighters) EXPECT_LE(fighter.stage, 16);
}

TEST_F(InnerForceTest, AStageAboveFifteenLosesAndLeavesAfterSixSeconds) {
  Tmev_InterForce& game = Begin();
  game.fighters[4].stage = 16;
  Step(20);
  EXPECT_TRUE(game.lost);
  EXPECT_EQ(MiniGameResult(), 0);
  const int32_t flownY = game.offsetY;
  Step(20);
  EXPECT_EQ(game.offsetY, flownY - 48) << "the fighters fly away";
  ExpectLeavesAfter(game.lossTime, 6000);
}

TEST_F(InnerForceTest, SixtySecondsSurvivedWin) {
  Tmev_InterForce& game = Begin();
  for (int i = 0; i < 3000 && !game.won; ++i) {
    for (auto& fighter : game.fighters) fighter.stage = 0;
    Step(20);
  }
  ASSERT_TRUE(game.won);
  EXPECT_EQ(MiniGameResult(), 1);
  const int32_t stages = Stages(game);
  Frames(1000);
  EXPECT_EQ(Stages(game), stages) << "the circles stop draining";
  Frames(5000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(GameRequests(), LeavePair());
}

}  // namespace
