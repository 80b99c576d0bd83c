// The displays over the fighters run a fixed number of logic steps and clear what they showed.
#include <gtest/gtest.h>

#include "battle/engine/battle_state.h"
#include "tests/support/fake_clock.h"

namespace {

class DisplayTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    fight->PlayerCount = 1;
    fight->NpcCount = 1;
    own().InUse = 1;
    npc().InUse = 1;
  }
  void TearDown() override { FreeAllGlobals(); }
  Human& own() { return fight->Players[0]; }
  Human& npc() { return fight->Npcs[0]; }
  // One pass is one logic step for every display. All six run together, so a test also shows that
  // the other timers leave its display alone.
  void Steps(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      fight->TickDamageColumns();
      fight->TickRiseSlots();
      fight->TickActivityLabels();
      fight->TickSkillLabels();
      fight->TickJumpTexts();
      fight->TickNoteTexts();
    }
  }

  FakeClock clock;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(DisplayTimersTest, AJumpTextBouncesAndEndsAfterThirtyFiveSteps) {
  for (Human* h : {&own(), &npc()}) {
    h->JumpText = "未命中";
    h->JumpTextY = 100;
    // A step of 0 means idle and 1 starts the run. After 12 + 22 = 34 steps it stands at 35, and
    // the next step clears it.
    h->JumpTextStep = 1;
  }
  Steps(12);
  EXPECT_EQ(npc().JumpTextY, 78) << "up 22 over the first twelve steps";
  Steps(22);
  EXPECT_EQ(npc().JumpTextStep, 35);
  EXPECT_EQ(npc().JumpText, "未命中");
  Steps(1);
  for (Human* h : {&own(), &npc()}) {
    // The text ends 5 above its starting height of 100, having come down again from 78.
    EXPECT_EQ(h->JumpTextY, 95);
    EXPECT_EQ(h->JumpTextStep, 0);
    EXPECT_EQ(h->JumpText, "");
  }
}

TEST_F(DisplayTimersTest, TheFirstNoteStaysLongerAndTheThirdStaysInPlace) {
  struct Case {
    // Note 0 runs 54 steps and the others 35. Notes 0, 1 and 3 end 5 higher than they began, note
    // 2 at its starting 100.
    size_t note;
    int32_t steps, endY;
  } cases[] = {{0, 54, 95}, {1, 35, 95}, {2, 35, 100}, {3, 35, 95}};
  for (const Case& c : cases) {
    Human::NoteText& note = own().NoteTexts[c.note];
    note = {"note", 0, 100, 1};
    // Stops one step short, so the text must still be there; the next single step has to clear it.
    Steps(c.steps - 1);
    EXPECT_EQ(note.Text, "note") << c.note;
    Steps(1);
    EXPECT_EQ(note.Text, "") << c.note;
    EXPECT_EQ(note.Step, 0) << c.note;
    EXPECT_EQ(note.Y, c.endY) << c.note;
  }
}

TEST_F(DisplayTimersTest, ADeadFightersColumnRisesWithZeros) {
  // Each step moves the column up a slot and puts the pending damage into slot 0, then clears the
  // pending value, so a hit enters once.
  npc().DamageColumnStep = 1;
  npc().ColumnStyle = 2;
  npc().DamagePending = 40;
  Steps(1);
  EXPECT_EQ(npc().DamageColumn[0], 40);
  EXPECT_EQ(npc().DamagePending, 0);
  // This 7 must not appear: once the fighter is dead, zeros enter slot 0 while the 40 already
  // shown goes on rising.
  npc().DamagePending = 7;
  npc().Dead = 1;
  Steps(2);
  EXPECT_EQ(npc().DamageColumn[0], 0);
  EXPECT_EQ(npc().DamageColumn[1], 0);
  EXPECT_EQ(npc().DamageColumn[2], 40) << "the column moved up a slot each step";
  // The 40 goes from slot 2 to slot 28 in these 26 steps, and the run that began at 1 ends with
  // the last of them.
  Steps(26);
  EXPECT_EQ(npc().DamageColumnStep, 0) << "29 steps from 1";
  EXPECT_EQ(npc().ColumnStyle, 0);
  Steps(1);
  EXPECT_EQ(npc().DamageColumn[28], 40) << "an idle column stands still";
}

TEST_F(DisplayTimersTest, LabelsAndRisingNumbersEndAtThirty) {
  // The four slots run independently: 0 is idle and stays 0, while 29 would become 30 and so
  // returns to 0 on the first step.
  own().RiseStep = {1, 0, 15, 29};
  own().SkillLabel = "label";
  own().SkillLabelStep = 1;
  own().CounterStep = 1;
  own().CounterValue = 9;
  own().RaceStep = 1;
  Steps(1);
  EXPECT_EQ(own().RiseStep, (std::array<uint8_t, 4>{2, 0, 16, 0}));
  // With the step before, 28 in all: the first slot goes from 1 to 29, and the labels have one
  // step left.
  Steps(27);
  EXPECT_EQ(own().RiseStep[0], 29);
  EXPECT_EQ(own().SkillLabel, "label");
  Steps(1);
  EXPECT_EQ(own().RiseStep[0], 0);
  EXPECT_EQ(own().SkillLabel, "");
  EXPECT_EQ(own().SkillLabelStep, 0);
  EXPECT_EQ(own().CounterValue, 0);
  EXPECT_EQ(own().RaceStep, 0);
}

TEST_F(DisplayTimersTest, TheActivityLabelCyclesWhileTheStatusHasAnAmount) {
  own().ActivityMark = 3;
  own().ActivityAmount = 5;
  // The amount keeps the cycle going; the value is what is shown, and it is cleared when the cycle
  // reaches 30 and returns to 0.
  own().ActivityValue = 8;
  Steps(29);
  EXPECT_EQ(own().ActivityStep, 29);
  EXPECT_EQ(own().ActivityValue, 8);
  Steps(1);
  EXPECT_EQ(own().ActivityStep, 0);
  EXPECT_EQ(own().ActivityValue, 0);
  Steps(1);
  EXPECT_EQ(own().ActivityStep, 1) << "it starts again from 0";
  // Without an amount the step freezes where it is; it is not reset to 0.
  own().ActivityAmount = 0;
  Steps(3);
  EXPECT_EQ(own().ActivityStep, 1);
}

TEST_F(DisplayTimersTest, AHeldRaceKeepsItsLabel) {
  own().RaceMode = 6;
  // A label that was running would pass 30 within 18 steps and end, so 40 steps show that mode 6
  // holds it.
  own().RaceStep = 12;
  Steps(40);
  EXPECT_EQ(own().RaceStep, 12);
}

TEST_F(DisplayTimersTest, OnlyUsedFightersWithinTheCountsRun) {
  // Each of the two fighters fails one condition: this one is in use but past the count, the other
  // is within the count but not in use.
  Human& beyond = fight->Players[1];  // PlayerCount 1
  Human& unused = fight->Npcs[0];
  unused.InUse = 0;
  for (Human* h : {&beyond, &unused}) h->SkillLabelStep = 1;
  beyond.InUse = 1;
  Steps(3);
  EXPECT_EQ(beyond.SkillLabelStep, 1);
  EXPECT_EQ(unused.SkillLabelStep, 1);
}

}  // namespace
