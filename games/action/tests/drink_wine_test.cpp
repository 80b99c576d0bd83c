/*
 * Plays the drinking contest through the scene host on a clock set by hand, from the opening
 * banner to the result and the messages sent. Start rewinds the clock and makes a game; At moves
 * the clock and runs one tick and one frame, so delays are checked on both sides of their limit.
 * Levels are pixel rows, so a smaller top means more wine: 53 is the player's empty cup, 290 the
 * NPC's, and 228 an empty gauge.
 */
#include "games/action/drink_wine.h"

#include <gtest/gtest.h>

#include "base/now_time.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/services_fixture.h"

namespace {

class DrinkWineTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The host has to exist before RegisterDrinkWine is handed a reference to it.
    HostedGames.Create();
    RegisterDrinkWine(*HostedGames);
    wb_NowTime = kStart;
  }
  // Game n started at the clock's start.
  TRusk_DrinkWine& Start(int32_t n) {
    // Set again on every start, because tests that loop over cases start several games and give At
    // times relative to kStart.
    wb_NowTime = kStart;
    scene->StartMiniGame(n);
    Sent();
    return *dynamic_cast<TRusk_DrinkWine*>(scene->MiniGame());
  }
  // The host's tick and frame at ms after the start.
  void At(uint32_t ms) {
    wb_NowTime = kStart + ms;
    scene->RunMiniGame();
    scene->DrawMiniGame();
  }
  static constexpr uint32_t kStart = 100000;
};

TEST_F(DrinkWineTest, TheContestStartsOnTheFirstTickOverTwoSeconds) {
  TRusk_DrinkWine& game = Start(1);
  At(2000);
  EXPECT_EQ(game.phase, 0);
  EXPECT_STREQ(game.Banner(), "朋友！敢不敢跟我比试一下酒量呀？");
  At(2001);
  EXPECT_EQ(game.phase, 1);
  EXPECT_EQ(game.Banner(), nullptr);
  EXPECT_GE(game.npcTarget, 241);
  EXPECT_LE(game.npcTarget, 263);
}

// Pouring speeds up by 4 on every third step: steps 1 and 2 pour nothing, 3 to 5 four each.
TEST_F(DrinkWineTest, HoldingPoursFasterEveryThirdStep) {
  TRusk_DrinkWine& game = Start(1);
  At(2001);
  scene->MiniGameMouseDown(0, 0, 400, 300);
  std::vector<int32_t> tops;
  for (uint32_t step = 1; step <= 6; ++step) {
    // 151 ms per call lets one pour step through each time: 53 - 3 * 4 = 41 after step 5, then
    // step 6 pours 8 and leaves 33.
    At(2001 + 151 * step);
    tops.push_back(game.player.cup.top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{53, 53, 49, 45, 41, 33}));
}

TEST_F(DrinkWineTest, ACupDrunkAddsAQuarterOfItsFillToTheGauge) {
  struct Case {
    int32_t top;  // the wine level when released
    int32_t added;
  };
  // The gain is (53 - top) / 4 rounded down: top 0 gives 53 / 4 = 13, and -7, above the brim,
  // gives 60 / 4 = 15.
  const Case cases[] = {{0, 13}, {-7, 15}, {53, 0}, {29, 6}};
  for (const Case& c : cases) {
    TRusk_DrinkWine& game = Start(1);
    At(2001);
    game.player.cup.top = c.top;
    scene->MiniGameMouseDown(0, 0, 400, 300);
    // No tick runs between press and release, so the level set above is the one drunk.
    scene->MiniGameMouseUp(0, 0, 400, 300);
    for (uint32_t t = 2021; t < 3200; t += 20) At(t);
    EXPECT_FALSE(game.player.drinking) << c.top;
    EXPECT_EQ(228 - game.player.gauge.top, c.added) << c.top;
    EXPECT_EQ(game.player.cup.top, 53) << "the cup is empty again";
    scene->AbortMiniGame();
  }
}

// The NPC pours past its target, drinks the cup and gains a quarter of it, then pours again.
TEST_F(DrinkWineTest, TheNpcDrinksEachCupPouredPastItsTarget) {
  TRusk_DrinkWine& game = Start(1);
  uint32_t t = 2001;
  for (; !game.npc.drinking && t < 20000; t += 20) At(t);
  ASSERT_TRUE(game.npc.drinking);
  // Read before the second loop, since drinking puts the cup back to 290. A top of 259, for
  // instance, is a fill of 31 and a gain of 7.
  const int32_t fill = 290 - game.npc.cup.top;
  EXPECT_LT(game.npc.cup.top, game.npcTarget) << "poured past the target";
  for (; game.npc.drinking && t < 20000; t += 20) At(t);
  EXPECT_EQ(228 - game.npc.gauge.top, fill / 4);
  EXPECT_EQ(game.npc.cup.top, 290) << "the cup is empty again";
  EXPECT_GE(game.npcTarget, 241);
}

TEST_F(DrinkWineTest, PouringPastTheBrimSpillsAndKeepsTwentyFourPixels) {
  TRusk_DrinkWine& game = Start(1);
  At(2001);
  game.player.cup.top = -3;
  // Starts the spill timer now, so each 101 ms step below moves the spill one frame on, and the
  // third wraps to 0 and lowers the wine.
  game.spillTime = kStart + 2001;
  scene->MiniGameMouseDown(0, 0, 400, 300);
  At(2102);
  EXPECT_EQ(game.spillFrame, 1);
  At(2203);
  EXPECT_EQ(game.spillFrame, 2);
  At(2304);
  EXPECT_EQ(game.spillFrame, 0);
  EXPECT_EQ(game.player.cup.top, 53 - 24);
}

TEST_F(DrinkWineTest, BothGaugesFullOnOneTickIsTheNpcsWin) {
  TRusk_DrinkWine& game = Start(1);
  At(2001);
  game.player.gauge.top = 3;
  game.npc.gauge.top = 7;
  // A value the game does not give, so the 0 below proves that the loss was written.
  scene->miniGameResult = 5;
  At(2021);
  EXPECT_EQ(game.phase, 2);
  EXPECT_EQ(game.player.gauge.top, 7) << "a gauge stops at its full level";
  EXPECT_EQ(scene->miniGameResult, 0);
  EXPECT_STREQ(game.Banner(), "不自量力");
}

// Game 62 reports the activity while the control bar runs it; game 1 never does.
TEST_F(DrinkWineTest, TheActivityGameReportsItsResultThreeSecondsAfterTheDecision) {
  struct Case {
    int32_t game;
    uint8_t mode;
    bool playerWins;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {62, 3, false, {"31 7C 01 00 03 00 02 00 01"}},
      {62, 3, true, {"31 7C 01 00 03 00 02 00 00"}},
      {62, 2, false, {}},
      {1, 3, false, {}},
  };
  for (const Case& c : cases) {
    BarEvents().remainingKind = c.mode;
    // The report carries these as 2-byte values, low byte first (01 00, 03 00, 02 00), then a last
    // byte that is 0 if the player won and 1 if not.
    BarEvents().longs = {1, 3, 2};
    TRusk_DrinkWine& game = Start(c.game);
    At(2001);
    (c.playerWins ? game.player : game.npc).gauge.top = 7;
    At(2021);
    At(5021);
    EXPECT_NE(scene->MiniGame(), nullptr) << "not yet";
    EXPECT_TRUE(Sent().empty());
    // The decision fell at 2021: 5021 is exactly 3000 ms later and still runs, 5022 is the first
    // time past it.
    wb_NowTime = kStart + 5022;
    scene->RunMiniGame();
    EXPECT_EQ(scene->MiniGame(), nullptr);
    std::vector<std::string> sent;
    bool endMessage = false;
    for (const std::string& m : Sent()) {
      if (m.rfind("31 7C", 0) == 0) sent.push_back(m);
      endMessage = endMessage || m.rfind("8A ", 0) == 0;
    }
    EXPECT_EQ(sent, c.sent) << c.game << " mode " << int(c.mode);
    if (c.game == 62) EXPECT_FALSE(endMessage) << "the activity's game sends no [138]";
  }
}

}  // namespace
