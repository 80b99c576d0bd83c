// The battle's first tick: the field loads, the battle steps, then the start set-up runs once
// (kind 14's arena markers, the opening view on the own fighter), even on a tick that ends the
// battle; the frame ends with the fog of the fog battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/globals.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_stage_answers.h"
#include "platform/sysinfo.h"
#include "ui/ports/battle_stage_port.h"
#include "world/scene/moving_pics.h"

namespace {

class BattleStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = &BattleScreen.Create();
    fight = &BattleState.Create();
    screen->StartPending = 1;
  }
  void TearDown() override { FreeAllGlobals(); }
  const MarkerList& List(int32_t n) const { return fight->Markers[size_t(n - 1)]; }

  TLUMEK* screen = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(BattleStartTest, TheSupplyArenaGetsItsFourItemMarkers) {
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  screen->AfterBattleStart();
  ASSERT_EQ(List(2).Count, 4);
  const int32_t cells[4][2] = {{35, 32}, {52, 53}, {51, 37}, {38, 51}};
  for (int32_t i = 0; i < 4; ++i) {
    const MapMarker& m = List(2).Entries[size_t(i)];
    EXPECT_EQ(m.Used, 1);
    EXPECT_EQ(m.Value, 1);
    EXPECT_EQ(m.Column, cells[i][0]) << i;
    EXPECT_EQ(m.Row, cells[i][1]) << i;
  }
  EXPECT_EQ(List(1).Count, 0);
  EXPECT_FALSE(screen->HeroPictures[0]) << "no animated markers, no pictures";
}

TEST_F(BattleStartTest, TheTorchArenaCoversItsSquareWithMarkersAtRandomFrames) {
  fight->BattleKind = 14;
  fight->MapId = 1739900;
  SeedSharedRandom(77);
  std::vector<int32_t> expected;
  for (int32_t i = 0; i < 36; ++i) expected.push_back(SharedRandom(42));
  SeedSharedRandom(77);
  screen->AfterBattleStart();
  ASSERT_EQ(List(1).Count, 36);
  for (int32_t i = 0; i < 36; ++i) {
    const MapMarker& m = List(1).Entries[size_t(i)];
    EXPECT_EQ(m.Used, 1);
    EXPECT_EQ(m.Column, 40 + i / 6) << "columns outside, rows inside: " << i;
    EXPECT_EQ(m.Row, 37 + i % 6) << i;
    EXPECT_EQ(m.Value, expected[size_t(i)]) << i;
  }
  EXPECT_TRUE(screen->HeroPictures[0]) << "the marker pictures are asked for (empty when missing)";
  EXPECT_EQ(List(2).Count, 0);
}

// A list the messages filled already keeps its room for what it holds: nothing past the 100th.
TEST_F(BattleStartTest, AFullListTakesOnlyWhatFits) {
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  fight->Markers[1].Count = 98;
  screen->AfterBattleStart();
  EXPECT_EQ(List(2).Count, 100);
  EXPECT_EQ(List(2).Entries[99].Column, 52) << "the second cell is the last that fits";
}

TEST_F(BattleStartTest, OtherMapsAndKindsAddNoMarkersAndTheSetUpRunsOnce) {
  struct Case {
    uint8_t kind;
    int32_t map;
  };
  for (const Case c : {Case{14, 1739800}, Case{1, 1739700}, Case{19, 1739900}}) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    screen->StartPending = 1;
    screen->AfterBattleStart();
    EXPECT_EQ(screen->StartPending, 0);
    EXPECT_EQ(List(1).Count + List(2).Count, 0) << int(c.kind) << " " << c.map;
  }
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  screen->AfterBattleStart();
  EXPECT_EQ(List(2).Count, 0) << "the set-up ran already";
}

TEST_F(BattleStartTest, KindsThatOpenOnTheOwnFighterRequestTheViewThere) {
  fight->Players[0].PosX = 900;
  fight->Players[0].PosY = 700;
  TLUMEK_Fight reference;
  reference.CenterView(900, 700);
  for (const uint8_t kind : {27, 28, 29, 31, 1, 14, 30}) {
    fight->BattleKind = kind;
    fight->CentreDX = fight->CentreDY = 0;
    screen->StartPending = 1;
    screen->AfterBattleStart();
    const bool centred = kind == 27 || kind == 28 || kind == 29 || kind == 31;
    EXPECT_EQ(fight->CentreDX, centred ? reference.CentreDX : 0) << int(kind);
    EXPECT_EQ(fight->CentreDY, centred ? reference.CentreDY : 0) << int(kind);
  }
}

// A battle over on its first tick still gets its set-up; the answer ends it.
TEST_F(BattleStartTest, TheTickRunsTheSetUpEvenWhenTheBattleEndsOnIt) {
  InstallBattleStageAnswers();
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  fight->StepHalted = 1;
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 1);
  EXPECT_EQ(screen->StartPending, 0);
  EXPECT_EQ(List(2).Count, 4);
}

// A battle state without its screen is no battle to tick or draw: it ends, and nothing is drawn.
TEST_F(BattleStartTest, WithoutTheScreenTheTickEndsTheBattleAndTheFrameDrawsNothing) {
  InstallBattleStageAnswers();
  BattleScreen.Free();
  Reach<BattleStagePort>().DrawBattle();
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 1);
}

// An event's battle needs 4,000,000 bytes the process can still take; a running battle has them.
TEST_F(BattleStartTest, AnEventBattleLacksMemoryOnlyOutsideABattleBelowItsNeed) {
  InstallBattleStageAnswers();
  const struct {
    bool battle;
    uint64_t bytes;
    bool short_;
  } cases[] = {{true, 0, false}, {false, 3999999, true}, {false, 4000000, false}};
  for (const auto& c : cases) {
    if (!c.battle) BattleState.Free();
    platform::SetAvailableMemoryOverride(c.bytes);
    EXPECT_EQ(Reach<BattleStagePort>().MemoryNotEnough(), c.short_) << c.battle << " " << c.bytes;
  }
  platform::SetAvailableMemoryOverride(std::nullopt);
  BattleState.Free();
  EXPECT_FALSE(Reach<BattleStagePort>().MemoryNotEnough()) << "a machine's real memory";
}

// The fog steps (a layer far off the screen comes back) only while the flag and the fog are there.
TEST_F(BattleStartTest, TheFrameEndsWithTheFogOnlyWhileItIsShown) {
  struct Case {
    uint8_t flag;
    bool fogExists;
    bool drawn;
  };
  for (const Case c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
    screen->FogActive = c.flag;
    if (c.fogExists) MovingFog.Create().layers[0].x = -1000;
    screen->DrawBattle();
    if (c.fogExists) {
      EXPECT_EQ(MovingFog->layers[0].x != -1000, c.drawn) << int(c.flag);
      MovingFog.Free();
    }
  }
}

}  // namespace
