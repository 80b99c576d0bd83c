// Arrow dodging: the figure's region and its pull to the mouse, the first volley, the hit
// rectangle, the win at the end of the countdown and the end 3000 ms after the outcome.
#include "games/action/arrow_dodge.h"

#include <cmath>
#include <vector>

#include "games/action/tests/action_game_fixture.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

class ArrowDodgeTest : public ActionGameTest {
 protected:
  // Every arrow far outside the field, so that none strikes the figure.
  static void ArrowsAway(TArrowDodge& game) {
    for (ArcherRecord& archer : game.archers) {
      archer.arrowX = archer.launchX = 2000;
      archer.arrowY = archer.launchY = 2000;
    }
  }
};

TEST_F(ArrowDodgeTest, TheFigureStartsInItsRegionAndItsAnchorFollowsTheMouseWithinIt) {
  const struct {
    int32_t mouseX, mouseY;  // play area
    int32_t anchorX, anchorY;
  } cases[] = {
      {0, 0, 135, 435},      // upper left: the region's corner
      {700, 470, 600, 435},  // lower right
      {300, 100, 300, 345},  // above the slope: raised onto it
      {400, 420, 400, 420},  // inside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mouseX);
    TPlayer player;
    EXPECT_GT(player.x, 0);
    EXPECT_GT(player.y, 0);
    EXPECT_GT(player.y, 560 - 3 * player.x / 4);
    for (int step = 0; step < 400; ++step) {
      wb_NowTime += 20;
      player.Run(c.mouseX, c.mouseY, 62);
      player.lastDraw = wb_NowTime;
    }
    EXPECT_EQ(player.x + TPlayer::kAnchorX, c.anchorX);
    EXPECT_EQ(player.y + TPlayer::kAnchorY, c.anchorY);
  }
}

TEST_F(ArrowDodgeTest, TheFigureStandsOnceTheCountdownIsOutOrItIsHit) {
  TPlayer player;
  const int32_t x = player.x, y = player.y;
  wb_NowTime += 500;
  player.Run(0, 0, 0);
  EXPECT_EQ(player.x, x);
  player.hit = 1;
  player.Run(0, 0, 30);
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(player.y, y);
}

TEST_F(ArrowDodgeTest, NoArrowFliesBefore2000Ms) {
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  TArrow& arrows = *game->enemies.arrows;
  const int32_t startX = game->archers[0].arrowX;
  wb_NowTime += 1999;
  arrows.Run(game->enemies.countdown);
  EXPECT_FALSE(arrows.launched);
  EXPECT_EQ(game->archers[0].arrowX, startX);
  EXPECT_FALSE(game->archers[0].shooting);
  wb_NowTime += 1;
  arrows.Run(game->enemies.countdown);
  EXPECT_TRUE(arrows.launched);
  for (const ArcherRecord& archer : game->archers) {
    EXPECT_TRUE(archer.shooting);
    EXPECT_EQ(archer.arrowX, archer.x + 20);
    EXPECT_EQ(archer.arrowY, archer.y + 15);
  }
  // 1000 ms later an arrow has flown 40 x 1000 x 0.007 = 280 pixels each way.
  wb_NowTime += 1000;
  arrows.Run(game->enemies.countdown);
  EXPECT_EQ(game->archers[0].arrowX, game->archers[0].launchX + 280);
  EXPECT_EQ(game->archers[0].arrowY, game->archers[0].launchY + 280);
}

TEST_F(ArrowDodgeTest, AnArrowStrikesWhenItsTipLiesInTheFiguresRectangle) {
  const struct {
    int32_t tipX, tipY;  // from the figure's top-left
    bool hits;
  } cases[] = {{37, 36, true}, {66, 36, false}, {65, 84, true}, {37, 85, false}, {36, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tipX << "," << c.tipY);
    TArrowDodge* game = Start<TArrowDodge>(3);
    ASSERT_NE(game, nullptr);
    ArrowsAway(*game);
    game->archers[4].arrowX = game->player.x + c.tipX - 86;
    game->archers[4].arrowY = game->player.y + c.tipY - 44;
    scene->miniGameResult = 5;
    game->player.CheckHit(game->archers);
    EXPECT_EQ(game->player.Hit(), c.hits);
    EXPECT_EQ(scene->miniGameResult, c.hits ? 0 : 5);
    scene->AbortMiniGame();
  }
}

TEST_F(ArrowDodgeTest, SurvivingTheCountdownWinsWith1AndEnds3000MsLater) {
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  game->enemies.countdown = 1;
  ArrowsAway(*game);
  wb_NowTime += 1001;
  game->Draw();
  EXPECT_EQ(game->enemies.countdown, 0);
  EXPECT_FALSE(game->player.Hit());
  EXPECT_EQ(scene->miniGameResult, 1);
  const uint32_t wonAt = wb_NowTime;
  // The arrows and the figure stop.
  const int32_t arrowX = game->archers[2].arrowX, x = game->player.x;
  wb_NowTime = wonAt + 3000;
  game->Tick(74, 4);
  EXPECT_TRUE(Running());
  EXPECT_EQ(game->archers[2].arrowX, arrowX);
  EXPECT_EQ(game->player.x, x);
  wb_NowTime = wonAt + 3001;
  game->Tick(74, 4);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 1);
}

TEST_F(ArrowDodgeTest, AStruckFigureLosesWith0AndTheGameEnds3000MsLater) {
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  ArrowsAway(*game);
  game->archers[0].arrowX = game->player.x + 40 - 86;
  game->archers[0].arrowY = game->player.y + 40 - 44;
  game->Draw();
  EXPECT_TRUE(game->player.Hit());
  EXPECT_EQ(scene->miniGameResult, 0);
  EXPECT_EQ(game->enemies.depthOrder.size(), 0u);
  game->Draw();
  ASSERT_EQ(game->enemies.depthOrder.size(), kArchers);
  for (size_t i = 1; i < kArchers; ++i) {
    EXPECT_LE(game->archers[size_t(game->enemies.depthOrder[i - 1])].y,
              game->archers[size_t(game->enemies.depthOrder[i])].y);
  }
  wb_NowTime += 3001;
  game->Tick(74, 4);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 0);
}

// A walk whose direction has no length would divide by zero: it counts as arrived and the archer
// picks a new target of its group.
TEST_F(ArrowDodgeTest, AWalkWithoutLengthPicksANewTarget) {
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  ArrowsAway(*game);
  ArcherRecord& archer = game->archers[6];
  archer.targetX = archer.x + 54;
  archer.targetY = archer.y + 54;
  archer.dx = archer.dy = 0;
  const int32_t oldX = archer.targetX, oldY = archer.targetY, x = archer.x, y = archer.y;
  wb_NowTime += 20;
  game->enemies.Run(game->player);
  EXPECT_EQ(archer.x, x);
  EXPECT_EQ(archer.y, y);
  EXPECT_NE(archer.targetX, oldX);
  EXPECT_NE(archer.targetY, oldY);
  EXPECT_EQ(archer.dx, archer.targetX - x - 54);
  EXPECT_EQ(archer.dy, archer.targetY - y - 54);
  EXPECT_EQ(archer.startTime, wb_NowTime);
}

// An archer walks from its start towards (target - 54) at 20 x 0.007 pixels a millisecond.
TEST_F(ArrowDodgeTest, ArchersWalkFromTheirStartAtTheirSpeed) {
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  ArrowsAway(*game);
  ArcherRecord& archer = game->archers[0];
  archer.x = archer.startX = 300;
  archer.y = archer.startY = 0;
  archer.targetX = 600;
  archer.targetY = 400;
  archer.dx = 246;  // 600 - 300 - 54
  archer.dy = 346;
  archer.startTime = wb_NowTime;
  wb_NowTime += 1000;  // 140 pixels along the direction
  game->enemies.Run(game->player);
  const double length = std::sqrt(246.0 * 246 + 346.0 * 346);
  EXPECT_EQ(archer.x, 300 + int32_t(246 * 140 / length));
  EXPECT_EQ(archer.y, int32_t(346 * 140 / length));
}

// An archer has arrived when either axis reaches its target in the direction of its walk.
TEST_F(ArrowDodgeTest, AnArcherArrivesWhenEitherAxisReachesItsTarget) {
  const struct {
    int32_t dx, targetX, dy, targetY;
    bool arrives;
  } cases[] = {
      {10, 300, 0, 0, true},     {10, 301, 0, 0, false}, {-10, 300, 0, 0, true},
      {-10, 299, 0, 0, false},   {0, 0, 10, 100, true},  {0, 0, 10, 101, false},
      {0, 0, -10, 100, true},    {0, 0, -10, 99, false}, {10, 400, -10, 100, true},
      {10, 400, -10, 50, false},
  };
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  ArrowsAway(*game);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.targetX << " " << c.dy << " " << c.targetY);
    ArcherRecord& archer = game->archers[1];
    archer.x = archer.startX = 300;
    archer.y = archer.startY = 100;
    archer.startTime = wb_NowTime;  // no way walked yet
    archer.dx = c.dx;
    archer.dy = c.dy;
    archer.targetX = c.targetX;
    archer.targetY = c.targetY;
    game->enemies.Run(game->player);
    EXPECT_EQ(archer.targetX != c.targetX, c.arrives);
  }
}

// An arrow past x 710 or y 480 is finished; the next tick shoots it again from its archer.
TEST_F(ArrowDodgeTest, AnArrowLeavingTheFieldIsShotAgainFromItsArcher) {
  const struct {
    int32_t launchX, launchY;
  } cases[] = {{600, 0}, {0, 380}};  // out on the right, out at the bottom
  for (const auto& c : cases) {
    SCOPED_TRACE(c.launchX);
    TArrowDodge* game = Start<TArrowDodge>(3);
    ASSERT_NE(game, nullptr);
    TArrow& arrows = *game->enemies.arrows;
    wb_NowTime += 2000;
    arrows.Run(62);
    ArcherRecord& archer = game->archers[5];
    archer.launchX = c.launchX;
    archer.launchY = c.launchY;
    wb_NowTime += 400;  // 112 pixels each way
    arrows.Run(62);
    EXPECT_TRUE(archer.arrowFinished);
    archer.x = 50;
    archer.y = 60;
    archer.shooting = 0;
    wb_NowTime += 20;
    arrows.Run(62);
    EXPECT_FALSE(archer.arrowFinished);
    EXPECT_EQ(archer.launchX, 70);
    EXPECT_EQ(archer.launchY, 75);
    EXPECT_TRUE(archer.shooting);
    EXPECT_EQ(archer.launchTime, wb_NowTime);
    scene->AbortMiniGame();
  }
}

// The figure's sheet with every cell in a colour of its own: running frame f (108 x 108 cells
// of row 0) in colour f, falling frame k (144 x 144 cells from y 216) in colour 10 + k.
std::string CellColouredRunner() {
  std::vector<uint8_t> indices(648 * 360, 0);
  for (int32_t y = 0; y < 360; ++y) {
    for (int32_t x = 0; x < 648; ++x) {
      if (y < 108) indices[size_t(y * 648 + x)] = uint8_t(x / 108 + 1);
      if (y >= 216 && x < 432) indices[size_t(y * 648 + x)] = uint8_t(11 + x / 144);
    }
  }
  std::vector<uint16_t> palette(16);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint16_t(i * 0x0841);
  return EightBitEntry(648, 360, palette, indices);
}

TEST_F(ArrowDodgeTest, TheFigureRunsAndFallsInItsSheetsCells) {
  TempDir data;
  DataRoot = data.Path();
  data.Write("pic/VornGame.mrg", MrgWriter().Add("Dodge02", CellColouredRunner()).Build());
  CreateFramePictures();
  TArrowDodge* game = Start<TArrowDodge>(3);
  ASSERT_NE(game, nullptr);
  ArrowsAway(*game);
  TPlayer& player = game->player;
  player.x = 300;
  player.y = 200;
  const auto shown = [&] { return FramePic->Pixels[(204 + 50) * 800 + 374 + 50]; };
  player.runFrameTime = wb_NowTime;
  wb_NowTime += 41;
  game->Draw();
  EXPECT_EQ(player.runFrame, 2);
  EXPECT_EQ(shown(), 2 * 0x0841) << "running frame 2 at (x + 74, y + 4)";
  player.hit = 1;
  player.fallFrameTime = wb_NowTime;
  wb_NowTime += 101;
  game->Draw();
  EXPECT_EQ(player.fallFrame, 1);
  EXPECT_EQ(shown(), 11 * 0x0841) << "falling frame 1";
  for (int i = 0; i < 4; ++i) {
    wb_NowTime += 101;
    game->Draw();
  }
  EXPECT_EQ(player.fallFrame, 3);
  EXPECT_EQ(shown(), 13 * 0x0841) << "falling stops at frame 3";
}

}  // namespace
