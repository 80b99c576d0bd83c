// The shark feeding game through the host: what falls by the time left, catching in the drawn
// frame and its score, the one game-over report, the result and the end three seconds later.
#include "games/shark/shark_feeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/shark/tests/shark_game_fixture.h"

namespace {

// Plays the shark feeding game on a clock that the tests advance by hand. SetUp starts it as game
// 58 and drains the requests queued by the start, so SharkRequests later returns what the test
// itself caused. A test writes items, score or countdown straight into the game, steps it and
// reads its public state. Run carries the countdown and the end, Draw does the catching, and the
// last step of a game goes through the scene so that the host sees it finish.
class SharkFeedingTest : public SharkGameTest {
 protected:
  void SetUp() override {
    SharkGameTest::SetUp();
    game = Start<TWex_SharkGame>(58);
    TakeQueuedRequests();
  }
  // An item of the kind whose corner lies in the shark's mouth.
  void InMouth(int32_t i, uint8_t kind) {
    TWex_GameUnit& item = *game->Items[size_t(i)];
    item.Visible = true;
    item.Tag = kind;
    item.Width = item.Height = 30;
    // Puts the item's bottom right corner at (30, 25) from the shark's corner, 5 pixels inside the
    // mouth's left and top edges at 25 and 20.
    item.X = game->Shark.X + 30 - 30;
    item.Y = game->Shark.Y + 25 - 30;
  }
  TWex_SharkGame* game = nullptr;
};

TEST_F(SharkFeedingTest, TheHostStartsItWithAMinuteAndTheSharkAtTheBottom) {
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Countdown.Value, 60);
  EXPECT_EQ(game->Shark.Kind, TWex_GameUnit::kFollowAcross);
  EXPECT_EQ(game->Shark.X, 315);
  EXPECT_EQ(game->Shark.Y, 322);
  for (const auto& item : game->Items) {
    EXPECT_FALSE(item->Visible);
    EXPECT_EQ(item->Kind, TWex_GameUnit::kFall);
  }
}

TEST_F(SharkFeedingTest, TheCountdownDropsOneSecondAStepEvenAfterAStall) {
  // One Run after 3.5 seconds takes 60 to 59, not to 57: lost seconds are not made up.
  MainLoopClock += 3500;
  game->Run();
  EXPECT_EQ(game->Countdown.Value, 59);
}

TEST_F(SharkFeedingTest, CatchingScoresEachKindAndABombNeverTakesTheScoreBelowZero) {
  // A bomb, kind 4, takes 10 points with a floor of 0, so 25 becomes 15 and 7 becomes 0. The
  // request names the kind caught, not the new score.
  const struct {
    int32_t before;
    uint8_t kind;
    int32_t after;
    const char* request;
  } cases[] = {{0, 1, 1, "9F 0E 01"}, {0, 2, 3, "9F 0E 02"},  {0, 3, 5, "9F 0E 03"},
               {7, 4, 0, "9F 0E 04"}, {10, 4, 0, "9F 0E 04"}, {25, 4, 15, "9F 0E 04"}};
  for (const auto& c : cases) {
    game->Score = c.before;
    // Frame is moved off 2 before each catch, or the check below would pass on the value left by
    // the case before.
    game->Shark.Frame = 5;
    InMouth(4, c.kind);
    game->Draw();
    EXPECT_FALSE(game->Items[4]->Visible);
    EXPECT_EQ(game->Score, c.after) << c.before << " kind " << int(c.kind);
    EXPECT_EQ(SharkRequests(), std::vector<std::string>{c.request});
    EXPECT_EQ(game->Shark.Frame, 2);
  }
  // An item that only reaches the mouth's bottom edge is not eaten.
  InMouth(5, 1);
  game->Items[5]->Y = game->Shark.Y + 40;
  game->Draw();
  EXPECT_TRUE(game->Items[5]->Visible);
}

TEST_F(SharkFeedingTest, TheMouthIsFiftyByTwentyPixelsOfTheShark) {
  const int32_t x = game->Shark.X, y = game->Shark.Y;  // mouth (x + 25, y + 20, x + 75, y + 40)
  // An item whose right or bottom edge lies exactly on the mouth's left or top edge touches it,
  // while one that starts on the right or bottom edge does not. Lefts up to 74 touch, 75 is
  // outside.
  const struct {
    int32_t left, top, right, bottom;
    bool touches;
  } cases[] = {{15, 10, 25, 20, true}, {14, 10, 24, 20, false},   // left edge
               {74, 25, 90, 30, true}, {75, 25, 90, 30, false},   // right edge
               {30, 5, 40, 20, true},  {30, 5, 40, 19, false},    // top edge
               {30, 39, 40, 60, true}, {30, 40, 40, 60, false}};  // bottom edge
  for (const auto& c : cases) {
    EXPECT_EQ(game->TouchesMouth(Rect{x + c.left, y + c.top, x + c.right, y + c.bottom}), c.touches)
        << c.left << "," << c.top << "," << c.right << "," << c.bottom;
  }
}

TEST_F(SharkFeedingTest, CatchingHappensInTheDrawnFrameAndOnlyWhileTheGameRuns) {
  InMouth(0, 3);
  game->Countdown.Value = 50;
  // A stopped item stays in the mouth through Run, so its staying visible shows that Run does not
  // catch, not that it fell away.
  game->Items[0]->Stopped = true;
  game->Run();
  EXPECT_TRUE(game->Items[0]->Visible) << "the tick catches nothing";
  game->Ended = true;
  game->Draw();
  EXPECT_TRUE(game->Items[0]->Visible) << "an ended game catches nothing";
  EXPECT_TRUE(SharkRequests().empty());
}

TEST_F(SharkFeedingTest, TheTimeLeftSetsWhichSlotsFallOneAtATime) {
  const struct {
    int32_t secondsLeft, allowed, lowSpeed, highSpeed;
  } cases[] = {{60, 3, 2, 6}, {41, 3, 2, 6}, {40, 4, 3, 7},
               {21, 4, 3, 7}, {20, 5, 4, 8}, {1, 5, 4, 8}};
  for (const auto& c : cases) {
    for (auto& item : game->Items) item->Visible = false;
    game->Countdown.Value = c.secondsLeft;
    int32_t highest = -1;
    for (int pass = 0; pass < 300; ++pass) {
      int32_t before = 0;
      for (const auto& item : game->Items) before += item->Visible;
      // The clock moves once for both SpawnItems calls, so the second one runs at the same time as
      // the first and must add nothing.
      MainLoopClock += 100;
      game->SpawnItems();
      game->SpawnItems();  // too soon: adds nothing
      int32_t after = 0;
      for (int32_t i = 0; i < TWex_SharkGame::kItemCount; ++i) {
        const TWex_GameUnit& item = *game->Items[size_t(i)];
        if (!item.Visible) continue;
        ++after;
        highest = std::max(highest, i);
        EXPECT_GE(item.Speed, c.lowSpeed);
        EXPECT_LE(item.Speed, c.highSpeed);
        EXPECT_GE(item.Tag, 1);
        EXPECT_LE(item.Tag, 4);
        EXPECT_GE(item.X, 97);
        EXPECT_LE(item.X + item.Width, 85 + 12 + 600);
      }
      EXPECT_LE(after - before, 1) << "one item a pass";
      // Items have to fall out of the area to free their slots, otherwise spawning would end once
      // the allowed slots are full.
      for (auto& item : game->Items) item->Move();
    }
    // The highest slot seen must be exactly the last one allowed: index 2 with 41 seconds left,
    // index 3 with 40, index 4 with 20.
    EXPECT_EQ(highest, c.allowed - 1) << c.secondsLeft;
  }
}

TEST_F(SharkFeedingTest, TheMouseMovesTheSharkAcrossOnly) {
  game->MouseMove(0, 600, 100);
  EXPECT_EQ(game->Shark.TargetX, 600);
  EXPECT_EQ(game->Shark.TargetY, 390) << "the target height stays";
  game->MouseMove(0, 703, 100);
  EXPECT_EQ(game->Shark.TargetX, 600) << "outside the play area";
  ::MouseX = 600;
  for (int i = 0; i < 20; ++i) game->Shark.Move();
  EXPECT_GT(game->Shark.X, 315);
  EXPECT_EQ(game->Shark.Y, 322);
}

TEST_F(SharkFeedingTest, TheEndShowsWinOrLossReportsTheScoreOnceAndEndsThreeSecondsLater) {
  // 30 points win and 29 lose. The request carries only the low byte of the score: 300 is 0x12C
  // and goes out as 2C.
  const struct {
    int32_t score;
    bool won;
    const char* request;
  } cases[] = {{30, true, "9F 0F 1E"}, {29, false, "9F 0F 1D"}, {300, true, "9F 0F 2C"}};
  for (const auto& c : cases) {
    game = Start<TWex_SharkGame>(58);
    ASSERT_NE(game, nullptr);
    TakeQueuedRequests();
    game->Score = c.score;
    game->Countdown.Value = 1;
    // The last step lies 1001 ms back, so a single Run takes the countdown from 1 to 0 and ends
    // the game.
    game->Countdown.LastStep = MainLoopClock - 1001;
    game->Run();
    EXPECT_TRUE(game->Ended);
    EXPECT_EQ(game->Won, c.won) << c.score;
    ASSERT_TRUE(game->ResultAnimation);
    EXPECT_EQ(game->ResultAnimation->FrameInterval, c.won ? 300u : 2400u);
    EXPECT_TRUE(game->Shark.Stopped);
    EXPECT_EQ(SharkRequests(), std::vector<std::string>{c.request});
    // Exactly 3000 ms after the end the game still runs; one more millisecond finishes it.
    MainLoopClock += 3000;
    game->Run();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(TakeQueuedRequests().empty()) << "the report goes once";
    MainLoopClock += 1;
    scene->RunMiniGame();
    EXPECT_FALSE(Running());
    EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"8A 13"});
  }
}

}  // namespace
