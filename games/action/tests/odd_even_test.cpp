// Odd or even: the throw waits for a bet, the roll's frames, the parity judged against the bet,
// and the two ways out with the table-leave pair.
#include "games/action/odd_even.h"

#include "games/action/tests/frame_game_fixture.h"

namespace {

class OddEvenTest : public FrameGameTest {
 protected:
  static constexpr int32_t kThrowX = 210, kThrowY = 430, kLeaveX = 490, kLeaveY = 430;
  static constexpr int32_t kOddX = 160, kOddY = 90, kEvenX = 160, kEvenY = 160;

  // Frames until the roll has shown its thirteenth step; the frames seen on the way.
  std::vector<int32_t> RollToTheEnd(Tmev_OddEvenGame& game) {
    std::vector<int32_t> frames;
    for (int i = 0; i < 400 && game.rollCounter != Tmev_OddEvenGame::kRollSteps; ++i) {
      Step(20);
      if (frames.empty() || frames.back() != game.frame) frames.push_back(game.frame);
    }
    return frames;
  }
};

TEST_F(OddEvenTest, AThrowBeforeABetOnlyMarksTheRequest) {
  Tmev_OddEvenGame& game = StartGame<Tmev_OddEvenGame>(21);
  Press(kThrowX, kThrowY);
  Frames(1000);
  EXPECT_TRUE(game.throwRequest);
  EXPECT_TRUE(game.throwLook);
  EXPECT_FALSE(game.rolling);
  EXPECT_EQ(game.frame, 0);
  Press(kEvenX, kEvenY);
  Step(20);
  EXPECT_TRUE(game.rolling);
  EXPECT_EQ(game.bet, 1);
  EXPECT_TRUE(game.evenChosen);
  EXPECT_FALSE(game.oddChosen);
}

// A roll shows the frames 1 to 12 and ends at the thirteenth step with the dice; the bet wins
// when the sum's parity is the one picked.
TEST_F(OddEvenTest, TheRollEndsWithTheDiceJudgedByTheBet) {
  const struct {
    int32_t betX, betY;
    std::array<int32_t, 2> dice;
    int32_t result;
  } cases[] = {
      {kEvenX, kEvenY, {1, 3}, 1},
      {kEvenX, kEvenY, {0, 3}, 0},
      {kOddX, kOddY, {2, 5}, 1},
      {kOddX, kOddY, {5, 5}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dice[0] * 10 + c.dice[1]);
    Tmev_OddEvenGame& game = StartGame<Tmev_OddEvenGame>(21);
    Press(c.betX, c.betY);
    Press(kThrowX, kThrowY);
    const std::vector<int32_t> frames = RollToTheEnd(game);
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
    EXPECT_FALSE(game.throwRequest);
    game.dice = c.dice;
    Step(20);
    EXPECT_FALSE(game.rolling);
    EXPECT_TRUE(game.resultShown);
    EXPECT_EQ(MiniGameResult(), c.result);
    scene->AbortMiniGame();
  }
}

TEST_F(OddEvenTest, TheLeaveButtonLeavesAtOnceEvenBeforeAThrow) {
  StartGame<Tmev_OddEvenGame>(21);
  Step(20);
  Press(kLeaveX, kLeaveY);
  EXPECT_TRUE(Running());
  Step(20);
  EXPECT_FALSE(Running());
  EXPECT_EQ(GameRequests(), LeavePair());
}

// A press after the result hides it, but the game still leaves 3000 ms after the first result.
TEST_F(OddEvenTest, TheGameLeavesThreeSecondsAfterTheFirstResult) {
  Tmev_OddEvenGame& game = StartGame<Tmev_OddEvenGame>(21);
  Press(kOddX, kOddY);
  Press(kThrowX, kThrowY);
  RollToTheEnd(game);
  Step(20);
  const uint32_t shown = game.resultTime;
  ASSERT_TRUE(game.resultShown);
  Press(400, 300);
  EXPECT_EQ(game.rollCounter, 0);
  ExpectLeavesAfter(shown, 3000);
}

}  // namespace
