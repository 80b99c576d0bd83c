// One battle step of a full battle: 250 players and 250 NPCs in use on a 251 x 251 field, every
// display timer over them running, the gauges growing and the animation clock turning on a
// clock that moves 20 ms a step, half the NPCs walking (each landed one sent off again, as the
// AI's turns would send it) and all offered their turns, against a tenth of the 20 ms frame; and
// a replay of 3,000 such steps keeping the state's text after each. The rules the step calls
// that are not built yet cost nothing here.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/globals.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/battle_replay.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr uint8_t kWideGrid = 250;
constexpr int32_t kSlots = TLUMEK_Fight::kSlots;

// Every display of the fighter starts again once it ended.
void KeepDisplaysRunning(Human& h, bool player) {
  if (h.DamageColumnStep == 0) h.DamageColumnStep = 1;
  if (h.SkillLabelStep == 0) h.SkillLabelStep = 1;
  if (h.JumpTextStep == 0) h.JumpTextStep = 1;
  if (!player) return;
  for (uint8_t& step : h.RiseStep)
    if (step == 0) step = 1;
  for (Human::NoteText& note : h.NoteTexts)
    if (note.Step == 0) note.Step = 1;
  if (h.CounterStep == 0) h.CounterStep = 1;
  if (h.RaceStep == 0) h.RaceStep = 1;
}

TLUMEK_Fight& FullBattle() {
  Commute.Create().connected = true;
  BattleScreen.Create().ObjectsPlaced = 1;
  TLUMEK_Fight& fight = BattleState.Create();
  // The view first: it takes the grid's size from the picture, the open field then widens it.
  fight.ResetView();
  OpenField(fight, kWideGrid);
  fight.NpcThinker = 1;
  fight.PlayerCount = fight.NpcCount = kSlots;
  for (int32_t i = 0; i < kSlots; ++i) {
    Human& p = fight.Players[size_t(i)];
    p.InUse = p.Arrived = 1;
    p.Camp = 1;
    p.Life = 100;
    p.CellY = uint8_t(i % 200);
    p.CellX = uint8_t(i / 2);
    p.ActivityMark = 1;
    p.ActivityAmount = 5;
    p.GaugeStepMs = 30;
    Human& n = fight.Npcs[size_t(i)];
    n.InUse = 1;
    n.Camp = 2;
    n.Life = 100;
    n.CellY = uint8_t(i % 200);
    n.CellX = uint8_t(200 - i / 2);
    n.TargetKind = 1;
    n.TargetIndex = -1;
    n.GaugeStepMs = 30;
    n.Statuses[5] = int16_t(i);  // poisoned by slot: each its own delay
    n.MoveRange = 4;
    n.Arrived = 1;
    const CellRecord& cell = fight.CellRecordAt(n.CellY, n.CellX);
    n.PosX = n.RestX = cell.PixelX - TLUMEK_Fight::kAnchorDX - fight.ViewX;
    n.PosY = n.RestY = cell.PixelY - TLUMEK_Fight::kAnchorDY - fight.ViewY;
    fight.AddOccupancy(1, n.CellY, n.CellX, n.Camp, 0);
  }
  fight.RebuildFighterList();
  return fight;
}

// Half the NPCs pace to and fro beside their start column.
void KeepNpcsWalking(TLUMEK_Fight& fight) {
  for (int32_t i = 1; i < kSlots; i += 2) {
    const Human& n = fight.Npcs[size_t(i)];
    if (n.Arrived == 0) continue;
    const int32_t home = 200 - i / 2;
    fight.NpcPerformAction(i, n.CellY, uint8_t(n.CellX < home ? home : home - 8));
  }
}

void KeepEveryDisplayRunning(TLUMEK_Fight& fight) {
  for (int32_t i = 0; i < kSlots; ++i) {
    KeepDisplaysRunning(fight.Players[size_t(i)], true);
    KeepDisplaysRunning(fight.Npcs[size_t(i)], false);
  }
  KeepNpcsWalking(fight);
  fight.NpcsMoved = 1;
}

void BM_BattleStepFullBattle(benchmark::State& state) {
  FakeClock clock;
  TLUMEK_Fight& fight = FullBattle();
  for (auto _ : state) {
    KeepEveryDisplayRunning(fight);
    clock.Advance(kReplayStepMs);
    benchmark::DoNotOptimize(fight.Step());
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_BattleStepFullBattle)->Unit(benchmark::kMicrosecond);

constexpr int32_t kReplaySteps = 3000;

void BM_BattleReplay3000Steps(benchmark::State& state) {
  FakeClock clock;
  const std::vector<ReplayInput> inputs = {{0, KeepEveryDisplayRunning}};
  for (auto _ : state) {
    TLUMEK_Fight& fight = FullBattle();
    benchmark::DoNotOptimize(RunReplay(clock, fight, inputs, kReplaySteps).size());
    FreeAllGlobals();
  }
}
BENCHMARK(BM_BattleReplay3000Steps)->Unit(benchmark::kMillisecond);

}  // namespace
