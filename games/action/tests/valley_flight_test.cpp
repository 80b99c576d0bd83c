// Fly out of the valley: stage 1's eagles, a leap caught by the middle eagle or by the top one
// (which scrolls), a fall that costs a chance, ignored presses, and the result at the end.
#include "games/action/valley_flight.h"

#include <string>

#include "games/action/game_end.h"
#include "games/action/tests/action_game_fixture.h"

namespace {

class ValleyFlightTest : public ActionGameTest {
 protected:
  TBigEagle& Start() {
    auto* game = ActionGameTest::Start<TBigEagle>(8);
    Sent();
    return *game;
  }
  // Ticks and frames every 20 ms for ms.
  void Play(uint32_t ms) {
    // Stops early once the game has ended, so a generous ms is fine; Play(20) is exactly one tick
    // and frame.
    for (uint32_t t = 0; t < ms && Running(); t += 20) {
      wb_NowTime += 20;
      scene->RunMiniGame();
      scene->DrawMiniGame();
    }
  }
  // All eagles hovering (kind 1) one above the other at x 250.
  static void Hovering(TBigEagle& game) {
    // Slot 0 is the lowest eagle, 1 the middle and 2 the top one. Only the kind is set; positions
    // stay as they are.
    for (int32_t slot = 0; slot < 3; ++slot) game.eagles[size_t(slot)].kind = 1;
  }
  int Ends() {
    int ends = 0;
    for (const std::string& m : Sent()) ends += m.rfind("8A 13", 0) == 0;
    return ends;
  }
};

TEST_F(ValleyFlightTest, StageOneEaglesAreKindsOneFourSix) {
  TBigEagle& game = Start();
  EXPECT_EQ(game.eagles[0].kind, 1);
  EXPECT_EQ(game.eagles[1].kind, 4);
  EXPECT_EQ(game.eagles[2].kind, 6);
  EXPECT_TRUE(game.eagles[0].ridden);
  EXPECT_EQ(game.figureX, 295);
  // The figure rides 10 below its eagle's y, which puts the lowest eagle at 340.
  EXPECT_EQ(game.figureY, 350);
}

TEST_F(ValleyFlightTest, ALeapCaughtByTheMiddleEagleDoesNotScroll) {
  TBigEagle& game = Start();
  Hovering(game);
  game.MouseDown(0, 0, 0, 0);
  ASSERT_TRUE(game.leaping);
  Play(2000);
  EXPECT_TRUE(game.eagles[1].ridden);
  EXPECT_FALSE(game.eagles[0].ridden);
  EXPECT_FALSE(game.scrolling);
  EXPECT_EQ(game.stage, 1);
  EXPECT_EQ(game.figureY, game.eagles[1].y + 10);
  EXPECT_EQ(game.chances, 10);
}

TEST_F(ValleyFlightTest, ACatchByTheTopEagleScrollsAndAddsTwoToTheStage) {
  TBigEagle& game = Start();
  Hovering(game);
  game.MouseDown(0, 0, 0, 0);
  // The first leap only reaches the middle eagle; the second, from there, is the one the top eagle
  // can catch.
  Play(2000);
  ASSERT_TRUE(game.eagles[1].ridden);
  Hovering(game);
  game.MouseDown(0, 0, 0, 0);
  // Single ticks stop the loop as soon as scrolling starts, before the slots have rotated.
  for (int32_t t = 0; t < 3000 && !game.scrolling; t += 20) Play(20);
  ASSERT_TRUE(game.scrolling);
  EXPECT_EQ(game.stage, 3);
  // Slot 0 takes the layout digit numbered by the stage. Stage 1 reads 1, 4, 6 from digits 1 to 3;
  // stage 3 starts at digit 3, the 6 of the eagle that made the catch. The kinds Hovering wrote
  // are replaced.
  EXPECT_EQ(game.eagles[0].kind, 6) << "stage 3's kinds: layout digits 3 to 5";
  EXPECT_EQ(game.eagles[1].kind, 7);
  EXPECT_EQ(game.eagles[2].kind, 5);
  const bool leapingBefore = game.leaping;
  game.MouseDown(0, 0, 0, 0);
  EXPECT_EQ(game.leaping, leapingBefore) << "a press while scrolling is ignored";
  for (int32_t t = 0; t < 10000 && game.scrolling; t += 20) Play(20);
  EXPECT_FALSE(game.scrolling);
  EXPECT_TRUE(game.eagles[0].ridden) << "the slots rotate: the top eagle is the lowest";
  EXPECT_FALSE(game.eagles[2].ridden);
  EXPECT_GE(game.eagles[0].y, 340);
  EXPECT_GT(game.eagles[1].y, 170) << "the old lowest eagle is the middle one";
  EXPECT_GT(game.eagles[2].y, 0);
  EXPECT_LT(game.eagles[2].y, 170) << "the old middle eagle is the top one";
}

TEST_F(ValleyFlightTest, AFallCostsAChanceAndPutsTheFigureBack) {
  TBigEagle& game = Start();
  Hovering(game);
  game.eagles[1].x = 600;  // nothing above to catch him
  game.eagles[2].x = 600;
  game.MouseDown(0, 0, 0, 0);
  for (int32_t t = 0; t < 5000 && game.figureState != TBigEagle::kHidden; t += 20) Play(20);
  ASSERT_EQ(game.figureState, TBigEagle::kHidden);
  EXPECT_EQ(game.chances, 9);
  // The figure is back on the lowest eagle while still hidden; recovery then goes from hidden to
  // shown to riding, and a press leaps only in the last.
  EXPECT_EQ(game.figureY, game.eagles[0].y + 10);
  EXPECT_TRUE(game.eagles[0].ridden);
  game.MouseDown(0, 0, 0, 0);
  EXPECT_FALSE(game.leaping) << "a press while recovering is ignored";
  Play(1100);
  EXPECT_EQ(game.figureState, TBigEagle::kShown);
  game.MouseDown(0, 0, 0, 0);
  EXPECT_FALSE(game.leaping);
  Play(500);
  EXPECT_EQ(game.figureState, TBigEagle::kRiding);
  game.MouseDown(0, 0, 0, 0);
  EXPECT_TRUE(game.leaping);
  const uint32_t start = game.leapStart;
  // The clock moves on first, so a leap started anew would show a different leapStart.
  wb_NowTime += 20;
  game.MouseDown(0, 0, 0, 0);
  EXPECT_EQ(game.leapStart, start) << "a press in the air is ignored";
}

TEST_F(ValleyFlightTest, TheEndGivesTheLevelsClimbed) {
  const struct {
    uint8_t stage;
    bool escape;
    int32_t result;
  } cases[] = {{1, false, 0}, {7, false, 3}, {19, true, 9}};
  for (const auto& c : cases) {
    TBigEagle& game = Start();
    game.stage = c.stage;
    if (c.escape) {
      game.eagles[0].x = 700;  // the last eagle is out of the valley
    } else {
      game.timeLeft = 1;
    }
    // Just over a second, enough for a timeLeft of 1 to run out and the game to be decided, but
    // too short for it to leave.
    Play(1100);
    EXPECT_TRUE(c.escape ? game.escaped : game.failed) << int(c.stage);
    // The game leaves about 3000 ms after it is decided. From here on only the fixture is read,
    // not the game object.
    Play(3100);
    EXPECT_FALSE(Running());
    EXPECT_EQ(MiniGameResult(), c.result) << int(c.stage);
    EXPECT_EQ(Ends(), 1);
  }
}

TEST_F(ValleyFlightTest, TheLastSecondStillPlays) {
  TBigEagle& game = Start();
  Play(3100);
  game.timeLeft = 1;
  // Half a second is too short to use up the last one, whereas the 1100 ms of the test above fails
  // the game.
  Play(500);
  EXPECT_TRUE(Running());
  EXPECT_FALSE(game.failed);
}

TEST_F(ValleyFlightTest, LosingTheTenthChanceEndsTheGame) {
  TBigEagle& game = Start();
  game.chances = 1;
  // Starting in mid-fall, already low down, lets two ticks finish the fall without playing a leap.
  // The chance lost takes the count from 1 to 0, which fails the game at once instead of starting
  // a recovery.
  game.falling = true;
  game.figureY = 470;
  Play(40);
  EXPECT_TRUE(game.failed);
  EXPECT_EQ(game.chances, 0);
  Play(3100);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Ends(), 1);
}

}  // namespace
