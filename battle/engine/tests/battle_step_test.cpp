// One call of the step is one logic step: a halted battle does nothing at all; otherwise the
// displays advance and the change flags end with the step.
#include <gtest/gtest.h>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/fake_clock.h"

namespace {

class BattleStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleScreen.Create().ObjectsPlaced = 1;
    fight = &BattleState.Create();
    OpenField(*fight);
    fight->FieldWidth = 2000;
    fight->PlayerCount = 1;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.Arrived = 1;
    own.JumpText = "未命中";
    own.JumpTextStep = 1;
    own.JumpTextY = 100;
    fight->MouseX = 0;  // at the left edge the view scrolls
    fight->ViewX = -400;
    fight->LogicTimer.Reset();
  }
  void TearDown() override { FreeAllGlobals(); }
  void RaiseFlags() {
    TLUMEK_Fight& f = *fight;
    f.ListStale = f.RosterChanged = f.ResultCheckRequest = f.LookChanged = 1;
    f.PlayersMoved = f.NpcsMoved = f.FrameChanged = 1;
    f.InputLockA = f.InputLockB = 1;
  }
  int32_t Flags() const {
    const TLUMEK_Fight& f = *fight;
    return f.ListStale + f.RosterChanged + f.ResultCheckRequest + f.LookChanged + f.PlayersMoved +
           f.NpcsMoved + f.FrameChanged + f.InputLockA + f.InputLockB;
  }

  FakeClock clock;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(BattleStepTest, AHaltedBattleAnswersAtOnceAndNothingMoves) {
  fight->StepHalted = 1;
  RaiseFlags();
  const std::string before = DescribeBattleState(*fight);
  const int32_t laps = fight->LogicTimer.Counter;
  EXPECT_EQ(fight->Step(), 1);
  EXPECT_EQ(DescribeBattleState(*fight), before);
  EXPECT_EQ(fight->Players[0].JumpTextStep, 1);
  EXPECT_EQ(fight->ViewX, -400) << "the view does not scroll";
  EXPECT_EQ(fight->LogicTimer.Counter, laps);
  EXPECT_EQ(Flags(), 9) << "the flags and the click locks wait for the next step that runs";
}

TEST_F(BattleStepTest, AStepAdvancesTheDisplaysAndEndsTheChangeFlags) {
  RaiseFlags();
  fight->ForceResult = 1;
  const int32_t laps = fight->LogicTimer.Counter;
  EXPECT_EQ(fight->Step(), 0);
  EXPECT_EQ(fight->Players[0].JumpTextStep, 2);
  EXPECT_EQ(fight->Players[0].JumpTextY, 96);
  EXPECT_EQ(fight->LogicTimer.Counter, laps + 1);
  EXPECT_NE(fight->ViewX, -400) << "the view scrolls each step";
  EXPECT_EQ(Flags(), 0) << "the step ends the change flags and lifts the click locks";
  EXPECT_EQ(fight->ForceResult, 1) << "only the result check ends a forced result";
  for (int32_t i = 0; i < 34; ++i) fight->Step();
  EXPECT_EQ(fight->Players[0].JumpText, "") << "35 steps end the jump text";
}

}  // namespace
