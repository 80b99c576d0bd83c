// Fruit catching: the figure's walk and bounds, the catch band at figure steps, the bad item's
// cost, the splat, and the end as the sixtieth fruit is released.
#include "games/action/fruit_catch.h"

#include "games/action/tests/action_game_fixture.h"

namespace {

class FruitCatchTest : public ActionGameTest {
 protected:
  CFruit* Fruit(int32_t n = 12) {
    CFruit* game = Start<CFruit>(n);
    // The marks outlive games: start each test from a known mark.
    *FruitSteps = FruitStepTimes{1000, 1000, 1000, 1000};
    return game;
  }
  // Puts an item straight into a slot as falling, state 1; a caught or landed item leaves its slot
  // at -1.
  static void Drop(CFruit& game, size_t slot, int32_t kind, int32_t x, int32_t y) {
    game.slots[slot] = FruitSlot{1, kind, x, y};
  }
};

TEST_F(FruitCatchTest, TheFigureStopsWithinTenPixelsAndStaysIn140To660) {
  const struct {
    // From 400 the figure ends 5 pixels past 500 or 300, or 5 short of the bounds. A target 5
    // pixels away leaves it still, while 150 to 140, 10 pixels, is still walked.
    int32_t startX, clickX, endX;
  } cases[] = {{400, 500, 505}, {400, 300, 295}, {400, 405, 400},
               {400, 0, 145},   {400, 800, 655}, {150, 100, 140}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clickX);
    FruitRole role;
    role.x = c.startX;
    CFruit* game = Fruit();
    game->role = role;
    game->MouseDown(0, 0, c.clickX, 300);
    EXPECT_GE(game->role.targetX, 140);
    EXPECT_LE(game->role.targetX, 660);
    // More steps than the longest walk needs, so the extra ones also show that the figure stays at
    // rest.
    for (int step = 0; step < 60; ++step) {
      game->role.Step();
      EXPECT_GE(game->role.x, 140);
      EXPECT_LE(game->role.x, 660);
    }
    EXPECT_EQ(game->role.x, c.endX);
    EXPECT_EQ(game->role.mode, FruitRole::kStanding);
    scene->AbortMiniGame();
  }
}

TEST_F(FruitCatchTest, FruitIsCaughtAt390To420OnAFigureStepOnly) {
  const struct {
    int32_t y;
    bool caught;
  } cases[] = {{380, false}, {390, true}, {400, true}, {420, true}, {425, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    CFruit* game = Fruit();
    Drop(*game, 0, 2, 400, c.y);
    game->Run(1050);  // no step is due: nothing is caught
    EXPECT_EQ(game->score, 0);
    // Moving the fall mark to 1100 leaves only 21 ms to the next run, too little for a fall, while
    // the figure's mark is still 1000 and its step comes due.
    FruitSteps->fall = 1100;  // the fruit stays where it is
    game->Run(1121);          // the figure step
    EXPECT_EQ(game->score, c.caught ? 1 : 0);
    EXPECT_EQ(game->slots[0].state, c.caught ? -1 : 1);
    EXPECT_EQ(game->role.flashKind, c.caught ? 2 : -1);
    scene->AbortMiniGame();
  }
}

TEST_F(FruitCatchTest, ABadItemCostsFiveButNeverBelowZero) {
  const struct {
    // A score of 3 would fall to -2 and is held at 0, while 9 loses the full 5.
    int32_t score, after;
  } cases[] = {{3, 0}, {5, 0}, {9, 4}};
  for (const auto& c : cases) {
    CFruit* game = Fruit();
    game->score = c.score;
    Drop(*game, 4, CFruit::kBadItem, 405, 400);
    game->Catch();
    EXPECT_EQ(game->score, c.after);
    EXPECT_EQ(game->role.flashKind, 1);
    EXPECT_EQ(game->role.flashCounter, 0);
    scene->AbortMiniGame();
  }
}

TEST_F(FruitCatchTest, OnlyFruitLandingLeavesTheSplat) {
  CFruit* game = Fruit();
  Drop(*game, 0, 1, 200, 455);
  // The bad item sits in the later slot on purpose: if it left a splat too, it would overwrite
  // splatX with 300.
  Drop(*game, 1, CFruit::kBadItem, 300, 455);
  game->Fall();
  EXPECT_EQ(game->slots[0].state, -1);
  EXPECT_EQ(game->slots[1].state, -1);
  EXPECT_EQ(game->splatX, 200);
  EXPECT_EQ(game->splatY, 460);
}

TEST_F(FruitCatchTest, TheFlashEndsOnItsThirdStep) {
  CFruit* game = Fruit();
  game->role.flashKind = 2;
  game->role.flashCounter = 0;
  // Each due run comes 101 ms after the one before and moves the counter from 0 to 1, then 2; the
  // third ends the flash and sets both fields to -1.
  game->Run(1101);
  game->Run(1202);
  EXPECT_EQ(game->role.flashKind, 2);
  EXPECT_EQ(game->role.flashCounter, 2);
  game->Run(1250);  // not yet due
  EXPECT_EQ(game->role.flashCounter, 2);
  game->Run(1303);
  EXPECT_EQ(game->role.flashKind, -1);
  EXPECT_EQ(game->role.flashCounter, -1);
}

TEST_F(FruitCatchTest, TheSixtiethFruitReleasedEndsTheGameWithTheScore) {
  CFruit* game = Fruit(54);
  game->released = 59;
  game->score = 20;
  EXPECT_EQ(game->Facts().fruitScore, 20);
  uint32_t now = 1000;
  // The upper bound keeps a game that fails to end from looping for ever.
  while (Running() && now < 200000) {
    now += 1401;
    // Emptying the slots also removes earlier fruit before it can be caught, so the score stays
    // 20.
    for (FruitSlot& s : game->slots) s.state = -1;  // room for the release
    if (Running()) game->Run(now);
  }
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 20);
}

}  // namespace
