// Catch the birds: the level by skill, the growing flock, grabbing the lower of two birds, the
// open cage, and game 64's report to the running activity.
#include "games/action/bird_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/host/game_makers.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The queued [49][124] requests; the host's own end messages are left out.
std::vector<std::string> ActivityReports() {
  std::vector<std::string> reports;
  for (const std::string& r : TakeQueuedRequests()) {
    if (r.rfind("31 7C", 0) == 0) reports.push_back(r);
  }
  return reports;
}

class BirdGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 200000;
    SeedSharedRandom(5);
    SceneCtrl.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // The game past its three ready seconds, every bird still at its leg start.
  static void Playing(TBird& game) {
    game.timeLeft = 60;
    for (BirdRecord& bird : game.birds) bird.legStartTime = wb_NowTime;
  }
  static void Place(BirdRecord& bird, int32_t x, int32_t y) {
    bird.x = bird.legStartX = x;
    bird.y = bird.legStartY = y;
    bird.targetX = x + 500;
    bird.targetY = y + 500;
    bird.stepX = bird.stepY = 500;
  }
};

TEST_F(BirdGameTest, GameFiveTakesItsLevelFromSkill2503) {
  const struct {
    uint16_t skill;
    int32_t level;
  } cases[] = {{0, 2},  {1, 1},  {20, 1}, {21, 2},  {45, 2},
               {46, 3}, {70, 3}, {71, 4}, {300, 4}, {301, 2}};
  for (const auto& c : cases) EXPECT_EQ(BirdLevelForSkill(c.skill), c.level) << c.skill;

  // Through the host: game 5 at skill 46 flies 27 birds; 25 and 64 fly 15.
  wb_Role1.Create().SetSkill(2503, 46, 1);
  InstallGameMakers();
  const struct {
    int32_t game, birds;
  } games[] = {{5, 27}, {25, 15}, {64, 15}};
  for (const auto& g : games) {
    SceneCtrl->StartMiniGame(g.game);
    const auto* bird = dynamic_cast<const TBird*>(SceneCtrl->MiniGame());
    ASSERT_NE(bird, nullptr) << g.game;
    EXPECT_EQ(bird->birdCount, g.birds);
    EXPECT_EQ(int32_t(bird->birds.size()), g.birds);
    EXPECT_EQ(bird->visible, g.birds / 3);
    EXPECT_EQ(SceneCtrl->miniGameResult, g.birds);
    SceneCtrl->AbortMiniGame();
  }
}

TEST_F(BirdGameTest, AThirdOfTheFlockWaitsAboveTheAreaAThirdRightOfItAThirdLeftOfIt) {
  TBird game(1, 5);
  for (int i = 0; i < 9; ++i) {
    const BirdRecord& bird = game.birds[size_t(i)];
    SCOPED_TRACE(i);
    if (i <= 3) {
      EXPECT_TRUE(bird.x >= 0 && bird.x < 640 && bird.y >= -150 && bird.y < -100);
    } else if (i <= 6) {
      EXPECT_TRUE(bird.x >= 641 && bird.x < 800 && bird.y >= 0 && bird.y < 480);
    } else {
      EXPECT_TRUE(bird.x >= -200 && bird.x < -100 && bird.y >= 0 && bird.y < 480);
    }
    EXPECT_EQ(bird.stepX, bird.targetX - bird.x);
    EXPECT_EQ(bird.heading, bird.stepX > 0 ? 1 : bird.stepX < 0 ? 2 : 3);
  }
}

TEST_F(BirdGameTest, ABirdFliesDiagonallyAndTakesANewLegAtItsTarget) {
  const struct {
    int32_t targetX, targetY;
    uint32_t elapsed;  // flight speed 8: 0.16 pixels a millisecond
    bool newLeg;
    int32_t x, y;
  } cases[] = {
      {400, 400, 100, false, 116, 116},  // on the diagonal, both axes at one pace
      {0, 400, 100, false, 84, 116},     // left and down
      {100, 0, 100, false, 100, 84},     // straight up
      {116, 400, 100, true, 116, 116},   // x reached its target
      {100, 101, 7, true, 100, 101},     // y passed a target one pixel away
  };
  for (const auto& c : cases) {
    TBird game(1, 5);
    Playing(game);
    BirdRecord& bird = game.birds[0];
    bird.x = bird.legStartX = 100;
    bird.y = bird.legStartY = 100;
    bird.targetX = c.targetX;
    bird.targetY = c.targetY;
    bird.stepX = c.targetX - 100;
    bird.stepY = c.targetY - 100;
    bird.legStartTime = wb_NowTime - c.elapsed;
    game.Run(300, 300);
    EXPECT_EQ(bird.x, c.x) << c.targetX << "," << c.targetY;
    EXPECT_EQ(bird.y, c.y) << c.targetX << "," << c.targetY;
    EXPECT_EQ(bird.legStartTime == wb_NowTime, c.newLeg) << c.targetX << "," << c.targetY;
  }
}

TEST_F(BirdGameTest, TheReadySecondsCountDownAfterMoreThanASecond) {
  TBird game(1, 5);
  const uint32_t start = wb_NowTime;
  wb_NowTime = start + 1000;
  game.Draw();
  EXPECT_EQ(game.timeLeft, 63);
  wb_NowTime = start + 1001;
  game.Draw();
  EXPECT_EQ(game.timeLeft, 62);
}

TEST_F(BirdGameTest, OfNineBirdsThreeFlySixAfterTwoCatchesNineAfterFive) {
  TBird game(1, 5);
  Playing(game);
  const struct {
    int32_t left, visible;
  } steps[] = {{9, 3}, {8, 3}, {7, 6}, {6, 6}, {5, 6}, {4, 9}, {3, 9}};
  for (const auto& s : steps) {
    game.birdsLeft = s.left;
    game.Run(300, 300);
    EXPECT_EQ(game.visible, s.visible) << s.left;
  }
}

TEST_F(BirdGameTest, APressOnOverlappingBirdsTakesTheLowerIndexOnly) {
  const struct {
    int first, second;
  } cases[] = {{0, 1}, {1, 2}};
  for (const auto& c : cases) {
    TBird game(1, 5);
    Playing(game);
    Place(game.birds[size_t(c.first)], 100, 100);
    Place(game.birds[size_t(c.second)], 100, 100);
    for (int i = 0; i < 3; ++i) {
      if (i != c.first && i != c.second) Place(game.birds[size_t(i)], 400, 300);
    }
    // Wing frame 1: the body is (x + 14, y + 2)-(x + 43, y + 54); screen = play area + (74, 4).
    game.MouseDown(0, 0, 74 + 120, 4 + 120);
    game.Run(120, 120);
    EXPECT_TRUE(game.birds[size_t(c.first)].held);
    EXPECT_FALSE(game.birds[size_t(c.second)].held);
    // The held bird follows the pointer.
    EXPECT_EQ(game.birds[size_t(c.first)].x, 97);
    // The press is used up: the next tick grabs nothing more.
    game.Run(120, 120);
    EXPECT_FALSE(game.birds[size_t(c.second)].held);
  }
}

TEST_F(BirdGameTest, APressAtThePlayAreasCornerTakesTheBirdThere) {
  TBird game(1, 5);
  Playing(game);
  for (BirdRecord& bird : game.birds) Place(bird, 400, 300);
  // Wing frame 1: the body of a bird at (-14, -2) starts at play-area (0, 0).
  Place(game.birds[0], -14, -2);
  game.MouseDown(0, 0, 74, 4);
  game.Run(0, 0);
  EXPECT_TRUE(game.birds[0].held);
}

TEST_F(BirdGameTest, OnlyTheOpenCageCatches) {
  const struct {
    int32_t x, y;  // release point, play area
    bool caught, stillHeld;
  } cases[] = {{40, 40, true, false},   {144, 150, true, false}, {145, 40, false, false},
               {500, 40, false, false}, {40, 350, false, false}, {500, 400, false, false},
               {100, 0, false, false},  // releases on the area's edge let go too
               {0, 0, false, false}};
  for (const auto& c : cases) {
    TBird game(1, 5);
    Playing(game);
    game.openCage = 1;
    game.birds[0].held = true;
    game.MouseUp(0, 0, c.x + 74, c.y + 4);
    game.Run(c.x, c.y);
    EXPECT_EQ(game.birds[0].caught, c.caught) << c.x << "," << c.y;
    EXPECT_EQ(game.birds[0].held, c.stillHeld);
    EXPECT_EQ(game.birdsLeft, c.caught ? 8 : 9);
    // A catch opens another cage.
    EXPECT_EQ(game.openCage != 1, c.caught);
  }
}

TEST_F(BirdGameTest, GameSixtyFourReportsItsOutcomeToTheRunningActivity) {
  Commute.Create();
  MsgSender.Create();
  ControlBarEvents& bar = BarEvents();
  bar.longs = {1, 3, 2};
  const struct {
    uint8_t mode;
    int32_t left, timeLeft;
    std::vector<std::string> sent;
  } cases[] = {
      {3, 0, 20, {"31 7C 01 00 03 00 02 00 00"}},  // all 15 caged: won
      {3, 0, 0, {"31 7C 01 00 03 00 02 00 00"}},   // the last caged as the time runs out: won
      {3, 4, 0, {"31 7C 01 00 03 00 02 00 01"}},   // the time ran out: lost
      {2, 0, 20, {}},                               // no activity running: nothing
  };
  SceneCtrl->miniGameNumber = 64;
  for (const auto& c : cases) {
    bar.remainingKind = c.mode;
    TBird game(5, 64);
    game.birdsLeft = c.left;
    game.timeLeft = c.timeLeft;
    game.Draw();  // the decision
    EXPECT_EQ(SceneCtrl->miniGameResult, c.left == 0 ? 15 : 0) << c.left << " " << c.timeLeft;
    wb_NowTime += 3000;
    game.Run(0, 0);
    EXPECT_TRUE(ActivityReports().empty());
    wb_NowTime += 1;
    game.Run(0, 0);
    EXPECT_EQ(ActivityReports(), c.sent) << int(c.mode) << " " << c.left;
  }
}

}  // namespace
