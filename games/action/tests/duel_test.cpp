/*
 * Plays the arrow-key duel through the scene host in 20 ms steps. A bout spins a row of arrows,
 * then opens it for keys; a full right row wins, while a wrong key or three seconds without
 * finishing costs one of five lives and starts an exchange of blows. The helpers read the game's
 * own targets to type right or wrong on purpose, and UntilInput steps through the exchange and the
 * next spin, so bouts can be chained.
 */
#include "games/action/duel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/action/tests/action_game_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Indexed by a value from targets; these are the virtual-key codes of up, down, left and right.
constexpr int32_t kDuelKeys[4] = {38, 40, 37, 39};  // the keys of arrows 0-3

class DuelTest : public ActionGameTest {
 protected:
  TBrak_FastBlade& StartDuel() {
    TBrak_FastBlade* game = Start<TBrak_FastBlade>(28);
    Sent();
    return *game;
  }
  // One tick and one frame, 20 ms on.
  void Step() {
    wb_NowTime += 20;
    scene->RunMiniGame();
    scene->DrawMiniGame();
  }
  // Leaves the clock alone, so keys sent without a Step between them fall in the same frame.
  void Key(int32_t key) { scene->MiniGameKeyDown(key, 0); }
  // Steps until the row is open for keys.
  void UntilInput(const TBrak_FastBlade& game) {
    // The cap of 1000 steps, 20 seconds of game time, keeps a row that never opens from hanging
    // the test.
    for (int i = 0; i < 1000 && !(game.inputPhase && game.keyAccepted); ++i) Step();
  }
  // The next bout's row typed right, a frame between keys.
  void WinBout(TBrak_FastBlade& game) {
    UntilInput(game);
    for (int32_t i = 0; i < TBrak_FastBlade::kArrows; ++i) {
      Key(kDuelKeys[game.targets[size_t(i)]]);
      // Without this step the next key would come in the same frame and be ignored.
      Step();
    }
  }
  void LoseBout(TBrak_FastBlade& game) {
    UntilInput(game);
    // One arrow on, modulo 4, is never the target: target 3 gives arrow 0.
    Key(kDuelKeys[(game.targets[0] + 1) % 4]);
  }
  int CountSent(const std::string& prefix) {
    int n = 0;
    // rfind from position 0 matches only at the start of the message, and the comparison adds 1 or
    // 0.
    for (const std::string& m : Sent()) n += m.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(DuelTest, KeysDuringTheSpinOrAnExchangeDoNothing) {
  TBrak_FastBlade& game = StartDuel();
  for (int i = 0; i < 50; ++i) {
    Step();
    for (const int32_t key : kDuelKeys) Key(key);
  }
  EXPECT_TRUE(game.spinning);
  EXPECT_EQ(game.typedCount, 0);
  EXPECT_EQ(game.lives, 5);
  LoseBout(game);
  ASSERT_TRUE(game.left.running);
  for (int i = 0; i < 20; ++i) {
    Step();
    for (const int32_t key : kDuelKeys) Key(key);
  }
  EXPECT_EQ(game.typedCount, 0);
  EXPECT_EQ(game.lives, 4) << "one bout lost, nothing more";
}

TEST_F(DuelTest, OfTwoKeysInOneFrameTheSecondIsIgnoredNotWrong) {
  TBrak_FastBlade& game = StartDuel();
  UntilInput(game);
  Key(kDuelKeys[game.targets[0]]);
  // Wrong for the second place, so it would cost a life if it were taken; lives staying at 5 shows
  // that it was dropped.
  Key(kDuelKeys[(game.targets[1] + 1) % 4]);
  EXPECT_EQ(game.typedCount, 1);
  EXPECT_EQ(game.lives, 5);
  EXPECT_FALSE(game.left.running);
  Step();
  Key(kDuelKeys[game.targets[1]]);
  EXPECT_EQ(game.typedCount, 2);
}

TEST_F(DuelTest, AWrongFifthKeyLosesTheBoutAndTheRightOnesCountForNothing) {
  TBrak_FastBlade& game = StartDuel();
  UntilInput(game);
  for (int32_t i = 0; i < 4; ++i) {
    Key(kDuelKeys[game.targets[size_t(i)]]);
    Step();
  }
  Key(kDuelKeys[(game.targets[4] + 2) % 4]);
  EXPECT_EQ(game.lives, 4);
  EXPECT_EQ(game.won, 0);
  EXPECT_TRUE(game.left.running);
  EXPECT_FALSE(game.typedShown);
  EXPECT_FALSE(game.waiting);
}

TEST_F(DuelTest, TheBoutIsLostThreeSecondsAfterTheSpinStopsWhateverTheClockShows) {
  TBrak_FastBlade& game = StartDuel();
  while (game.spinning) Step();
  const uint32_t stopped = wb_NowTime;
  EXPECT_FLOAT_EQ(game.clock, 3.0f);
  Step();
  Step();
  EXPECT_FALSE(game.left.running);
  EXPECT_NEAR(game.clock, 3.0f, 0.0001f) << "no step within 80 ms";
  // Steps of 20 ms land exactly on 3000, where the bout is still open; the Step after the loop, at
  // 3020, loses it.
  while (wb_NowTime - stopped < 3000) {
    Step();
    if (wb_NowTime - stopped <= 3000) {
      EXPECT_EQ(game.lives, 5) << wb_NowTime - stopped;
    }
  }
  EXPECT_GT(game.clock, 0.0f) << "the shown clock is slower than the limit";
  Step();
  EXPECT_EQ(game.lives, 4);
  EXPECT_TRUE(game.timeOut);
}

TEST_F(DuelTest, FourWonFourLostTheNinthBoutDecidesAndTheGameEndsOnce) {
  for (const bool winNinth : {true, false}) {
    TBrak_FastBlade& game = StartDuel();
    for (int bout = 0; bout < 4; ++bout) {
      WinBout(game);
      LoseBout(game);
    }
    EXPECT_EQ(game.won, 4);
    EXPECT_EQ(game.lives, 1);
    EXPECT_EQ(game.outcome, 0);
    // Neither a win's 1 nor a loss's 0, so the check after the decision sees a value the game
    // wrote.
    scene->miniGameResult = 7;
    if (winNinth) {
      // Four lost bouts leave one life of five, so a win here is the fifth and a loss takes the
      // last life.
      WinBout(game);
    } else {
      LoseBout(game);
    }
    while (!game.decided) Step();
    EXPECT_EQ(game.outcome, winNinth ? 1 : 2);
    EXPECT_EQ(scene->miniGameResult, winNinth ? 1 : 0);
    const uint32_t decided = wb_NowTime;
    while (wb_NowTime - decided < 3000) {
      Step();
      ASSERT_TRUE(Running()) << wb_NowTime - decided;
    }
    Step();
    EXPECT_FALSE(Running());
    // Counts from StartDuel on, which emptied the queue for this round.
    EXPECT_EQ(CountSent("8A 13"), 1) << "the end message once";
    for (int i = 0; i < 5; ++i) Step();
  }
}

TEST_F(DuelTest, EachSpinStepTurnsEveryArrowOneOn) {
  TBrak_FastBlade& game = StartDuel();
  Step();
  Step();
  Step();
  Step();  // past the first 60 ms
  std::array<int32_t, TBrak_FastBlade::kArrows> before = game.targets;
  // spinTime changes when the spin steps, so waiting for it to differ catches exactly one turn; an
  // arrow at 3 wraps to 0.
  const uint32_t stepped = game.spinTime;
  while (game.spinTime == stepped) Step();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(game.targets[i], (before[i] + 1) % 4) << i;
}

TEST_F(DuelTest, ALostBoutsExchangeShowsThreePairsOfFrames) {
  TBrak_FastBlade& game = StartDuel();
  LoseBout(game);
  const uint32_t lost = wb_NowTime;
  int seconds = 0;
  bool wasSecond = false;
  while (game.left.running && wb_NowTime - lost < 5000) {
    Step();
    // Counts only the change from first to second frame, as one frame of the exchange lasts over
    // many steps.
    seconds += game.left.second && !wasSecond;
    wasSecond = game.left.second;
  }
  EXPECT_EQ(seconds, 3);
  EXPECT_GE(wb_NowTime - lost, 1500u);
  EXPECT_LE(wb_NowTime - lost, 1600u);
}

}  // namespace
