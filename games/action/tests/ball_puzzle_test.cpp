// The falling-ball game through the host: game 20 plays against the computer; the keys, the
// landing and its removal, the rising rows, the decision by the top rows and the end on the
// 31st tick after it.
#include "games/action/ball_puzzle.h"

#include "games/action/tests/action_game_fixture.h"

namespace {

class BallPuzzleTest : public ActionGameTest {
 protected:
  // Moves the clock before ticking, so the game sees the new time. It does not draw; a test that
  // also needs a frame calls Draw itself.
  void Tick(Tvwo_MagicBall& game, uint32_t ms = 20) {
    wb_NowTime += ms;
    game.Tick(0, 0);
  }
};

TEST_F(BallPuzzleTest, GameTwentyStartsWithTheComputerOnAndTheBallsFalling) {
  auto* game = Start<Tvwo_MagicBall>(20);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->computerOn);
  EXPECT_EQ(game->humanBoard, 0);
  for (const BallBoard& board : game->boards) {
    EXPECT_TRUE(board.fallingShown && board.nextShown);
    EXPECT_GE(board.fallingColour, 1);
    EXPECT_LE(board.fallingColour, 7);
    EXPECT_EQ(board.column, 3);
  }
  // The end test gives -1 as long as the game is undecided; 0 and 1 appear only after a decision.
  EXPECT_EQ(game->EndTest(), -1);
}

TEST_F(BallPuzzleTest, TheKeysSteerAndSpeedThePlayersBall) {
  Tvwo_MagicBall game(0);
  BallBoard& board = game.boards[0];
  int32_t left = 37, right = 39, down = 40;
  game.KeyDown(left, 0);
  EXPECT_EQ(board.column, 2);
  board.At(14, 1).occupied = true;
  // With a ball in row 14 of column 1, the lowest free place there is row 13, whose top is 13 x 25
  // = 325. An offset of 326 is one pixel too deep to slide in.
  board.offset = 326;
  game.KeyDown(left, 0);
  EXPECT_EQ(board.column, 2) << "the ball lies below the top of row 13's ball";
  game.KeyDown(right, 0);
  EXPECT_EQ(board.column, 3);
  // The floor offset is 14 x 25 = 350. The press that still moves the ball earns a point, and the
  // next one, already at the floor, earns none.
  board.offset = 340;
  game.KeyDown(down, 0);
  EXPECT_EQ(board.offset, 350);
  EXPECT_EQ(board.score, 1);
  game.KeyDown(down, 0);
  EXPECT_EQ(board.offset, 350) << "Down at the floor does nothing";
  EXPECT_EQ(board.score, 1);
}

// One tick does the whole landing: the ball at offset 350 is stored in row 14, the search finds
// four of a colour, and the group is removed and scored. The pause is left only when more than 300
// ms have passed, so the tick at exactly 300 keeps the state and the one at 301 changes it.
TEST_F(BallPuzzleTest, ALandingBallJoiningThreeClearsThemAndANewBallComesAfterThePause) {
  Tvwo_MagicBall game(0);
  BallBoard& board = game.boards[0];
  for (int32_t col = 0; col < 3; ++col) {
    board.At(14, col).occupied = true;
    board.At(14, col).colour = 4;
  }
  board.column = 3;
  board.fallingColour = 4;
  board.offset = 350;
  Tick(game);
  EXPECT_FALSE(board.fallingShown);
  EXPECT_EQ(board.state, BallBoard::kClearing);
  EXPECT_EQ(board.score, 300);
  for (int32_t col = 0; col < 4; ++col) EXPECT_FALSE(board.Holds(14, col));
  Tick(game, 300);
  EXPECT_EQ(board.state, BallBoard::kClearing) << "the 300 ms pause";
  Tick(game, 1);
  EXPECT_EQ(board.state, BallBoard::kNeedsBall);
  // Read before the tick that deals the ball, because that tick may also choose a new next colour.
  const uint8_t next = board.nextColour;
  Tick(game);
  EXPECT_EQ(board.state, BallBoard::kFalling);
  EXPECT_EQ(board.fallingColour, next);
  EXPECT_EQ(board.offset, 0);
}

TEST_F(BallPuzzleTest, NoGreyRowRisesBeforeTwoMinutesEvenThoughTheIntervalIsOne) {
  Tvwo_MagicBall game(0);
  // With no ball falling on either board, nothing can land in the bottom row, so a ball found
  // there must come from a rising row.
  for (BallBoard& board : game.boards) board.fallingShown = false;
  wb_NowTime += 60001;
  game.Draw();
  Tick(game);
  EXPECT_FALSE(game.boards[0].Holds(14, 0));
  wb_NowTime = game.startTime + 120500;  // 120 whole seconds: not above 120 yet
  game.Draw();
  // Passing 0 keeps the clock at the moment just set.
  Tick(game, 0);
  EXPECT_FALSE(game.boards[0].Holds(14, 0));
  wb_NowTime = game.startTime + 121000;
  game.Draw();
  Tick(game);
  EXPECT_TRUE(game.boards[0].HoldsColour(14, 0, kBallGrey));
  EXPECT_TRUE(game.boards[1].HoldsColour(14, 7, kBallGrey));
  EXPECT_EQ(game.boards[0].fallStep, 10) << "the third speed level";
}

// Both boards fill row 0 in the same tick, so neither side wins by the top row alone and the equal
// scores decide for the player. The tick that decides is not counted: 30 more leave the game
// running and the next one ends it.
TEST_F(BallPuzzleTest, BothTopsInOneColumnWithEqualScoresIsASuccessEndingOnThe31stTick) {
  auto* game = Start<Tvwo_MagicBall>(20);
  ASSERT_NE(game, nullptr);
  for (BallBoard& board : game->boards) {
    board.At(0, 5).occupied = true;
    board.score = 40;
  }
  Tick(*game);
  EXPECT_EQ(game->phase, Tvwo_MagicBall::kOver);
  EXPECT_EQ(game->outcome, Tvwo_MagicBall::kBothTop);
  EXPECT_EQ(game->EndTest(), 0);
  EXPECT_FALSE(game->Facts().ballLost);
  for (int tick = 1; tick <= 30; ++tick) {
    Tick(*game);
    ASSERT_TRUE(Running()) << tick;
  }
  Tick(*game);
  EXPECT_FALSE(Running());
}

// Outcome 0 is a loss and outcome 1 a success here. Outcome 2 goes by the scores, with a tie in
// the player's favour: 5 to 4 and 4 to 4 give 0, and 4 to 5 gives 1.
TEST_F(BallPuzzleTest, TheEndTestReadsTheOutcome) {
  const struct {
    uint8_t outcome;
    int32_t playerScore, computerScore, endTest;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 0, 0}, {2, 5, 4, 0}, {2, 4, 5, 1}, {2, 4, 4, 0}};
  for (const auto& c : cases) {
    Tvwo_MagicBall game(0);
    game.phase = Tvwo_MagicBall::kOver;
    game.outcome = c.outcome;
    game.boards[0].score = c.playerScore;
    game.boards[1].score = c.computerScore;
    EXPECT_EQ(game.EndTest(), c.endTest) << int(c.outcome) << " " << c.playerScore;
    EXPECT_EQ(game.Facts().ballLost, c.endTest != 0);
  }
}

// On an empty board the computer heads for column 0, and 2000 ms is well past its move interval,
// so a computer still playing would have left column 5.
TEST_F(BallPuzzleTest, TheComputerStopsWhenTheGameIsOver) {
  Tvwo_MagicBall game(0);
  game.computerOn = true;
  game.boards[1].column = 5;
  game.phase = Tvwo_MagicBall::kOver;
  Tick(game, 2000);
  EXPECT_EQ(game.boards[1].column, 5);
  EXPECT_EQ(game.boards[1].score, 0);
}

}  // namespace
