// One call of the step is one logic step: a halted battle does nothing at all; otherwise the
// displays advance and the change flags end with the step.
#include <gtest/gtest.h>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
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
  EXPECT_EQ(fight->ForceResult, 0) << "the result check ran and ended the forced result";
  for (int32_t i = 0; i < 34; ++i) fight->Step();
  EXPECT_EQ(fight->Players[0].JumpText, "") << "35 steps end the jump text";
}

// The logic step runs every display timer and the NPCs once and looks for a forced result; after
// it come the gauges, the animation clock
// (by elapsed time, never forced), the dialogue and the fighters' snap to their cells.
TEST_F(BattleStepTest, AStepRunsTheTimersTheGaugesTheClockTheDialogueAndTheSnap) {
  Commute.Create().connected = true;
  Human& own = fight->Players[0];
  own.GaugeStepMs = 30;
  own.GaugeTimer.Reset();
  own.RiseStep = {1, 1, 1, 1};
  own.ActivityMark = 1;
  own.ActivityAmount = 5;
  own.CounterStep = own.SkillLabelStep = own.DamageColumnStep = 1;
  for (Human::NoteText& note : own.NoteTexts) note.Step = 1;
  fight->MoveTimer.Reset();
  fight->BattleKind = 3;
  fight->TalkLines[0] = {65535, 0, {}};
  fight->SnapCounter = 1;
  fight->EscapeCountdown = 8;  // the flight's last count
  fight->NpcCount = 1;
  Human& walker = fight->Npcs[0];
  walker.InUse = 1;
  walker.PosX = walker.DestX = 300;  // at its goal: it lands
  walker.PosY = walker.DestY = 200;
  clock.Advance(400);
  fight->Step();
  EXPECT_EQ(walker.Arrived, 1) << "the NPCs' walks run";
  EXPECT_EQ(fight->Fighters[1].Arrived, 1) << "the merged list is rebuilt after the NPCs";
  EXPECT_EQ(fight->ResultCode(), 1006) << "the step finds the forced result (6) and reports it";
  EXPECT_EQ(own.Gauge, 10) << "400 ms at 30 + 10 a point";
  EXPECT_EQ(own.AnimTick, 5) << "five whole 75 ms frames";
  EXPECT_EQ(own.RiseStep, (std::array<uint8_t, 4>{2, 2, 2, 2}));
  EXPECT_EQ(own.ActivityStep, 1);
  EXPECT_EQ(own.CounterStep + own.SkillLabelStep + own.DamageColumnStep, 6);
  for (const Human::NoteText& note : own.NoteTexts) EXPECT_EQ(note.Step, 2);
  EXPECT_EQ(BattleScreen->GaugesHeld, 1) << "the first line holds the gauges";
  EXPECT_EQ(fight->SnapCounter, 2);
  own.HurtEffect = 1;
  clock.Advance(20);
  fight->Step();
  EXPECT_EQ(own.HurtEffect, 1) << "20 ms make no animation tick";
  EXPECT_EQ(own.Gauge, 10) << "a talk line holds the gauges";
}

// The change flags decide what the logic step redoes: a move re-marks the pending move's range,
// any move, death or frame change re-marks the fighters standing in the effect area.
TEST_F(BattleStepTest, TheChangeFlagsChooseWhatIsMarkedAgain) {
  struct Case {
    const char* flag;
    uint8_t TLUMEK_Fight::*field;
    bool range, marks;
  } cases[] = {
      {"players moved", &TLUMEK_Fight::PlayersMoved, true, true},
      {"NPCs moved", &TLUMEK_Fight::NpcsMoved, true, true},
      {"roster changed", &TLUMEK_Fight::RosterChanged, false, true},
      {"frame changed", &TLUMEK_Fight::FrameChanged, false, true},
      {"look changed", &TLUMEK_Fight::LookChanged, false, false},
      {"none", nullptr, false, false},
  };
  Human& own = fight->Players[0];
  own.Camp = 1;
  own.CellY = own.CellX = 10;
  own.MoveRange = 2;
  fight->PendingCommand = 1;  // a move waits for its cell
  fight->PlayerCount = 2;
  Human& enemy = fight->Players[1];
  enemy.InUse = enemy.Arrived = 1;
  enemy.Camp = 2;
  enemy.CellY = enemy.CellX = 5;
  fight->CellRecordAt(5, 5).EffectMark = 1;
  for (const Case& c : cases) {
    CellRecord& beside = fight->CellRecordAt(10, 11);
    beside.MoveMark = 0;
    enemy.MarkB = 0;
    if (c.field) fight->*c.field = 1;
    fight->Step();
    EXPECT_EQ(beside.MoveMark != 0, c.range) << c.flag;
    EXPECT_EQ(enemy.MarkB, c.marks ? 1 : 0) << c.flag;
  }
}

}  // namespace
