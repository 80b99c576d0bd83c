// Find the cake through the host (game 22): the intro refuses presses, the cells and their
// chances of hiding the token, the tries, the time limit and the end 3000 ms after the decision.
#include "games/action/find_cake.h"

#include "games/action/game_end.h"

#include "games/action/tests/action_game_fixture.h"
#include "platform/clock.h"
#include "tests/support/fake_clock.h"

namespace {

class FindCakeTest : public ActionGameTest {
 protected:
  // Draws the game directly, without a host tick: the intro, the time limit and the end delay all
  // move on in Draw.
  void Frame(TTAL_WantCake& game, int64_t ms = 20) {
    clock_.Advance(ms);
    game.Draw();
  }
  // Lets the five-second intro pass.
  void PassIntro(TTAL_WantCake& game) {
    // 260 frames of 20 ms are 5200 ms, enough for the intro with a little to spare.
    for (int i = 0; i < 260 && !game.pressesAccepted; ++i) Frame(game);
  }
  static void Press(TTAL_WantCake& game, int32_t k) {
    const Rect cell = TTAL_WantCake::Cell(k);
    // The top left corner belongs to the cell, so this also checks that those edges are inclusive.
    game.MouseDown(0, 0, cell.left, cell.top);
  }
  FakeClock clock_;
};

TEST_F(FindCakeTest, PressesInTheIntroOutsideTheCellsOrWithTheRightButtonDoNothing) {
  auto* game = Start<TTAL_WantCake>(22);
  ASSERT_NE(game, nullptr);
  Frame(*game);
  Press(*game, 4);
  EXPECT_EQ(game->triesLeft, 5) << "in the intro";
  // 4920 ms after creation, just short of the intro's end.
  Frame(*game, 4900);
  EXPECT_FALSE(game->pressesAccepted);
  PassIntro(*game);
  ASSERT_TRUE(game->pressesAccepted);
  // Inside the first cell, so only the button can be the reason it is refused.
  game->MouseDown(1, 0, 135, 85);
  game->MouseDown(0, 0, 200, 85);  // the first cell's right edge
  game->MouseDown(0, 0, 134, 85);
  EXPECT_EQ(game->triesLeft, 5);
  EXPECT_FALSE(game->missShown);
}

TEST_F(FindCakeTest, TheTokenShowsForThreeSecondsFromCreationNotFromTheFirstFrame) {
  auto* game = Start<TTAL_WantCake>(22);
  ASSERT_NE(game, nullptr);
  // The late first frame tells the two rules apart: counted from it, the token would still show at
  // 3100 ms.
  clock_.Advance(2500);
  game->Draw();
  EXPECT_TRUE(game->tokenShown);
  Frame(*game, 400);
  EXPECT_TRUE(game->tokenShown) << "2900 ms after creation";
  Frame(*game, 200);
  EXPECT_FALSE(game->tokenShown) << "3100 ms after creation";
  EXPECT_TRUE(game->introRunning);
}

TEST_F(FindCakeTest, CellsRunDownTheColumns) {
  // With k from 1, the column is (k - 1) / 4 and the row (k - 1) % 4, each 100 pixels apart. Cell
  // 24 is column 5, row 3: left 135 + 500, top 85 + 300.
  const struct {
    int32_t k;
    Rect rect;
  } cases[] = {{1, {135, 85, 200, 130}}, {4, {135, 385, 200, 430}}, {5, {235, 85, 300, 130}},
               {24, {635, 385, 700, 430}}};
  for (const auto& c : cases) {
    const Rect r = TTAL_WantCake::Cell(c.k);
    EXPECT_TRUE(r.left == c.rect.left && r.top == c.rect.top && r.right == c.rect.right &&
                r.bottom == c.rect.bottom)
        << c.k;
  }
}

TEST_F(FindCakeTest, FivePressesOnCell21NeverFindTheTokenAndGiveZero) {
  auto* game = Start<TTAL_WantCake>(22);
  ASSERT_NE(game, nullptr);
  SetMiniGameResult(7);
  PassIntro(*game);
  for (int i = 0; i < 5; ++i) {
    // Cell 21 is among those that can never hide the token, which makes five misses certain.
    Press(*game, 21);
    EXPECT_TRUE(game->missShown);
  }
  EXPECT_EQ(game->triesLeft, 0);
  EXPECT_EQ(game->state, TTAL_WantCake::kOver);
  EXPECT_FALSE(game->tokenFound);
  EXPECT_EQ(MiniGameResult(), 0);
  Press(*game, 4);
  EXPECT_FALSE(game->tokenFound) << "no press after the end";
  // The press decided the game, but the 3000 ms count from the next frame drawn.
  Frame(*game);  // the end delay starts
  Frame(*game, 2999);
  EXPECT_TRUE(Running());
  Frame(*game, 1);
  EXPECT_FALSE(Running());
}

TEST_F(FindCakeTest, CellFourWinsWithSixtyOneChancesInAHundredAndTwentyFive) {
  int wins = 0;
  constexpr int kPresses = 5000;
  for (int i = 0; i < kPresses; ++i) wins += TTAL_WantCake::TokenIn(4);
  // Over 5000 draws the standard deviation is about 0.007, so a margin of 0.03 is more than four
  // of them and a chance failure is very rare.
  EXPECT_NEAR(double(wins) / kPresses, 61.0 / 125, 0.03);
  const int never[] = {7, 11, 13, 14, 17, 18, 19, 21, 22, 23, 24};
  for (const int k : never) {
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(TTAL_WantCake::TokenIn(k)) << k;
  }
}

TEST_F(FindCakeTest, AFindOnTheLastTryStillWins) {
  // Built here and not by the host, so no end of the game can free it during the loop.
  TTAL_WantCake game;
  PassIntro(game);
  game.triesLeft = 1;
  for (int i = 0; i < 100 && !game.tokenFound; ++i) {
    // A miss on the last try ends the game, so both the try and the playing state are put back
    // before each new press.
    game.triesLeft = 1;
    game.state = TTAL_WantCake::kPlaying;
    Press(game, 1);
  }
  ASSERT_TRUE(game.tokenFound);
  EXPECT_EQ(game.triesLeft, 0);
  EXPECT_EQ(MiniGameResult(), 1);
}

TEST_F(FindCakeTest, At105SecondsItClosesWithTheResultUntouched) {
  auto* game = Start<TTAL_WantCake>(22);
  ASSERT_NE(game, nullptr);
  SetMiniGameResult(0);
  PassIntro(*game);
  Press(*game, 21);
  // Advances by what is left to 104999 ms since startTime, however long the intro took.
  Frame(*game, 104999 - int64_t(platform::GetTickCount() - game->startTime));
  EXPECT_EQ(game->state, TTAL_WantCake::kPlaying);
  Frame(*game, 1);
  EXPECT_EQ(game->state, TTAL_WantCake::kOver);
  EXPECT_EQ(MiniGameResult(), 0);
  // The frame that reached the limit also started the end delay, so 3000 ms more is enough.
  Frame(*game, 3000);
  EXPECT_FALSE(Running());
}

}  // namespace
