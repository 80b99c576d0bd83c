// The needle carving through the host (games 9 and 19): the groove and mark tests, the grab and
// the drag, the faults that take lives and restart the needle, the decisions and the panel.
#include "games/action/needle_carving.h"

#include <array>
#include <memory>
#include <string>

#include "games/action/ball_puzzle.h"
#include "games/action/tests/action_game_fixture.h"
#include "gfx/mouse_over.h"
#include "gfx/sound_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"

namespace {

// Drives the needle carving with an explicit clock and checks how the needle's position turns into
// states, lost lives and an ending. Run judges the position and the time and sets the state; Draw
// then acts on a decision by marking the game as ending, and a later Run closes it. The needle is
// the global CarveNeedle, which a new game puts at its start, so tests can move it directly or
// through mouse input. Tests that look at closing go through the scene, while the others build the
// game object alone.
class NeedleCarvingTest : public ActionGameTest {
 protected:
  // One tick and one frame, as the host runs them.
  void Frame(Tvwo_CarveBee& game, uint32_t ms = 20) {
    // The clock moves first, because Run reads the remaining time from it, and Draw comes last,
    // because it works on the state Run has just set.
    wb_NowTime += ms;
    game.Run();
    game.Draw();
  }
  // Puts the needle anywhere without a drag, including places that the pointer could reach only by
  // leaving the groove.
  static void Place(int32_t x, int32_t y) { CarveNeedle->MoveTo(x, y); }
};

TEST_F(NeedleCarvingTest, GamesNineAndNineteenDifferByTheCreatureMode) {
  const struct {
    int32_t game;
    uint8_t mode;
  } cases[] = {{9, 0}, {19, 1}};
  for (const auto& c : cases) {
    auto* game = Start<Tvwo_CarveBee>(c.game);
    ASSERT_NE(game, nullptr) << c.game;
    EXPECT_EQ(game->creatureMode, c.mode);
    ASSERT_TRUE(CarveNeedle);
    EXPECT_EQ(CarveNeedle->x, 0);
    EXPECT_EQ(CarveNeedle->y, 250);
    // The state is worked out by Run, so one tick is needed before it says anything about the
    // start point.
    game->Run();
    EXPECT_EQ(game->state, Tvwo_CarveBee::kInGroove) << "the start lies in the first groove part";
    scene->AbortMiniGame();
  }
}

TEST_F(NeedleCarvingTest, APointOnARightOrBottomEdgeIsOutsideTheGroove) {
  // The cases come in pairs one pixel apart: left and top edges belong to a groove part, right and
  // bottom edges do not. The groove also reaches left of the start, to x -30 at least.
  const struct {
    int32_t x, y;
    bool inside;
  } cases[] = {{0, 254, true}, {0, 255, false}, {23, 246, true}, {24, 246, false},
               {-30, 244, true}, {652, 209, true}, {653, 209, false}, {400, 50, false}};
  for (const auto& c : cases) EXPECT_EQ(Tvwo_CarveBee::InGroove(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(NeedleCarvingTest, TheNeedleIsGrabbedByItsBoxAndFollowsThePointerInTheGroove) {
  Tvwo_CarveBee game;
  game.MouseDown(0, 0, 40, 270);
  EXPECT_FALSE(game.dragging) << "a press beside the grab box";
  game.MouseDown(0, 0, 52, 288);  // the box is (51, 287)-(59, 295)
  ASSERT_TRUE(game.dragging);
  // The grab stores needle minus pointer: 0 - 52 = -52 and 250 - 288 = -38. Adding it to each
  // later pointer position keeps the needle from jumping when it is grabbed.
  EXPECT_EQ(game.grabX, -52);
  EXPECT_EQ(game.grabY, -38);
  wb_NowTime += 20;
  game.Tick(62, 290);  // the needle to (10, 252), still in the groove
  EXPECT_EQ(CarveNeedle->x, 10);
  EXPECT_EQ(CarveNeedle->y, 252);
  game.Tick(132, 290);  // (80, 252): off the groove; the needle moves there and freezes
  EXPECT_EQ(game.state, Tvwo_CarveBee::kOutside);
  // The pointer is back where it would put the needle at x 10, inside the groove. The needle must
  // stay at 80, or a player could undo a fault by moving back.
  game.Tick(62, 290);
  EXPECT_EQ(CarveNeedle->x, 80) << "a needle off the groove no longer follows";
  game.MouseUp(0, 0, 62, 290);
  EXPECT_FALSE(game.dragging);
}

// The host's input for the running carving: a left press grabs, a right press does nothing, the
// tick moves the needle to the mouse plus the grab offset and shows cursor 5 over the grab box.
TEST_F(NeedleCarvingTest, TheHostsPressTickAndReleaseDragTheNeedle) {
  // The cursor is global and may already exist from another test; the tick below writes its kind.
  if (!Cursor) Cursor.Create();
  auto* game = Start<Tvwo_CarveBee>(9);
  ASSERT_NE(game, nullptr);
  scene->MiniGameMouseDown(1, 0, 52, 288);
  EXPECT_FALSE(game->dragging) << "a right press";
  scene->MiniGameMouseDown(0, 0, 52, 288);
  ASSERT_TRUE(game->dragging);
  // The host's tick takes the pointer from these globals, not from the coordinates of the last
  // press.
  MouseX = 62;
  MouseY = 290;
  wb_NowTime += 20;
  scene->RunMiniGame();
  EXPECT_EQ(CarveNeedle->x, 10);
  EXPECT_EQ(CarveNeedle->y, 252);
  // The grab box moves with the needle. With the needle at (10, 252) it starts at (61, 289), so
  // the mouse at (62, 290) is still over it.
  EXPECT_EQ(Cursor->Kind, 5) << "the mouse is over the needle's grab box";
  scene->MiniGameMouseUp(0, 0, 62, 290);
  EXPECT_FALSE(game->dragging);
  // If the release had not ended the drag, this position would move the needle to 72 - 52 = 20.
  MouseX = 72;
  scene->RunMiniGame();
  EXPECT_EQ(CarveNeedle->x, 10) << "a released needle stays";
  scene->AbortMiniGame();
}

// Game 19 keeps a running carving (switching it to the creatures) and game 20 a running ball
// game (switching the computer on); any other pair makes a new object.
TEST_F(NeedleCarvingTest, GamesNineteenAndTwentyKeepTheirRunningObject) {
  const struct {
    int32_t first, second;
    bool kept;
  } cases[] = {{9, 19, true}, {19, 19, true}, {20, 20, true}, {19, 9, false}, {20, 19, false},
               {9, 20, false}};
  for (const auto& c : cases) {
    scene->StartMiniGame(c.first);
    HostedGame* first = scene->MiniGame();
    ASSERT_NE(first, nullptr) << c.first;
    // Switched off here so that the check below can tell whether the second start really switched
    // it on.
    if (auto* ball = dynamic_cast<Tvwo_MagicBall*>(first)) ball->computerOn = false;
    scene->StartMiniGame(c.second);
    EXPECT_EQ(scene->MiniGame() == first, c.kept) << c.first << " then " << c.second;
    if (auto* carving = dynamic_cast<Tvwo_CarveBee*>(scene->MiniGame())) {
      // A kept object must take the new mode too: 9 then 19 has to end in mode 1 although the
      // carving was made in mode 0.
      EXPECT_EQ(carving->creatureMode, c.second == 19 ? 1 : 0) << c.first << " then " << c.second;
    }
    if (auto* ball = dynamic_cast<Tvwo_MagicBall*>(scene->MiniGame())) {
      EXPECT_TRUE(ball->computerOn) << c.first << " then " << c.second;
    }
    scene->AbortMiniGame();
  }
}

TEST_F(NeedleCarvingTest, FaultsTakeLivesOnTheir52ndThen51stFramesAndTheFifthFails) {
  Tvwo_CarveBee game;
  std::vector<int> framesPerLife;
  int frames = 0;
  // The frame limit stops the loop if lives are never taken.
  while (game.lives > 1 && frames < 1000) {
    // The point (300, 0) is off the groove. It is set before each frame because losing a life puts
    // the needle back at the start.
    Place(300, 0);
    const uint8_t before = game.lives;
    Frame(game);
    ++frames;
    if (game.lives != before) {
      framesPerLife.push_back(frames);
      frames = 0;
      EXPECT_EQ(CarveNeedle->x, 0) << "restarted at the start";
    }
  }
  // Four lives go this way, from five down to one. The first takes one faulty frame more than the
  // others.
  EXPECT_EQ(framesPerLife, (std::vector<int>{52, 51, 51, 51}));
  Place(300, 0);
  // On the last life there is no wait: the first faulty frame already fails the game.
  Frame(game);
  EXPECT_EQ(game.state, Tvwo_CarveBee::kNoLives);
  EXPECT_EQ(game.lives, 0);
  EXPECT_TRUE(game.ending);
  EXPECT_FALSE(game.Facts().needleMarkX);
}

TEST_F(NeedleCarvingTest, TheRestartIsTheHighestReachedMarks) {
  // The highest mark number decides, not the order in which marks were reached: 3 then 1 restarts
  // at mark 3, at (254, 118). With none reached it is the start point.
  const struct {
    std::vector<int> reached;
    int32_t x, y;
  } cases[] = {{{}, 0, 250}, {{3, 1}, 254, 118}, {{0}, 116, 196}, {{5, 2}, 647, 205}};
  for (const auto& c : cases) {
    Tvwo_CarveBee game;
    for (const int m : c.reached) game.reached[size_t(m)] = true;
    // Sets the fault counter to just before its limit, so the single frame below takes the life
    // and restarts the needle.
    game.faultFrames = 51;
    Place(300, 0);
    Frame(game);
    EXPECT_EQ(CarveNeedle->x, c.x);
    EXPECT_EQ(CarveNeedle->y, c.y);
    wb_NowTime += 20;
    game.Run();
    EXPECT_TRUE(game.state == Tvwo_CarveBee::kOnMark || game.state == Tvwo_CarveBee::kInGroove)
        << "the restart point lies in the groove";
    // A restart at a mark stands on that mark, while the start point is plain groove, so the state
    // tells the two apart.
    EXPECT_EQ(game.state == Tvwo_CarveBee::kOnMark, !c.reached.empty());
  }
}

TEST_F(NeedleCarvingTest, TheSixthMarkOnTheTimeOutTickSucceeds) {
  auto* game = Start<Tvwo_CarveBee>(9);
  ASSERT_NE(game, nullptr);
  // Marks 0 to 4 count as reached, leaving just the sixth, which the needle is then placed on.
  for (int m = 0; m < 5; ++m) game->reached[size_t(m)] = true;
  Place(645, 203);
  wb_NowTime = game->deadline + 1;
  game->Run();
  EXPECT_EQ(game->remaining, 0u);
  // Time is up on the same tick, so both outcomes apply. The finished carving has to win over the
  // time-out.
  EXPECT_EQ(game->state, Tvwo_CarveBee::kCarved);
  EXPECT_TRUE(game->Facts().needleMarkX);
  game->Draw();
  EXPECT_TRUE(game->ending);
  // The wait starts at the decision and its limit is strict: after 3000 ms the game still runs,
  // and 1 ms more closes it.
  wb_NowTime += 3000;
  game->Run();
  EXPECT_TRUE(Running()) << "3000 ms after the decision";
  wb_NowTime += 1;
  game->Run();
  EXPECT_FALSE(Running());
}

TEST_F(NeedleCarvingTest, TimeOverFailsAndEnds3000MsLater) {
  auto* game = Start<Tvwo_CarveBee>(19);
  ASSERT_NE(game, nullptr);
  wb_NowTime = game->deadline + 1;
  game->Run();
  EXPECT_EQ(game->state, Tvwo_CarveBee::kTimeOver);
  game->Draw();
  EXPECT_TRUE(game->ending);
  // With no seconds left the interval falls in the lowest step, the same as for 9 seconds.
  EXPECT_EQ(game->figureInterval, 10);
  EXPECT_EQ(game->figureY, 353) << "the figure flies two pixels a frame";
  EXPECT_FALSE(game->Facts().needleMarkX);
  wb_NowTime += 3001;
  game->Run();
  EXPECT_FALSE(Running());
}

TEST_F(NeedleCarvingTest, TheFigureSpeedsUpAsTheTimeRunsOut) {
  // The values sit on both sides of each limit: below 10 seconds the interval is 10, below 30 it
  // is 50, below 60 it is 100, and from 60 it is 150.
  const struct {
    uint32_t remaining;
    uint16_t interval;
  } cases[] = {{9, 10}, {10, 50}, {29, 50}, {30, 100}, {59, 100}, {60, 150}};
  for (const auto& c : cases) {
    Tvwo_CarveBee game;
    // Counting back from the deadline gives exactly the wanted number of whole seconds, whatever
    // the clock was before.
    wb_NowTime = game.deadline - c.remaining * 1000;
    game.Run();
    game.Draw();
    EXPECT_EQ(game.figureInterval, c.interval) << c.remaining;
  }
}

TEST_F(NeedleCarvingTest, CtrlAltShiftInsertAddsALifeUpToFifteen) {
  Tvwo_CarveBee game;
  const int32_t all = kCtrlKey | kAltKey | kShiftKey;
  // Key 45 is Insert and 46 is Delete. All three modifiers are required, and 15 lives stay 15.
  const struct {
    uint8_t lives;
    int32_t key, shift;
    uint8_t after;
  } cases[] = {{5, 45, all, 6}, {14, 45, all, 15}, {15, 45, all, 15},
               {5, 45, kCtrlKey | kAltKey, 5}, {5, 46, all, 5}};
  for (const auto& c : cases) {
    game.lives = c.lives;
    int32_t key = c.key;
    game.KeyDown(key, c.shift);
    EXPECT_EQ(game.lives, c.after) << int(c.lives) << " " << c.key << " " << c.shift;
  }
}

TEST_F(NeedleCarvingTest, OneSecondInThePanelShowsFourMinutesFiftyNineSeconds) {
  Tvwo_CarveBee game;
  wb_NowTime += 1000;
  game.Run();
  // The game lasts 300 seconds. After one, 299 splits into 4 minutes and 59 seconds, and a single
  // digit is padded with a space to keep the panel's two places.
  EXPECT_EQ(game.remaining, 299u);
  EXPECT_EQ(Tvwo_CarveBee::PanelNumber(game.remaining / 60), " 4");
  EXPECT_EQ(Tvwo_CarveBee::PanelNumber(game.remaining % 60), "59");
}

TEST_F(NeedleCarvingTest, ACreaturesTouchStingsAndFreezesTheNeedleUntilTheRestart) {
  Tvwo_CarveBee game;
  // The rectangle surrounds the needle's start point (0, 250), so the next Run finds a touch
  // without any creature moving.
  game.beeHits[1] = Rect{-5, 245, 5, 255};
  game.Run();
  EXPECT_EQ(game.state, Tvwo_CarveBee::kStung);
  EXPECT_EQ(game.stungMessage, "刺到蜜蜂");
  // The creature is gone and the needle still lies in the groove, yet the state must not return to
  // kInGroove; the sting lasts until the restart.
  game.beeHits[1] = Rect{};
  game.Run();
  EXPECT_EQ(game.state, Tvwo_CarveBee::kOutside) << "stung in the groove shows as a fault";
}

TEST_F(NeedleCarvingTest, TheCreaturesFollowTheirPaths) {
  Tvwo_CarveBee game;
  // With the three shifts at zero the positions are those of the bare paths and can be calculated.
  game.shift1 = game.shift2 = game.shift3 = 0;
  game.Draw();
  EXPECT_EQ(game.creatureY, (std::array<int32_t, 3>{-19, -4, 71}));
  // (y - 200)^2 * 102 / 40804 for y = -19: 219^2 * 102 / 40804 = 119.
  EXPECT_EQ(game.creatureX[0], 260 - 119);
  // Integer division cuts toward zero: -600 / 477 is -1, so x is 439.
  EXPECT_EQ(game.creatureX[1], 438 - (-4 * 150) / 477);
  // The third path is a circle of radius 130 around (550, 200): 130^2 - 16641 = 259.
  EXPECT_EQ(game.creatureX[2], 550 + 16);  // (71 - 200)^2 = 16641, sqrt(259) = 16
  EXPECT_EQ(game.pathA, 1);
  EXPECT_EQ(game.pathC, 1);
  // From C = 260 the third creature runs the circle's left half upwards.
  game.pathC = 260;
  game.creatureY[2] = 201;
  game.Draw();
  EXPECT_EQ(game.creatureY[2], 200);
  // Level with the centre the half-width is the full radius, so x is 420.
  EXPECT_EQ(game.creatureX[2], 550 - 130);
}

TEST_F(NeedleCarvingTest, GameNineteensInsectsTakeTheCreaturesPlacesAndDirections) {
  Tvwo_CarveBee game;
  game.creatureMode = 1;
  game.Draw();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(game.insects[i]->x, game.creatureX[i]) << i;
    EXPECT_EQ(game.insects[i]->y, game.creatureY[i]) << i;
  }
  // Going down above y 185: the snake faces 5, the centipede 3; the spider at C = 0 faces 6.
  EXPECT_EQ(game.insects[0]->direction, 5);
  EXPECT_EQ(game.insects[1]->direction, 3);
  EXPECT_EQ(game.insects[2]->direction, 6);
}

}  // namespace

namespace {

// Checks which map music is left playing when either game is destroyed. The music name is recorded
// even with no player attached, so the tests can compare names without any sound. Both the form
// and the name are global, so the name is cleared before and after each test.
class CarveMusicTest : public ActionGameTest {
 protected:
  void SetUp() override {
    ActionGameTest::SetUp();
    std::array<std::string, 7> none;
    SoundForm.Create(none, nullptr).ToggleMusic();  // music on, without a player
    CurrentMusicName.clear();
  }
  void TearDown() override {
    CurrentMusicName.clear();
    ActionGameTest::TearDown();
  }
};

// The needle restores "BAK001" only for music kind 1, the ball game "SCENE1" only for kind 2.
TEST_F(CarveMusicTest, TheEndRestoresTheMapsMusicByTheMusicKind) {
  // The cases choose the map through the own man, so he must exist first.
  ASSERT_NE(GetOwnMan(), nullptr);
  const struct {
    uint16_t map;
    uint32_t clock;  // kind 1 or 4 by the clock's parity on an ordinary map
    const char *needle, *ball;
    int32_t needleKind, ballKind;
  } cases[] = {{9001, 101, "BAK001", "BAK001", 1, 1},
               {9001, 100, "SCENE1", "BAK001", 2, 1},
               {2855, 100, "SCENE1", "SCENE1", 2, 2},
               {9801, 100, "SCENE1", "BAK001", 2, 1}};
  for (const auto& c : cases) {
    GetOwnMan()->map = c.map;
    wb_NowTime = c.clock;
    // Creating the game and destroying it at once is enough, because its destructor restores the
    // music.
    std::make_unique<Tvwo_CarveBee>().reset();
    EXPECT_EQ(CurrentMusicName, c.needle) << c.map << " " << c.clock;
    EXPECT_EQ(scene->musicKind, c.needleKind);
    // The needle game has just left its own music kind behind. In the second case that is 2, yet
    // the ball game ends with "BAK001", so it must work the kind out again from the map and clock.
    std::make_unique<Tvwo_MagicBall>(0).reset();
    EXPECT_EQ(CurrentMusicName, c.ball) << c.map << " " << c.clock;
    EXPECT_EQ(scene->musicKind, c.ballKind);
  }
}

}  // namespace
