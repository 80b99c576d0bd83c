/*
 * Runs the fly game inside its scene host on a clock set by hand, and checks its stabs, key gate,
 * time limit and win. A test starts the game with its flies parked out of reach, moves the ones it
 * needs, then presses keys or calls for a tick and frame at a chosen moment. Presses are judged at
 * the current wb_NowTime, so the time must be set before the key. The edge rules are checked apart
 * from this, by stepping single flies with no host.
 */
#include "games/action/fly_stab.h"

#include <gtest/gtest.h>

#include <string>

#include "games/action/tests/action_game_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace {

class FlyStabTest : public ActionGameTest {
 protected:
  Txka_FlapFly& StartFlies() {
    // The start is noted before the game is made, so the times in the tests count from the moment
    // it begins.
    start_ = wb_NowTime;
    Txka_FlapFly* game = Start<Txka_FlapFly>(27);
    Sent();
    // Every fly parked far from the zones, hovering.
    for (Txka_Fly& fly : game->flies) {
      fly.x = 300;
      fly.y = 140;
      fly.hovering = true;
    }
    return *game;
  }
  void Key(int32_t key) { scene->MiniGameKeyDown(key, 0); }
  void KeyUp(int32_t key) { scene->MiniGameKeyUp(key, 0); }
  // The host's tick and frame at ms after the start.
  void At(uint32_t ms) {
    // The time is set, not added to: ms is the whole distance from the start, so calls must be
    // given in rising order.
    wb_NowTime = start_ + ms;
    scene->RunMiniGame();
    scene->DrawMiniGame();
  }
  int CountSent(const std::string& prefix) {
    int n = 0;
    for (const std::string& m : Sent()) n += m.rfind(prefix, 0) == 0;
    return n;
  }
  uint32_t start_ = 0;
};

TEST_F(FlyStabTest, AStabKillsEveryLiveFlyInItsZoneButNotOnItsRightOrBottomEdge) {
  Txka_FlapFly& game = StartFlies();
  struct Place {
    int32_t x, y;
    bool dies;
  };
  // The left arrow's zone takes in x 75 to 112 and reaches down to y 75. The points at x 113 and y
  // 76 are the first ones outside, and x 74 is just short of the left edge.
  const Place places[] = {
      {75, 40, true}, {112, 75, true}, {113, 50, false}, {80, 76, false}, {74, 50, false}};
  for (size_t i = 0; i < std::size(places); ++i) {
    game.flies[i].x = places[i].x;
    game.flies[i].y = places[i].y;
  }
  game.flies[5].x = 80;
  game.flies[5].y = 50;
  game.flies[5].dead = true;  // already down: not counted twice
  // The count is kept apart from the dead flags, so it is lowered by hand for the fly marked dead.
  // Two kills then take it from 14 to 12.
  game.remaining = 14;
  wb_NowTime = start_ + 501;
  Key(37);
  for (size_t i = 0; i < std::size(places); ++i) EXPECT_EQ(game.flies[i].dead, places[i].dies) << i;
  EXPECT_EQ(game.remaining, 12);
  EXPECT_EQ(game.hitMark, 1);
  EXPECT_EQ(game.pose, 1);
}

TEST_F(FlyStabTest, AHeldKeyStabsOnceAndOnlyItsOwnReleaseRearms) {
  Txka_FlapFly& game = StartFlies();
  wb_NowTime = start_ + 500;
  Key(38);
  EXPECT_EQ(game.pose, 0) << "no stab within 500 ms of the start";
  // The refused press at 500 ms did not count as holding the key: the same key stabs 1 ms later
  // without a release.
  wb_NowTime = start_ + 501;
  Key(38);
  EXPECT_EQ(game.pose, 2);
  game.flies[0].x = 250;
  game.flies[0].y = 10;
  wb_NowTime = start_ + 1100;
  Key(38);  // the key's repeat
  EXPECT_FALSE(game.flies[0].dead);
  KeyUp(39);
  Key(38);
  EXPECT_FALSE(game.flies[0].dead) << "releasing another arrow does not re-arm";
  // The time stays at 1100 from the refused repeat to this stab, so only the release can have made
  // the difference.
  KeyUp(38);
  Key(38);
  EXPECT_TRUE(game.flies[0].dead);
  EXPECT_EQ(game.remaining, 14);
}

TEST_F(FlyStabTest, EscapeEndsAtOnceLeavingTheResult) {
  StartFlies();
  scene->miniGameResult = 7;
  wb_NowTime = start_ + 501;
  Key(27);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 7);
  EXPECT_EQ(CountSent("8A 13"), 1);
}

// Escape passes the same gate as a stab: while the arrow of the last stab is held it waits, and
// the release lets it end the game.
TEST_F(FlyStabTest, EscapeWhileAnArrowIsHeldWaitsForItsRelease) {
  StartFlies();
  scene->miniGameResult = 7;
  wb_NowTime = start_ + 501;
  Key(37);
  wb_NowTime = start_ + 1100;
  Key(27);
  EXPECT_TRUE(Running()) << "the stab's key is still down";
  KeyUp(37);
  Key(27);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 7);
}

TEST_F(FlyStabTest, TheTimeOverFailsFromSecondFiftyAndEndsAtFiftyFive) {
  Txka_FlapFly& game = StartFlies();
  scene->miniGameResult = 7;
  At(49999);
  EXPECT_EQ(scene->miniGameResult, 7);
  At(50000);
  EXPECT_EQ(scene->miniGameResult, 0);
  // This place lies inside the left arrow's zone, so the fly survives only because the stab is
  // refused.
  game.flies[0].x = 80;
  game.flies[0].y = 50;
  Key(37);
  EXPECT_FALSE(game.flies[0].dead) << "stabs are refused from second 50";
  At(54999);
  EXPECT_TRUE(Running());
  At(55000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(CountSent("8A 13"), 1);
}

TEST_F(FlyStabTest, TheLastFlyWinsAndTheGameEndsSixSecondsLater) {
  Txka_FlapFly& game = StartFlies();
  for (size_t i = 1; i < game.flies.size(); ++i) game.flies[i].dead = true;
  // Must agree with the single live fly, since the win shows when this count reaches 0.
  game.remaining = 1;
  game.flies[0].x = 480;
  game.flies[0].y = 50;
  wb_NowTime = start_ + 1000;
  Key(39);
  EXPECT_EQ(game.remaining, 0);
  At(1020);
  EXPECT_EQ(scene->miniGameResult, 1);
  // The six seconds run from the stab at 1000, not from the tick at 1020 that set the result; the
  // end is therefore due at 7000.
  At(6999);
  EXPECT_TRUE(Running());
  At(7000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(CountSent("8A 13"), 1);
}

TEST(FlyStepTest, EdgesPushTheFlyBackAndTurnItThreeStepsOn) {
  struct Case {
    int32_t x, y, direction;
    int32_t afterX, afterY, afterDirection;
  };
  // Hovering flies do not move: only the edges act.
  const Case cases[] = {{10, 100, 7, 18, 100, 2}, {11, 100, 7, 11, 100, 7},
                        {300, 10, 5, 300, 18, 8}, {600, 150, 2, 592, 142, 8},
                        {5, 5, 1, 13, 13, 7},     {300, 100, 6, 300, 100, 6}};
  for (const Case& c : cases) {
    Txka_Fly fly;
    fly.x = c.x;
    fly.y = c.y;
    fly.direction = c.direction;
    fly.hovering = true;
    Txka_FlapFly::StepFly(fly);
    EXPECT_EQ(fly.x, c.afterX) << c.x << "," << c.y;
    EXPECT_EQ(fly.y, c.afterY) << c.x << "," << c.y;
    EXPECT_EQ(fly.direction, c.afterDirection) << c.x << "," << c.y;
  }
}

}  // namespace
