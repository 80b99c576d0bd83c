/*
 * Checks the paper-cutting game by driving it through the scene on a clock that the tests advance
 * by hand, so that countdown and animation steps fall on known milliseconds. Most tests start a
 * game, run it past the two getting-ready seconds, then press the mouse or put the blade on a
 * chosen line, and read the game's public state, the scene's result or the requests sent. The
 * reference from Start belongs to the scene's current game, so it must not be used once that game
 * has ended or been aborted.
 */
#include "games/action/vorn_paper.h"

#include <gtest/gtest.h>

#include "base/now_time.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/services_fixture.h"

namespace {

class VornPaperTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The table must exist before the game registers its makers in it, and the clock must be set
    // before a game is made, because the constructor copies the time into its timers.
    HostedGames.Create();
    RegisterPaperGame(*HostedGames);
    wb_NowTime = kStart;
  }
  // Game n started at the clock's start.
  TVorn_Paper& Start(int32_t n) {
    wb_NowTime = kStart;
    scene->StartMiniGame(n);
    Sent();
    return *dynamic_cast<TVorn_Paper*>(scene->MiniGame());
  }
  // Ticks every 20 ms up to ms after the start.
  void RunTo(uint32_t ms) {
    // With steps of 20 ms the first second passes at 1020 and the next at 2040, which is why the
    // tests run to 2060 before they play. The last step is shortened to land exactly on ms.
    while (wb_NowTime < kStart + ms) {
      wb_NowTime = std::min(wb_NowTime + 20, kStart + ms);
      scene->RunMiniGame();
      scene->DrawMiniGame();
    }
  }
  // A release with the blade's cutting line at `line`.
  void CutAt(TVorn_Paper& game, int32_t line) {
    // Arming the marker by hand stands in for a held blade, so the next tick cuts if the button is
    // up and the game has started.
    game.bladeY = line - 7;
    game.cutMarker = 0;
    wb_NowTime += 20;
    scene->RunMiniGame();
  }
  // The requests of the given code, as hex.
  std::vector<std::string> SentOf(const char* prefix) {
    std::vector<std::string> found;
    for (const std::string& m : Sent())
      if (m.rfind(prefix, 0) == 0) found.push_back(m);
    return found;
  }
  static constexpr uint32_t kStart = 100000;
};

TEST_F(VornPaperTest, TheLevelSetsTheStackAndTheSheetThickness) {
  struct Case {
    int32_t level, top, bottom, thickness, pictureBottom;
  };
  const Case cases[] = {
      {1, 147, 327, 16, 187},
      {10, 192, 282, 7, 97},
      {17, 227, 247, 0, 27},
      {40, 227, 247, 0, 27},  // above 17 plays as 17
  };
  for (const Case& c : cases) {
    // Level 10 gives a picture bottom of 197 - 100 = 97, so a sheet is (97 - 27) / 10 = 7 and the
    // stack's top is 127 + (221 - 90) / 2 = 192.
    TVorn_Paper game(26, c.level);
    EXPECT_EQ(game.stackTop, c.top) << c.level;
    EXPECT_EQ(game.stackBottom, c.bottom) << c.level;
    EXPECT_EQ(game.thickness, c.thickness) << c.level;
    EXPECT_EQ(game.pictureBottom, c.pictureBottom) << c.level;
  }
}

TEST_F(VornPaperTest, GameSixPlaysTheLevelOfThePaperCuttingSkill) {
  // Skill 45 plays level 45 % 40 + 1 = 6, whose sheets are 11 thick; from 49 up the level stays at
  // 10.
  const std::pair<uint16_t, int32_t> cases[] = {{0, 16}, {45, 11}, {49, 7}, {120, 7}};
  for (const auto& [skill, thickness] : cases) {
    if (skill) role->SetSkill(3202, skill, 1);
    EXPECT_EQ(Start(6).thickness, thickness) << skill;
    scene->AbortMiniGame();
  }
}

TEST_F(VornPaperTest, TheGameStartsAfterTwoSecondsAndTheBladeFollowsThePress) {
  TVorn_Paper& game = Start(26);
  RunTo(1900);
  scene->MiniGameMouseDown(0, 0, 400, 300);
  EXPECT_FALSE(game.held) << "not before the start";
  RunTo(2060);
  EXPECT_TRUE(game.started);
  EXPECT_EQ(game.cutMarker, 1) << "no cut before the first press";
  scene->MiniGameMouseUp(0, 0, 400, 300);
  RunTo(2080);
  EXPECT_EQ(game.sheetsLeft, 10);
  scene->MiniGameMouseDown(0, 0, 400, 300);
  RunTo(2100);
  EXPECT_EQ(game.bladeY, 118 + 11) << "20 ms at 8 x 0.07 pixels a millisecond";
  EXPECT_EQ(game.cutMarker, 0);
}

TEST_F(VornPaperTest, ACutOnTheStackCountsAndOnePixelOutsideFails) {
  struct Case {
    int32_t offset;  // from the stack's top (negative) or bottom line (positive)
    bool fromBottom, fails;
  };
  const Case cases[] = {{0, false, false}, {-1, false, true}, {0, true, false}, {1, true, true}};
  for (const Case& c : cases) {
    TVorn_Paper& game = Start(26);
    RunTo(2060);
    CutAt(game, 200);  // one sheet off first
    ASSERT_EQ(game.sheetsLeft, 9);
    // No outcome gives -1, so the 1 expected below must come from this cut.
    scene->miniGameResult = -1;
    CutAt(game, (c.fromBottom ? game.stackBottom : game.stackTop) + c.offset);
    EXPECT_EQ(game.failed, c.fails) << c.offset;
    EXPECT_EQ(game.sheetsLeft, c.fails ? 9 : 8) << c.offset;
    if (c.fails) {
      EXPECT_EQ(scene->miniGameResult, 1) << "10 - sheets left";
    }
    scene->AbortMiniGame();
  }
}

TEST_F(VornPaperTest, ACutAboveTheNewTopMovesTheBladeOntoIt) {
  TVorn_Paper& game = Start(26);
  RunTo(2060);
  CutAt(game, 147);
  EXPECT_EQ(game.stackTop, 163);
  EXPECT_EQ(game.bladeY, 163);
  CutAt(game, 300);
  EXPECT_EQ(game.bladeY, 293) << "below the new top it stays";
}

// Held, the blade runs down to 339, turns, runs up to 118 and turns again; a release cuts once.
TEST_F(VornPaperTest, TheBladeRunsBetweenItsEndsAndAReleaseCutsOnce) {
  TVorn_Paper& game = Start(26);
  RunTo(2060);
  scene->MiniGameMouseDown(0, 0, 400, 300);
  std::vector<int32_t> turns;
  bool wasUp = game.movingUp;
  // At 0.56 pixels a millisecond the 221 pixels take just under 395 ms, so with these ticks the
  // turns come at 2460 and 2860.
  for (uint32_t t = 2080; t <= 3000; t += 20) {
    RunTo(t);
    if (game.movingUp != wasUp) turns.push_back(game.bladeY);
    wasUp = game.movingUp;
  }
  EXPECT_EQ(turns, (std::vector<int32_t>{339, 118}));
  const int32_t y = game.bladeY;
  ASSERT_GT(y + 7, 147) << "over the stack";
  scene->MiniGameMouseUp(0, 0, 400, 300);
  RunTo(3020);
  EXPECT_EQ(game.sheetsLeft, 9);
  EXPECT_EQ(game.cutMarker, y + 7);
  RunTo(3100);
  EXPECT_EQ(game.bladeY, y) << "the blade rests while released";
  EXPECT_EQ(game.sheetsLeft, 9) << "one release, one cut";
}

// The cut's stroke and flying sheet play, then the waiting cutter comes back.
TEST_F(VornPaperTest, TheCuttingAnimationEndsAfterTheSheetFlies) {
  TVorn_Paper& game = Start(26);
  RunTo(2060);
  CutAt(game, 200);
  EXPECT_TRUE(game.cutting);
  // The sheet's fourth frame runs out 560 ms after the cut, between the two checks.
  RunTo(wb_NowTime - kStart + 400);
  EXPECT_TRUE(game.cutting);
  RunTo(wb_NowTime - kStart + 400);
  EXPECT_FALSE(game.cutting);
}

// The last sheet wins even in the countdown's last second.
TEST_F(VornPaperTest, TheLastSheetCutAtZeroSecondsLeftWins) {
  TVorn_Paper& game = Start(26);
  RunTo(2060);
  game.sheetsLeft = 1;
  game.timeLeft = 0;
  CutAt(game, 200);
  EXPECT_EQ(game.sheetsLeft, 0);
  EXPECT_FALSE(game.failed);
  EXPECT_EQ(scene->miniGameResult, 10);
}

TEST_F(VornPaperTest, TheCountdownRunningOutFails) {
  TVorn_Paper& game = Start(26);
  RunTo(2060);
  CutAt(game, 200);
  CutAt(game, 250);
  game.timeLeft = 0;
  // The second passes at 3060 and takes the time to -1. At 4000 the closing wait is still running,
  // so the game can still be read.
  RunTo(4000);
  EXPECT_TRUE(game.failed);
  EXPECT_EQ(scene->miniGameResult, 2);
}

// Game 51 spends its ticket when held and reports win or loss; game 63 reports the activity.
TEST_F(VornPaperTest, TheReportingGamesSendTheirOutcomeThreeSecondsAfterIt) {
  struct Case {
    int32_t game;
    bool win, ticket;
    const char* prefix;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {51, true, false, "9B", {"9B 37 01"}},
      {51, false, false, "9B", {"9B 37 02"}},
      {63, false, false, "31 7C", {"31 7C 01 00 00 00 02 00 01"}},
      {63, true, false, "31 7C", {"31 7C 01 00 00 00 02 00 00"}},
      {26, true, false, "31 7C", {}},
  };
  BarEvents().remainingKind = 3;
  BarEvents().longs = {1, 0, 2};
  for (const Case& c : cases) {
    TVorn_Paper& game = Start(c.game);
    RunTo(2060);
    if (c.win) game.sheetsLeft = 1;
    CutAt(game, c.win ? 200 : 100);
    const uint32_t decided = wb_NowTime - kStart;
    // The wait must be longer than 3000 ms, so nothing is sent yet; the tick at 3020 reports and
    // ends the game.
    RunTo(decided + 3000);
    EXPECT_TRUE(SentOf(c.prefix).empty()) << c.game;
    RunTo(decided + 3020);
    EXPECT_EQ(scene->MiniGame(), nullptr);
    EXPECT_EQ(SentOf(c.prefix), c.sent) << c.game << " win " << c.win;
  }
}

TEST_F(VornPaperTest, GameFiftyOneSpendsTheTicketItHolds) {
  role->PutItemAt(3, 58664, 4, 0, 1);
  TVorn_Paper& game = Start(51);
  RunTo(2060);
  CutAt(game, 100);
  RunTo(wb_NowTime - kStart + 3020);
  const std::vector<std::string> sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "0B") << "the item-use request first";
  EXPECT_EQ(sent[1], "9B 37 02");
}

}  // namespace

TEST(VornPaperWithoutSceneTest, EndsWithoutAHostWithoutTouchingIt) {
  // A bench or a shut-down scene runs the game with no scene controller: its end is a no-op.
  ASSERT_FALSE(SceneCtrl);
  wb_NowTime = 100000;
  TVorn_Paper game(6, 1);
  game.failed = true;
  // The constructor set the end time to 100000, so ten seconds later the closing wait is over and
  // Tick goes straight to the end.
  wb_NowTime += 10000;
  game.Tick(0, 0);
  EXPECT_TRUE(game.failed);
  // The clock is global and would otherwise carry over into later tests.
  wb_NowTime = 0;
}
