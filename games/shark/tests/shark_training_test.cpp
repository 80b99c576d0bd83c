// The shark training through the host: the bombs allowed by the time left, hits and the jump
// that dodges them, the one training-over report and the end three seconds later.
#include "games/shark/shark_training.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/board/sheet_animation.h"
#include "games/shark/tests/shark_game_fixture.h"

namespace {

// Keeps the notice texts, so the hit test can compare the whole list.
class TrainingNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Adds notices and a started training game to the shared shark fixture. `game` belongs to the
// host, so it must not be used once the game has ended.
class SharkTrainingTest : public SharkGameTest {
 protected:
  void SetUp() override {
    SharkGameTest::SetUp();
    // The colour must be known before the start, when the shark's picture is chosen.
    services->shark.colour = 2;
    notices = &LayerAnswer<ChatPort>(std::make_unique<TrainingNotices>());
    game = Start<TWex_TrainShark>(57);
    // Drops the start message, so the tests see just the requests that follow.
    TakeQueuedRequests();
  }
  // A bomb over the shark's body, entered whole.
  void BombOnShark(int32_t i) {
    // The 28 x 25 bomb lies at 40 to 68 across and 15 to 40 down in the 123 x 50 shark, clear of
    // the ten-pixel margins. Stopped keeps it there through the next Run.
    TWex_GameUnit& bomb = *game->Bombs[size_t(i)];
    bomb.Visible = true;
    bomb.Stopped = true;
    bomb.X = game->Shark.X + 40;
    bomb.Y = game->Shark.Y + 15;
  }
  TrainingNotices* notices = nullptr;
  TWex_TrainShark* game = nullptr;
};

TEST_F(SharkTrainingTest, TheHostStartsItWithTheStartMessageAndTheSharkOfItsColour) {
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Countdown.Value, 30);
  EXPECT_EQ(game->Shark.Kind, TWex_GameUnit::kFollow);
  EXPECT_EQ(game->Shark.X, 268);
  EXPECT_EQ(game->Shark.Speed, 600);
  EXPECT_EQ(std::string(SharkPictureName(2)), "A_S_Blue");
  for (const auto& bomb : game->Bombs) EXPECT_FALSE(bomb->Visible);
}

TEST_F(SharkTrainingTest, TheCountdownDropsOneSecondAStepEvenAfterAStall) {
  // Six is the number allowed with 30 seconds left, so nothing is launched while the clock is
  // checked.
  game->ActiveBombs = 6;
  // Three and a half seconds cost a single step, and the next second is counted from this run, not
  // from the time missed.
  MainLoopClock += 3500;
  game->Run();
  EXPECT_EQ(game->Countdown.Value, 29);
  MainLoopClock += 1000;
  game->Run();
  EXPECT_EQ(game->Countdown.Value, 29) << "a full second is not yet more";
  MainLoopClock += 1;
  game->Run();
  EXPECT_EQ(game->Countdown.Value, 28);
}

TEST_F(SharkTrainingTest, ABombTouchesTheSharksBodyTenPixelsInFromTopAndBottom) {
  TWex_GameUnit& shark = game->Shark;  // 123 x 50 at (268, 243)
  const struct {
    int32_t top;  // of a 28 x 25 bomb at x 300
    bool hits;
  } cases[] = {{243 + 10 - 25, true},    // its bottom corners on the body's top row
               {243 + 9 - 25, false},    // a row above it
               {243 + 50 - 11, true},    // its top corners on the body's last row
               {243 + 50 - 10, false}};  // on the row below the body
  for (const auto& c : cases) {
    EXPECT_EQ(game->HitsShark(Rect{300, c.top, 300 + 28, c.top + 25}), c.hits) << c.top;
  }
  EXPECT_EQ(shark.Y, 243);
}

TEST_F(SharkTrainingTest, TheSeaAnimatesItsThreeFrames) {
  game->ActiveBombs = 6;
  for (int i = 1; i <= 4; ++i) {
    MainLoopClock += 301;
    // Moves the countdown's last step along, so no second is lost and the bomb limit stays at six.
    game->Countdown.LastStep = MainLoopClock;
    game->Run();
    // Frames run 1, 2, 0, 1: the fourth step shows that the sequence wraps.
    EXPECT_EQ(game->Sea.Frame, i % 3);
  }
}

TEST_F(SharkTrainingTest, TheTimeLeftSetsHowManyBombsMayFlyAndHowFast) {
  const struct {
    int32_t secondsLeft, allowed, speed;
  } cases[] = {{30, 6, 2}, {26, 8, 2}, {25, 8, 3}, {11, 15, 3}, {10, 16, 4}, {0, 21, 4}};
  for (const auto& c : cases) {
    game->Countdown.Value = c.secondsLeft;
    game->ActiveBombs = 0;
    // Bombs of the former case must go, since they still have its speed.
    for (auto& bomb : game->Bombs) bomb->Visible = false;
    int32_t highest = -1;
    // Launching depends on chance, so many passes are needed until the highest allowed bomb has
    // flown.
    for (int pass = 0; pass < 400; ++pass) {
      game->SpawnBombs();
      for (int32_t i = 0; i < TWex_TrainShark::kBombCount; ++i) {
        const TWex_GameUnit& bomb = *game->Bombs[size_t(i)];
        if (!bomb.Visible) continue;
        highest = std::max(highest, i);
        EXPECT_EQ(bomb.Speed, c.speed) << c.secondsLeft;
      }
    }
    // Bombs are taken by index from 0, so with 6 allowed the last one used is number 5.
    EXPECT_EQ(highest, c.allowed - 1) << c.secondsLeft;
  }
}

TEST_F(SharkTrainingTest, BombsNeverOverlapWhereTheyEnter) {
  game->Countdown.Value = 0;
  for (int pass = 0; pass < 300; ++pass) {
    std::vector<Rect> before;
    // An empty rectangle marks a bomb that was hidden before the pass, which is how new ones are
    // told from those already flying.
    for (const auto& bomb : game->Bombs) before.push_back(bomb->Visible ? bomb->Bounds() : Rect{});
    const int32_t launchedBefore = game->ActiveBombs;
    game->SpawnBombs();
    // A pass may launch nothing, and then there is no entry to check.
    if (game->ActiveBombs == launchedBefore) continue;
    // Every bomb launched in this pass entered at the left edge clear of the others.
    for (int32_t i = 0; i < TWex_TrainShark::kBombCount; ++i) {
      const TWex_GameUnit& bomb = *game->Bombs[size_t(i)];
      if (!bomb.Visible || !before[size_t(i)].Empty() || bomb.CentreX > 85 + bomb.Speed) continue;
      // The place of entry is rebuilt from the left edge at 85 and the bomb's size, as the bomb
      // may have moved on since.
      const Rect entry{85, bomb.Y, 85 + 28, bomb.Y + 25};
      for (int32_t j = 0; j < TWex_TrainShark::kBombCount; ++j) {
        if (j == i || before[size_t(j)].Empty()) continue;
        EXPECT_FALSE(CornerInside(entry, before[size_t(j)])) << i << " over " << j;
      }
    }
  }
}

TEST_F(SharkTrainingTest, AHitIsNoticedReportedAndCountedButNotWhileJumping) {
  game->Countdown.Value = 20;
  // At 20 seconds the limit is 6 + 10 / 2 = 11.
  game->ActiveBombs = 11;  // as many as allowed: no spawning pass
  BombOnShark(7);
  game->Run();
  EXPECT_FALSE(game->Bombs[7]->Visible);
  EXPECT_EQ(game->Hits, 1);
  EXPECT_EQ(game->ActiveBombs, 10);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"误触炸弹"});
  EXPECT_EQ(SharkRequests(), std::vector<std::string>{"9F 0A"});

  // A press of the left button is not a jump; the right one is, once.
  game->MouseDown(0, 0, 300, 300);
  EXPECT_FALSE(game->Jumping);
  game->MouseDown(1, 0, 300, 300);
  ASSERT_TRUE(game->Jumping);
  // The jump picture is set half of its width to the left of the shark's X.
  EXPECT_EQ(game->JumpAnimation->X, game->Shark.X - game->JumpAnimation->FrameWidth / 2);
  const int32_t sharkX = game->Shark.X;
  // A target away from the shark would move it, so an unchanged X shows that the jump holds it.
  game->Shark.TargetX = 600;
  BombOnShark(8);
  game->Run();
  EXPECT_TRUE(game->Bombs[8]->Visible) << "a jumping shark is not hit";
  EXPECT_EQ(game->Hits, 1);
  EXPECT_EQ(game->Shark.X, sharkX) << "the shark holds still during the jump";
  // The 16-frame jump ends by itself, and the bomb touches the shark again.
  for (int i = 0; i < 20 && game->Jumping; ++i) {
    MainLoopClock += 101;
    game->Run();
  }
  EXPECT_FALSE(game->Jumping);
  EXPECT_EQ(game->Hits, 2);
  // One new request, for the bomb that waited out the jump.
  EXPECT_EQ(SharkRequests(), std::vector<std::string>{"9F 0A"});
}

TEST_F(SharkTrainingTest, TheMouseSteersOnlyInsideThePlayArea) {
  const struct {
    int32_t x, y;
    bool taken;
  } cases[] = {
      {85, 0, true}, {714, 469, true}, {715, 200, false}, {84, 200, false}, {300, 470, false}};
  for (const auto& c : cases) {
    // Set to -1 so that a target left from the case before cannot pass for a new one.
    game->Shark.TargetX = game->Shark.TargetY = -1;
    game->MouseMove(0, c.x, c.y);
    EXPECT_EQ(game->Shark.TargetX == c.x && game->Shark.TargetY == c.y, c.taken)
        << c.x << "," << c.y;
  }
  game->Shark.Stopped = true;
  game->MouseMove(0, 300, 300);
  EXPECT_EQ(game->Shark.TargetX, -1) << "a stopped shark takes no target";
}

TEST_F(SharkTrainingTest, TheEndReportsTheHitsOnceAndTheGameEndsThreeSecondsLater) {
  // The report has a single byte for the hits: 257 is 0x101, so 01 is sent.
  game->Hits = 257;
  // More than the 21 allowed at the end, so no bomb is launched.
  game->ActiveBombs = 30;
  game->Countdown.Value = 0;
  game->Run();
  EXPECT_TRUE(game->Ended);
  EXPECT_TRUE(game->Shark.Stopped);
  for (const auto& bomb : game->Bombs) EXPECT_TRUE(bomb->Stopped);
  EXPECT_EQ(SharkRequests(), std::vector<std::string>{"9F 0B 01"});
  // Hits after the end do not count.
  BombOnShark(3);
  MainLoopClock += 3000;
  game->Run();
  EXPECT_EQ(game->Hits, 257);
  EXPECT_TRUE(game->Bombs[3]->Visible);
  EXPECT_TRUE(Running()) << "exactly 3000 ms is not yet more";
  EXPECT_TRUE(TakeQueuedRequests().empty());
  MainLoopClock += 1;
  // Run through the host this time, because it is the host that ends the game and sends the
  // closing message.
  scene->RunMiniGame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"8A 13"}) << "only the end message";
}

}  // namespace
