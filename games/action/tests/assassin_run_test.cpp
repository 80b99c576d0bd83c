// The assassin runner: the start press, one press per assassin, the ready window of the cut,
// the strike on the ground, the tenth kill and the two ways out.
#include "games/action/assassin_run.h"

#include "games/action/tests/frame_game_fixture.h"
#include "world/scene/events/event_display.h"

namespace {

class AssassinRunTest : public FrameGameTest {
 protected:
  // Game n started by its first press, the first assassin of the kind.
  Tmev_KillAssassin& Begin(int32_t n, uint8_t kind) {
    Tmev_KillAssassin& game = StartedGame<Tmev_KillAssassin>(n);
    game.kind = kind;
    return game;
  }
  // Frames until the assassin stands at frame 5.
  void Approach(Tmev_KillAssassin& game) {
    for (int i = 0; i < 200 && !game.attacking; ++i) Step(20);
    ASSERT_TRUE(game.attacking);
  }
  static int32_t SlashX(uint8_t kind) { return Tmev_KillAssassin::SlashRect(kind).left + 5; }
  static int32_t SlashY(uint8_t kind) { return Tmev_KillAssassin::SlashRect(kind).top + 5; }
};

TEST_F(AssassinRunTest, NothingMovesBeforeTheStartPress) {
  Tmev_KillAssassin& game = StartGame<Tmev_KillAssassin>(30);
  Frames(3000);
  EXPECT_FALSE(game.started);
  EXPECT_EQ(game.frame, 0);
  EXPECT_EQ(game.gameStart, wb_NowTime) << "the time counts from the start press";
  Press(10, 10);
  EXPECT_TRUE(game.started);
  EXPECT_EQ(game.kills, 0);
}

// The assassin steps a frame every 300 ms: frame 5 comes after four steps, not before 1200 ms.
TEST_F(AssassinRunTest, TheAssassinApproachesInFourStepsOf300Ms) {
  Tmev_KillAssassin& game = Begin(30, 0);
  Step(20);
  EXPECT_EQ(game.frame, 1);
  Frames(1160);
  EXPECT_EQ(game.frame, 4);
  EXPECT_FALSE(game.attacking);
  Frames(200);
  EXPECT_TRUE(game.attacking);
}

// The road frame turns every 60 ms or so; the blood of a cut shows for 200 ms.
TEST_F(AssassinRunTest, TheRoadTurnsAndTheBloodFades) {
  Tmev_KillAssassin& game = Begin(30, 0);
  Step(20);
  const uint8_t road = game.roadFrame;
  Frames(80);
  EXPECT_NE(game.roadFrame, road);
  Approach(game);
  Press(SlashX(0), SlashY(0));
  ASSERT_TRUE(game.bloodShown);
  Frames(180);
  EXPECT_TRUE(game.bloodShown);
  Frames(40);
  EXPECT_FALSE(game.bloodShown);
}

// A cut lands only while the assassin stands ready (the first 500 ms at frame 5), never on the
// weapon thrower (kind 2), and only inside his slash rectangle.
TEST_F(AssassinRunTest, ACutLandsOnlyInTheReadyWindow) {
  const struct {
    uint8_t kind;
    uint32_t after;  // ms after reaching frame 5
    bool inside;
    uint16_t kills;
  } cases[] = {
      {0, 0, true, 1},   {0, 480, true, 1},  {1, 240, true, 1}, {0, 520, true, 0},
      {1, 600, true, 0}, {0, 100, false, 0}, {2, 100, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " after " << c.after);
    Tmev_KillAssassin& game = Begin(30, c.kind);
    Approach(game);
    if (c.after) Frames(c.after);
    const uint8_t probe = c.kind == 2 ? 0 : c.kind;
    Press(c.inside ? SlashX(probe) : 20, c.inside ? SlashY(probe) : 20);
    EXPECT_EQ(game.kills, c.kills);
    EXPECT_EQ(game.done, c.kills == 1);
    scene->AbortMiniGame();
  }
}

// The first assassin takes the start press and one more; a second press changes nothing.
TEST_F(AssassinRunTest, OnePressCountsPerAssassin) {
  Tmev_KillAssassin& game = Begin(30, 0);
  Approach(game);
  Press(20, 20);  // a missed cut uses up the assassin's press
  Press(SlashX(0), SlashY(0));
  EXPECT_EQ(game.kills, 0);
  Press(Tmev_KillAssassin::kRunnerRect.left + 1, 300);
  EXPECT_FALSE(game.jumping) << "no jump after the missed cut";
}

// A cut shows the runner slashing for 500 ms from the press, then running again.
TEST_F(AssassinRunTest, TheSlashShowsForHalfASecond) {
  Tmev_KillAssassin& game = Begin(30, 0);
  Step(20);
  Press(20, 20);
  const uint32_t pressed = game.slashTime;
  ASSERT_TRUE(game.slashing);
  EXPECT_FALSE(game.jumping) << "the press was not on the runner";
  Step(pressed + 500 - wb_NowTime);
  EXPECT_TRUE(game.slashing);
  Step(1);
  EXPECT_FALSE(game.slashing);
}

TEST_F(AssassinRunTest, TheTenthKillWinsAtOnce) {
  Tmev_KillAssassin& game = Begin(30, 1);
  game.kills = 9;
  Approach(game);
  Press(SlashX(1), SlashY(1));
  Step(20);
  EXPECT_TRUE(game.over);
  EXPECT_FALSE(game.lost);
  EXPECT_EQ(MiniGameResult(), 1);
}

// On the ground the strike goes on until 1500 ms after frame 5; the loss comes when the hit
// stopwatch, last started then, shows 300.
TEST_F(AssassinRunTest, AStrikeOnTheGroundLoses) {
  Tmev_KillAssassin& game = Begin(30, 0);
  Approach(game);
  Frames(520);
  EXPECT_TRUE(game.hit);
  EXPECT_FALSE(game.over);
  Frames(1000);
  EXPECT_FALSE(game.over) << "still striking";
  Frames(400);
  EXPECT_TRUE(game.over);
  EXPECT_TRUE(game.lost);
  EXPECT_EQ(MiniGameResult(), 0);
}

// A jump taken before the strike that lands after its last frame leaves the runner unhurt; once
// hit he can no longer jump.
TEST_F(AssassinRunTest, AJumpOverTheStrikeSavesTheRunner) {
  Tmev_KillAssassin& late = Begin(30, 2);
  Approach(late);
  Frames(600);
  Press(Tmev_KillAssassin::kRunnerRect.left + 1, 300);
  EXPECT_FALSE(late.jumping);
  scene->AbortMiniGame();
  Tmev_KillAssassin& game = Begin(30, 2);
  Approach(game);
  Frames(100);
  Press(Tmev_KillAssassin::kRunnerRect.left + 1, 300);
  ASSERT_TRUE(game.jumping);
  Frames(1500);
  EXPECT_FALSE(game.jumping);
  EXPECT_EQ(game.runnerY, Tmev_KillAssassin::kRunnerY);
  EXPECT_FALSE(game.hit);
  Frames(1000);
  EXPECT_FALSE(game.over);
}

// Game 30, and game 61 outside the activity, leave like a table; game 61 in the activity
// reports its result instead, 3000 ms after the decision.
TEST_F(AssassinRunTest, TheWayOutFollowsTheGameAndTheActivity) {
  const struct {
    int32_t game;
    uint8_t mode;
    std::vector<std::string> sent;
  } cases[] = {
      {30, 3, LeavePair()},
      {61, 2, LeavePair()},
      {61, 3, {"31 7C 07 00 02 00 02 00 01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    BarEvents().remainingKind = c.mode;
    BarEvents().longs = {7, 2, 2};
    Tmev_KillAssassin& game = Begin(c.game, 0);
    Approach(game);
    Frames(2000);
    ASSERT_TRUE(game.over);
    const uint32_t decided = game.overTime;
    while (wb_NowTime - decided <= 3000) Step(20);
    EXPECT_FALSE(Running());
    EXPECT_EQ(GameRequests(), c.sent);
  }
}

TEST_F(AssassinRunTest, TheTimeRunsOutAfterSixtySeconds) {
  Tmev_KillAssassin& game = Begin(30, 0);
  game.kills = 3;
  const uint32_t start = wb_NowTime;
  game.gameStart = start;
  game.done = true;  // keep the assassin away
  game.doneTime = 0;
  wb_NowTime = start + 60000;
  Step(0);
  EXPECT_FALSE(game.over);
  Step(1);
  EXPECT_TRUE(game.over);
  EXPECT_TRUE(game.lost);
}

}  // namespace
