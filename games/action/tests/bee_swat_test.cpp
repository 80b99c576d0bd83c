/*
 * Checks a timed game in which a press catches a bee and a release over the lit spot scores it.
 * The tests start the game through the scene, send mouse events, ticks and frames the same way,
 * and then read the game's bee records, score and cursor. The cursor doubles as the game's state:
 * a press turns the open cursor into hold or miss, and only a release opens it again. When the
 * seconds run out the score is sent to the server and the scene ends the game.
 */
#include "games/action/bee_swat.h"

#include <gtest/gtest.h>

#include <string>

#include "games/action/tests/action_game_fixture.h"
#include "tests/support/fake_clock.h"
#include "ui/wb_cursor.h"
#include "world/scene/scene_ctrl.h"

namespace {

class BeeSwatTest : public ActionGameTest {
 protected:
  // The reference is good only while the scene keeps this game, so the table tests fetch a new one
  // for each case and abort it afterwards.
  CBee& StartBees() {
    CBee* game = Start<CBee>(13);
    Sent();
    return *game;
  }
  // One tick and one frame, 20 ms on.
  void Step() {
    // Both time sources move by the same 20 ms, so code reading either of them sees the same step.
    clock_.Advance(20);
    wb_NowTime += 20;
    scene->RunMiniGame();
    scene->DrawMiniGame();
  }
  // Puts a record in flight (1, where -1 means free) but leaves its target alone; a test that
  // moves bees sets the target itself.
  static void Place(CBee::Bee& bee, int32_t x, int32_t y) {
    bee.active = 1;
    bee.x = x;
    bee.y = y;
  }
  FakeClock clock_;
};

TEST_F(BeeSwatTest, ASwatWithinThirteenPixelsTakesTheFirstBeeInRecordOrder) {
  struct Case {
    int32_t pressX, pressY;
    int32_t taken;  // the record freed, -1 for a miss
  };
  // Each axis is compared on its own and must differ by less than 13. The point (312, 312) is 12
  // from the first bee and 2 from the second, and the first record wins; (313, 313) is 13 from the
  // first, so the second is taken.
  const Case cases[] = {{305, 305, 0},  {312, 312, 0}, {288, 300, 0}, {287, 300, -1},
                        {300, 287, -1}, {313, 313, 1}, {322, 322, 1}, {323, 323, -1}};
  for (const Case& c : cases) {
    CBee& game = StartBees();
    Place(game.bees[0], 300, 300);
    Place(game.bees[1], 310, 310);
    scene->MiniGameMouseDown(0, 0, c.pressX, c.pressY);
    EXPECT_EQ(game.cursor, c.taken >= 0 ? CBee::kHoldCursor : CBee::kMissCursor) << c.pressX;
    EXPECT_EQ(game.bees[0].active, c.taken == 0 ? -1 : 1) << c.pressX;
    EXPECT_EQ(game.bees[1].active, c.taken == 1 ? -1 : 1) << c.pressX;
    scene->AbortMiniGame();
  }
}

TEST_F(BeeSwatTest, AHeldBeeScoresWithinTwentyNinePixelsOfTheLitSpotAndIsLostAtThirty) {
  struct Case {
    int32_t dx, dy, score;
  };
  // The limit holds per axis, not along the diagonal: (29, 29) is about 41 pixels away and still
  // scores.
  const Case cases[] = {{29, 29, 1}, {-29, -29, 1}, {30, 0, 0}, {0, -30, 0}};
  for (const Case& c : cases) {
    CBee& game = StartBees();
    Place(game.bees[0], 300, 300);
    scene->MiniGameMouseDown(0, 0, 300, 300);
    const CBee::Point& spot = CBee::kDropSpots[game.litSpot];
    scene->MiniGameMouseUp(0, 0, spot.x + c.dx, spot.y + c.dy);
    EXPECT_EQ(game.score, c.score) << c.dx << "," << c.dy;
    EXPECT_EQ(game.cursor, CBee::kOpenCursor);
    EXPECT_EQ(game.bees[0].active, -1) << "the bee is gone either way";
    scene->AbortMiniGame();
  }
}

TEST_F(BeeSwatTest, PressesWhileHoldingOrAfterAMissDoNothing) {
  CBee& game = StartBees();
  Place(game.bees[0], 300, 300);
  Place(game.bees[1], 500, 300);
  scene->MiniGameMouseDown(0, 0, 100, 100);
  ASSERT_EQ(game.cursor, CBee::kMissCursor);
  // The miss cursor is still up, so this press on the bee is ignored until the button has been
  // released.
  scene->MiniGameMouseDown(0, 0, 300, 300);
  EXPECT_EQ(game.bees[0].active, 1);
  scene->MiniGameMouseUp(0, 0, 300, 300);
  EXPECT_EQ(game.cursor, CBee::kOpenCursor);
  scene->MiniGameMouseDown(0, 0, 300, 300);
  ASSERT_EQ(game.cursor, CBee::kHoldCursor);
  scene->MiniGameMouseDown(0, 0, 500, 300);
  EXPECT_EQ(game.bees[1].active, 1);
  EXPECT_EQ(game.cursor, CBee::kHoldCursor);
  scene->MiniGameMouseDown(1, 0, 500, 300);
  EXPECT_EQ(game.bees[1].active, 1) << "a right press swats nothing";
}

TEST_F(BeeSwatTest, WithFiveBeesInFlightNoneStartsButTheSecondsStillCount) {
  CBee& game = StartBees();
  Step();  // the marks of program start are all due: a bee and a second
  EXPECT_EQ(game.secondsLeft, 59);
  for (int32_t i = 0; i < CBee::kBees; ++i) Place(game.bees[size_t(i)], 300 + 10 * i, 300);
  game.SpawnBee();
  for (int32_t i = 0; i < CBee::kBees; ++i) {
    EXPECT_EQ(game.bees[size_t(i)].x, 300 + 10 * i) << "record " << i << " not restarted";
  }
  // 51 steps make 1020 ms, enough for one more second but not for two.
  for (int i = 0; i < 51; ++i) Step();
  EXPECT_EQ(game.secondsLeft, 58);
}

TEST_F(BeeSwatTest, ABeeFlyingOffIsFreedAndTargetsAboveTwoHundredAreRedrawn) {
  CBee& game = StartBees();
  Place(game.bees[0], 300, 445);
  game.bees[0].targetX = 300;
  game.bees[0].targetY = 300;
  Place(game.bees[1], 300, 300);
  game.bees[1].targetX = 600;
  game.bees[1].targetY = 300;
  Place(game.bees[2], 75, 300);
  game.bees[2].targetX = 50;
  game.bees[2].targetY = 300;
  // Bee 1 moves 8 right and 5 up although its old target lies level with it. Bee 2 starts inside
  // the left limit at 75, so it can only be freed after its own move.
  game.MoveBees();
  EXPECT_EQ(game.bees[0].active, -1) << "below 440";
  EXPECT_EQ(game.bees[1].x, 308);
  EXPECT_EQ(game.bees[1].y, 295);
  EXPECT_EQ(game.bees[1].direction, 1);
  EXPECT_EQ(game.bees[2].active, -1) << "left of 70";
}

TEST_F(BeeSwatTest, AtZeroTheScoreGoesAsTrainingKindNineAndTheGameEndsOnce) {
  CBee& game = StartBees();
  game.score = 3;
  int steps = 0;
  // The step limit keeps a game that fails to end from hanging the test; sixty seconds need about
  // 3000 steps of 20 ms.
  while (Running() && steps < 4000) {
    Step();
    ++steps;
  }
  EXPECT_FALSE(Running());
  EXPECT_GT(steps, 2900) << "about sixty seconds";
  EXPECT_EQ(scene->miniGameResult, 3);
  int trainings = 0, ends = 0;
  // Counts the messages instead of looking for one, so a result or an end sent twice fails too.
  for (const std::string& m : Sent()) {
    trainings += m.rfind("6E", 0) == 0 && m.find(" 09 03") != std::string::npos;
    ends += m.rfind("8A 13", 0) == 0;
  }
  EXPECT_EQ(trainings, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(BeeSwatTest, ThePointerShowsTheSwatterMissAndHoldAndIsTheArrowAgainOnceTheGameIsFreed) {
  Cursor.Create();
  CBee& game = StartBees();
  EXPECT_EQ(Cursor->Screen().Selected(), CBee::kOpenCursor);
  scene->MiniGameMouseDown(0, 0, 100, 100);
  EXPECT_EQ(Cursor->Screen().Selected(), CBee::kMissCursor);
  scene->MiniGameMouseUp(0, 0, 100, 100);
  Place(game.bees[0], 300, 300);
  scene->MiniGameMouseDown(0, 0, 300, 300);
  EXPECT_EQ(Cursor->Screen().Selected(), CBee::kHoldCursor);
  // Time runs out while the bee is still held, so the pointer has to return to the arrow straight
  // from the hold cursor.
  game.secondsLeft = 1;
  for (int i = 0; i < 60 && Running(); ++i) Step();  // the next second ends the game
  ASSERT_FALSE(Running());
  scene->DrawMiniGame();  // the ended game is freed by the next frame at the latest
  EXPECT_EQ(Cursor->Screen().Selected(), 0);
}

}  // namespace
