// Poison catching: jarring the wanted creature scores its number, the wanted one changes and is
// never creature 0 at first, another creature over the jar scores nothing and resets the tool,
// the stale press x, and the end 3000 ms after the time is up with the score as the result.
#include "games/action/poison_catch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "games/action/game_end.h"
#include "games/action/tests/action_game_fixture.h"
#include "platform/cursor_table.h"

namespace {

class PoisonCatchTest : public ActionGameTest {
 protected:
  TPoison& Start(int32_t n = 7) {
    auto* game = ActionGameTest::Start<TPoison>(n);
    Sent();
    return *game;
  }
  // Creature i alone in the wave, standing still at (100, 100) on its way to a far point.
  static void Alone(TPoison& game, int32_t i) {
    game.wave = std::string(1, char('0' + i));
    game.waveDone = 0;
    PoisonCreature& c = game.creatures[size_t(i)];
    c.hidden = c.delivered = c.held = c.pausing = false;
    c.x = c.legStartX = 100;
    c.y = c.drawnY = c.legStartY = 100;
    c.targetX = 600;
    c.targetY = 400;
    c.legStartTime = wb_NowTime;
  }
  // A press in the middle of creature i's grab box and a tick (play-area points).
  void Grab(TPoison& game, int32_t i) {
    static constexpr int32_t kBoxMiddle[5][2] = {
        {33, 23}, {44, 31}, {41, 33}, {45, 33}, {42, 33}};
    game.MouseDown(0, 0, 100 + kBoxMiddle[i][0] + 74, 100 + kBoxMiddle[i][1] + 4);
    scene->RunMiniGame();
  }
  void ReleaseAt(TPoison& game, int32_t x, int32_t y) {
    game.MouseUp(0, 0, x + 74, y + 4);
    scene->RunMiniGame();
  }
  int Ends() {
    int ends = 0;
    for (const std::string& m : Sent()) ends += m.rfind("8A 13", 0) == 0;
    return ends;
  }
};

TEST_F(PoisonCatchTest, TheWantedCreatureJarredScoresItsNumber) {
  for (const int32_t i : {0, 4}) {
    TPoison& game = Start();
    Alone(game, i);
    game.wanted = uint8_t(i);
    Grab(game, i);
    ASSERT_EQ(game.heldIndex, i);
    EXPECT_EQ(game.tool, TPoison::kToolHolding);
    ReleaseAt(game, 280, 400);
    EXPECT_EQ(game.score, i + 1);
    EXPECT_TRUE(game.creatures[size_t(i)].delivered);
    EXPECT_TRUE(game.creatures[size_t(i)].hidden);
    EXPECT_EQ(game.waveDone, 1);
    EXPECT_NE(game.wanted, i) << "another one is wanted";
    EXPECT_EQ(game.heldIndex, TPoison::kNone);
    scene->AbortMiniGame();
  }
}

TEST_F(PoisonCatchTest, TheFirstWantedIsNeverZeroNorTheNextTheSame) {
  for (int32_t start = 0; start < 20; ++start) {
    TPoison& game = Start();
    EXPECT_NE(game.wanted, 0);
    for (int32_t pick = 0; pick < 10; ++pick) {
      const uint8_t before = game.wanted;
      game.PickWanted();
      EXPECT_NE(game.wanted, before);
      EXPECT_LE(game.wanted, 4);
    }
    scene->AbortMiniGame();
  }
}

TEST_F(PoisonCatchTest, AnotherCreatureOverTheJarScoresNothingAndIsLetGo) {
  TPoison& game = Start();
  Alone(game, 1);
  game.wanted = 4;
  Grab(game, 1);
  ASSERT_EQ(game.heldIndex, 1);
  ReleaseAt(game, 280, 400);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.tool, TPoison::kToolOpen);
  EXPECT_EQ(game.heldIndex, TPoison::kNone);
  const PoisonCreature& c = game.creatures[1];
  EXPECT_FALSE(c.hidden || c.held || c.delivered);
  EXPECT_EQ(c.x, 280 - 54 / 2) << "let go centred on the release by its grab box";
  EXPECT_EQ(c.y, 400 - 31 / 2);
  EXPECT_EQ(game.wanted, 4);
}

TEST_F(PoisonCatchTest, AMissedPressClosesTheToolAndKeepsItsXOneTick) {
  TPoison& game = Start();
  Alone(game, 3);
  game.MouseDown(0, 0, 600 + 74, 20 + 4);
  scene->RunMiniGame();
  EXPECT_EQ(game.tool, TPoison::kToolClosing);
  EXPECT_FALSE(game.pressPending);
  EXPECT_EQ(game.pressX, 600) << "the press x outlives its tick";
  EXPECT_EQ(game.pressY, 0);
  scene->RunMiniGame();
  EXPECT_EQ(game.pressX, 0);
}

TEST_F(PoisonCatchTest, AtZeroTheScoreIsTheResultAndTheGameEndsOnce) {
  TPoison& game = Start();
  game.score = 7;
  game.timeLeft = 1;
  wb_NowTime += 1001;
  scene->DrawMiniGame();
  EXPECT_EQ(game.timeLeft, 0);
  EXPECT_EQ(MiniGameResult(), 7);
  wb_NowTime += 3000;
  scene->RunMiniGame();
  EXPECT_TRUE(Running());
  wb_NowTime += 1;
  scene->RunMiniGame();
  EXPECT_FALSE(Running());
  scene->RunMiniGame();
  EXPECT_EQ(Ends(), 1);
}

TEST_F(PoisonCatchTest, GameSevenAt130Reports127) {
  TPoison& game = Start(7);
  game.score = 130;
  game.timeLeft = 1;
  wb_NowTime += 1001;
  scene->DrawMiniGame();
  wb_NowTime += 3001;
  scene->RunMiniGame();
  ASSERT_FALSE(Running());
  bool reported = false;
  for (const std::string& m : Sent())
    reported = reported || (m.rfind("6E ", 0) == 0 && m.substr(15, 5) == "05 7F");
  EXPECT_TRUE(reported) << "[110] kind 5 value 127";
}

// Played to its end on the shared clock, with creatures coming and going in waves; the pointer
// stays hidden while the tool stands for it.
TEST_F(PoisonCatchTest, AWholeGameEndsItselfOnce) {
  Start(49);
  EXPECT_TRUE(platform::PointerHidden());
  for (int32_t t = 0; t < 70000 && Running(); t += 20) {
    wb_NowTime += 20;
    scene->RunMiniGame();
    scene->DrawMiniGame();
  }
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult(), 0);
  EXPECT_FALSE(platform::PointerHidden()) << "the pointer is back after the end";
}

// Game 49 keeps its object through a stop; the pointer comes back all the same.
TEST_F(PoisonCatchTest, AStoppedGameGivesThePointerBack) {
  for (const int32_t n : {7, 49}) {
    Start(n);
    ASSERT_TRUE(platform::PointerHidden());
    scene->AbortMiniGame();
    EXPECT_FALSE(platform::PointerHidden()) << n;
  }
}

// A creature's next hole is drawn from its hole's row only, never the hole itself.
TEST_F(PoisonCatchTest, ATargetIsAHoleTheCreaturesHoleLeadsTo) {
  const std::vector<std::vector<int>> rows = {{2, 3}, {1, 3}, {1, 2, 4, 5}, {3, 5}, {3, 4}};
  for (int round = 0; round < 10; ++round) {
    TPoison& game = Start();
    for (const PoisonCreature& c : game.creatures) {
      const std::vector<int>& row = rows[size_t(c.hole - 1)];
      EXPECT_NE(std::find(row.begin(), row.end(), int(c.targetHole)), row.end())
          << int(c.hole) << " -> " << int(c.targetHole);
    }
    scene->AbortMiniGame();
  }
}

// A release with nothing held lets nothing go: the creatures keep their place and their way.
TEST_F(PoisonCatchTest, AReleaseWithNothingHeldMovesNoCreature) {
  TPoison& game = Start();
  Alone(game, 3);
  ReleaseAt(game, 500, 300);
  const PoisonCreature& c = game.creatures[3];
  EXPECT_EQ(c.x, 100);
  EXPECT_EQ(c.y, 100);
  EXPECT_EQ(c.targetX, 600);
  EXPECT_EQ(c.targetY, 400);
}

// Creature 0 rests 251 ms after a hop, then hops on.
TEST_F(PoisonCatchTest, CreatureZeroRestsAfterAHopThenMovesOn) {
  TPoison& game = Start();
  Alone(game, 0);
  PoisonCreature& c = game.creatures[0];
  c.pausing = true;
  c.pauseStart = wb_NowTime;
  wb_NowTime += 250;
  scene->RunMiniGame();
  EXPECT_TRUE(c.pausing);
  EXPECT_EQ(c.x, 100) << "it stays while resting";
  wb_NowTime += 1;
  scene->RunMiniGame();
  EXPECT_FALSE(c.pausing);
  EXPECT_GT(c.x, 100) << "then it moves on";
}

// A leg with no vertical part ends at once: the creature goes into its target hole.
TEST_F(PoisonCatchTest, ALevelLegArrivesAtOnce) {
  TPoison& game = Start();
  Alone(game, 3);
  PoisonCreature& c = game.creatures[3];
  c.targetY = c.y + 30;
  wb_NowTime += 20;
  scene->RunMiniGame();
  EXPECT_TRUE(c.hidden);
  EXPECT_EQ(game.waveDone, 1);
}

}  // namespace
