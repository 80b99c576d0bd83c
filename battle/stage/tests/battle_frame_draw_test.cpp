// The battle frame steps the pill effects running over the players every 100 ms of the main
// loop's clock, whatever else it draws.
#include <gtest/gtest.h>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "ui/kit_clock.h"

namespace {

TEST(BattleFrameDrawTest, PillFramesStepEveryHundredMilliseconds) {
  TLUMEK& stage = BattleScreen.Create();
  TLUMEK_Fight& fight = BattleState.Create();
  fight.BattleKind = 1;
  fight.PlayerCount = 2;
  fight.Players[0].PillEffectA = 1;
  fight.Players[1].PillEffectB = 1;
  fight.Players[2].PillEffectA = 1;  // past the players in the battle
  struct Case {
    uint32_t clock;
    int16_t a, b;
  };
  for (const Case c : {Case{0, 0, 0}, Case{99, 0, 0}, Case{100, 1, 1}, Case{150, 1, 1},
                       Case{200, 2, 2}, Case{400, 3, 3}}) {
    MainLoopClock = c.clock;
    stage.DrawBattle();
    EXPECT_EQ(fight.Players[0].PillFrameA, c.a) << c.clock;
    EXPECT_EQ(fight.Players[1].PillFrameB, c.b) << c.clock;
    EXPECT_EQ(fight.Players[1].PillFrameC, c.b) << c.clock;
  }
  EXPECT_EQ(fight.Players[0].PillFrameB, 0) << "B only runs while its effect does";
  EXPECT_EQ(fight.Players[2].PillFrameA, 0);
  MainLoopClock = 0;
  FreeAllGlobals();
}

}  // namespace
