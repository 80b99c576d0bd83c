// The jumping game: the start on the first log, the thorns and the rocks' shared damage timer,
// the hops, the life bar on the back surface and the end through the host.
#include "games/action/fly_stone_jump.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/host/game_makers.h"
#include "gfx/back_surface.h"
#include "world/scene/scene_ctrl.h"

namespace {

class JumpGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 100000;
    SeedSharedRandom(11);
    SceneCtrl.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // Rock 0 of the given kind, still, with the figure standing on it at (x, y) in play-area
  // coordinates and the pointer on its centre line; the count well inside the game.
  void StandOn(JumpGame& game, int32_t kind, int32_t x, int32_t y) {
    JumpRock& rock = game.course.rocks[0];
    rock.kind = kind;
    rock.x = rock.legStartX = rock.leftBound = x - 50;
    rock.rightBound = rock.leftBound + 250;
    rock.target = rock.leftBound;
    rock.y = y + 75 - JumpRockShapeOf(kind).standOffset;
    game.course.timeLeft = 30;
    game.figure.x = game.figure.legStartX = x;
    game.figure.y = game.figure.legStartY = y;
  }
  // One figure tick with the pointer on the figure's centre line (it stands still).
  static void StandTick(JumpGame& game) { game.figure.Run(game.figure.x + 42); }
};

TEST_F(JumpGameTest, TheFigureStartsOnTheFirstLogAndIsHeldForTwoSeconds) {
  JumpGame game;
  const JumpRock& first = game.course.rocks[0];
  EXPECT_EQ(game.figure.x, first.legStartX + 84);
  EXPECT_EQ(game.figure.y, 388);
  EXPECT_EQ(first.kind, 1);
  EXPECT_EQ(first.startY, 463);
  // The pointer far right: held while 60 and 59 show, walking once 58 shows.
  bool walked = false;
  for (int tick = 0; tick < 200 && !walked; ++tick) {
    wb_NowTime += 20;
    const int32_t shown = game.course.timeLeft;
    game.Tick(700, 300);
    if (shown >= 59) {
      ASSERT_EQ(game.figure.x, first.x + 168 / 2 - 42) << "tick " << tick << " shows " << shown;
      ASSERT_FALSE(game.figure.airborne);
    } else {
      walked = game.figure.x > first.x + 168 / 2 - 42;
    }
    game.Draw();
  }
  EXPECT_TRUE(walked);
}

TEST_F(JumpGameTest, ThirtySevenThornHitsAreSurvivedTheThirtyEighthLoses) {
  const struct {
    int hits;
    int32_t life;
    bool lost;
  } cases[] = {{1, 36, false}, {37, 0, false}, {38, -1, true}};
  for (const auto& c : cases) {
    JumpGame game;
    // Thorn 0 at (12, 49) lies in the figure's thorn box at (0, 0).
    StandOn(game, 1, 0, 0);
    for (int i = 0; i < c.hits; ++i) {
      wb_NowTime += 1501;
      StandTick(game);
    }
    EXPECT_EQ(game.figure.life, c.life) << c.hits;
    EXPECT_EQ(game.figure.lost, c.lost) << c.hits;
    // Within 1500 ms of a hit the thorns cost nothing.
    wb_NowTime += 1500;
    StandTick(game);
    EXPECT_EQ(game.figure.life, c.life) << c.hits;
  }
}

TEST_F(JumpGameTest, RockAndThornDamageShareOneTimer) {
  const struct {
    int32_t kind, life, x;
  } cases[] = {
      {1, 36, 0},         // a log: the thorn alone
      {3, 32, 0},         // a sharp rock and a thorn on one tick: 5, not 6
      {2, 32, -50 + 188}, // the rolling rock also throws the figure past its end
  };
  for (const auto& c : cases) {
    JumpGame game;
    StandOn(game, c.kind, 0, 0);
    wb_NowTime += 1501;
    StandTick(game);
    EXPECT_EQ(game.figure.life, c.life) << c.kind;
    EXPECT_EQ(game.figure.x, c.x) << c.kind;
  }
}

TEST_F(JumpGameTest, AHopMovesSixtyFiveAcrossAndFiftyUpOnlyFromStanding) {
  const struct {
    bool right, standing;
    int32_t dx, dy, timeLeft;
  } cases[] = {{false, true, -65, -50, 30},
               {true, true, 65, -50, 1},  // the last second still plays
               {true, false, 0, 0, 30}};
  for (const auto& c : cases) {
    JumpGame game;
    StandOn(game, 1, 300, 200);
    game.course.timeLeft = c.timeLeft;
    if (!c.standing) game.course.rocks[0].x = -400;  // nothing under the figure
    (c.right ? game.figure.hopRight : game.figure.hopLeft) = true;
    wb_NowTime += 20;
    StandTick(game);
    if (c.standing) {
      EXPECT_EQ(game.figure.x, 300 + c.dx) << c.right;
      EXPECT_EQ(game.figure.y, 200 + c.dy) << c.right;
      EXPECT_FALSE(game.figure.hopLeft || game.figure.hopRight);
    } else {
      // A hop asked for in the air waits for the landing.
      EXPECT_TRUE(game.figure.airborne);
      EXPECT_TRUE(game.figure.hopRight);
    }
  }
}

TEST_F(JumpGameTest, AFootOnAMovingRocksFrontEndIsFlickedForwards) {
  const struct {
    bool movingRight;
    int32_t rockX;  // the rock's left edge; the figure stands at x 142
    int32_t dx, dy;
  } cases[] = {
      {true, 142 + 23 - 165, 30, -15},   // left foot in the last 5 pixels of a log going right
      {false, 142 + 56 - 2, -30, -15},   // right foot in the first 5 of a log going left
      {true, 142 + 23 - 100, 0, 0},      // mid-log: nothing
      {false, 142 + 23 - 165, 0, 0},     // the back end of a log going left: nothing
  };
  for (const auto& c : cases) {
    JumpGame game;
    StandOn(game, 1, 142, 200);
    JumpRock& rock = game.course.rocks[0];
    rock.x = rock.leftBound = c.rockX;
    rock.rightBound = rock.leftBound + 250;
    rock.target = c.movingRight ? rock.rightBound : rock.leftBound;
    wb_NowTime += 20;
    StandTick(game);
    EXPECT_EQ(game.figure.x, 142 + c.dx) << c.rockX;
    EXPECT_EQ(game.figure.y, 200 + c.dy) << c.rockX;
  }
}

TEST_F(JumpGameTest, TheThornsHangAtTwoDepths) {
  const struct {
    int32_t x, y, life;
  } cases[] = {
      {0, 0, 36},    // thorn 0 at (12, 49)
      {30, 50, 36},  // thorn 1 at (47, 74)
      {50, 50, 37},  // thorn 2 at (87, 49) is above the figure's box
  };
  for (const auto& c : cases) {
    JumpGame game;
    StandOn(game, 1, c.x, c.y);
    wb_NowTime += 1501;
    StandTick(game);
    EXPECT_EQ(game.figure.life, c.life) << c.x << "," << c.y;
  }
}

TEST_F(JumpGameTest, ALogOfTheFourthKindGivesWayUnderTheFigure) {
  JumpGame game;
  StandOn(game, 4, 300, 200);
  const uint32_t landed = wb_NowTime;
  StandTick(game);
  EXPECT_FALSE(game.figure.airborne);
  EXPECT_EQ(game.figure.y, 200);
  EXPECT_TRUE(game.course.givingWay);
  EXPECT_EQ(game.course.landingTime, landed);
  // Standing on, the landing time stays.
  wb_NowTime += 1000;
  StandTick(game);
  EXPECT_EQ(game.course.landingTime, landed);
  game.course.Draw();
  EXPECT_FALSE(game.figure.airborne);
  // More than 1500 ms after the landing the log tips and the figure falls from its leg start.
  wb_NowTime = landed + 1501;
  game.figure.legStartY = 200;
  game.figure.legStartTime = landed + 1001;
  game.course.Draw();
  EXPECT_TRUE(game.figure.airborne);
  EXPECT_EQ(game.figure.y, 200 + JumpDistance(500, 65));
  EXPECT_TRUE(game.course.givingWay);
  wb_NowTime = landed + 2001;
  game.course.Draw();
  EXPECT_FALSE(game.course.givingWay);
}

TEST_F(JumpGameTest, ThePointerWithinFivePixelsOfTheCentreLineStopsTheWalk) {
  const struct {
    int32_t offset;
    bool right, left;
  } cases[] = {{6, true, false}, {5, false, false}, {-5, false, false}, {-6, false, true}};
  for (const auto& c : cases) {
    JumpGame game;
    game.course.timeLeft = 30;
    game.figure.pointerOffset = c.offset;
    game.figure.walkingRight = c.offset < 0;  // a change of direction where it walks
    game.figure.walkingLeft = c.offset > 0;
    game.figure.x = 100;
    wb_NowTime += 20;
    game.figure.Draw();
    EXPECT_EQ(game.figure.walkingRight, c.right) << c.offset;
    EXPECT_EQ(game.figure.walkingLeft, c.left) << c.offset;
    // Either way the leg restarts where the figure is.
    EXPECT_EQ(game.figure.legStartTime, wb_NowTime) << c.offset;
    EXPECT_EQ(game.figure.legStartX, 100) << c.offset;
  }
}

TEST_F(JumpGameTest, TheLifeBarFillsAboveTheFigureRedThenPaleForWhatIsLost) {
  BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
  const struct {
    int32_t life;
    bool lost;
  } cases[] = {{37, false}, {10, false}, {0, false}, {20, true}};
  for (const auto& c : cases) {
    BackSurface->Fill(0);
    JumpGame game;
    game.figure.x = 200;
    game.figure.y = 300;
    game.figure.life = c.life;
    game.figure.lost = c.lost;
    game.LateDraw();
    const platform::LockedPixels locked = BackSurface->Lock();
    const auto pixel = [&](int32_t px, int32_t py) {
      return locked.pixels[py * (locked.pitch / 2) + px];
    };
    const int32_t sx = 274, sy = 304;
    for (int32_t py = sy - 9; py <= sy - 4; ++py) {
      for (int32_t px = sx + 20; px <= sx + 58; ++px) {
        const bool inBar = !c.lost && py >= sy - 8 && py < sy - 5 && px >= sx + 21 && px < sx + 58;
        const uint16_t expected = !inBar ? 0 : px < sx + 21 + c.life ? 0xF800 : 0xEF7F;
        ASSERT_EQ(pixel(px, py), expected) << c.life << " at " << px << "," << py;
      }
    }
    BackSurface->Unlock();
  }
}

TEST_F(JumpGameTest, TheGameEndsThroughTheHostThreeSecondsAfterTheDecision) {
  const struct {
    bool lost;
    int32_t result;
  } cases[] = {{false, 1}, {true, 0}};
  InstallGameMakers();
  for (const auto& c : cases) {
    SceneCtrl->StartMiniGame(4);
    auto* game = dynamic_cast<JumpGame*>(SceneCtrl->MiniGame());
    ASSERT_NE(game, nullptr);
    SceneCtrl->miniGameResult = 7;
    if (c.lost) {
      game->figure.lost = true;
    } else {
      game->course.timeLeft = 0;
    }
    SceneCtrl->RunMiniGame();
    EXPECT_EQ(SceneCtrl->miniGameResult, c.result);
    wb_NowTime += 3000;
    SceneCtrl->RunMiniGame();
    EXPECT_EQ(SceneCtrl->MiniGame(), game);
    wb_NowTime += 1;
    SceneCtrl->RunMiniGame();
    EXPECT_EQ(SceneCtrl->MiniGame(), nullptr);
    wb_NowTime += 20000;
  }
}

}  // namespace
