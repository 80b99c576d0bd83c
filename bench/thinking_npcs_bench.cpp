// The thinking client's NPCs: a battle step of kind 5 with 250 thinking NPCs in two camps facing
// each other (their gauges kept full, so no turn the step offers them, about 40 a step, waits
// for the gauge: rest, target, strike or a walk's flood and path) and 25 towers of each camp
// standing within reach of the other camp, ready to fire; and 40 turns that all close in, each
// a flood and a path, without the step around them. Both against a tenth of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/globals.h"
#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/battle_replay.h"
#include "battle/engine/tests/thinking_npcs.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr uint8_t kFieldGrid = 120;
constexpr int32_t kNpcSlots = TLUMEK_Fight::kSlots;
constexpr int32_t kTowersPerCamp = 25;
constexpr uint16_t kTowerKind = 45006;
constexpr int32_t kTurnsPerStep = 40;
constexpr uint16_t kBuildingCost = 30;

// A 2 x 2 tower of the camp anchored on the cell, its footprint costly to walk.
void PlaceTower(TLUMEK_Fight& fight, int32_t index, uint8_t camp, uint16_t row, uint16_t column) {
  BattleObject& o = fight.BattleObjects[size_t(index)];
  o.InUse = 1;
  o.Kind = kTowerKind;
  o.Number = 1;
  o.Id = o.Number + index * 100000 + 200000000;
  o.Row = row;
  o.Col = column;
  o.Rows = o.Cols = 2;
  o.Camp = camp;
  o.Health = 35;
  for (int32_t r = row - 1; r <= row; ++r)
    for (int32_t c = column - 1; c <= column; ++c) fight.CellFlagsAt(r, c).MoveCost = kBuildingCost;
}

TLUMEK_Fight& ThinkingBattle(TempDir& dir) {
  LoadThinkingNpcRow(dir);
  Commute.Create().connected = true;
  BattleScreen.Create().ObjectsPlaced = 1;
  TLUMEK_Fight& fight = BattleState.Create();
  fight.ResetView();
  OpenField(fight, kFieldGrid);
  fight.BattleKind = 5;
  fight.NpcThinker = 1;
  fight.PlayerCount = 1;
  fight.NpcCount = kNpcSlots;
  PlaceOwnFighter(fight, 1000, 50, 20);
  // The camps in blocks 25 rows tall across the middle of the field, each in reach of the
  // other camp's towers.
  PlaceFacingCamps(fight, 1000, 40, 25, 30, 60);
  for (int32_t t = 0; t < kTowersPerCamp; ++t) {
    PlaceTower(fight, t, 1, uint16_t(30 + 2 * t), 56);
    PlaceTower(fight, kTowersPerCamp + t, 2, uint16_t(30 + 2 * t), 38);
  }
  fight.ObjectCount = fight.TowerCount = 2 * kTowersPerCamp;
  FinishThinkingField(fight);
  SeedSharedRandom(92);
  return fight;
}

// Every NPC ready for its turn, every tower ready to fire.
void Ready(TLUMEK_Fight& fight) {
  for (Human& n : fight.Npcs)
    if (n.InUse) n.Gauge = 255;
  for (int32_t i = 0; i < fight.ObjectCount; ++i) fight.BattleObjects[size_t(i)].FireState = 0;
}

void BM_ThinkingNpcsKind5Step(benchmark::State& state) {
  FakeClock clock;
  TempDir dir;
  TLUMEK_Fight& fight = ThinkingBattle(dir);
  for (auto _ : state) {
    Ready(fight);
    clock.Advance(kReplayStepMs);
    benchmark::DoNotOptimize(fight.Step());
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_ThinkingNpcsKind5Step)->Unit(benchmark::kMicrosecond);

// 40 turns of NPCs that each close in on an enemy across the field: a flood and a path each.
void BM_FortyClosingTurns(benchmark::State& state) {
  FakeClock clock;
  TempDir dir;
  TLUMEK_Fight& fight = ThinkingBattle(dir);
  int32_t next = 0;
  for (auto _ : state) {
    for (int32_t turn = 0; turn < kTurnsPerStep; ++turn, next = (next + 1) % kNpcSlots) {
      Human& n = fight.Npcs[size_t(next)];
      n.Arrived = 1;
      const Human& enemy = fight.Npcs[size_t((next + kNpcSlots / 2) % kNpcSlots)];
      fight.NpcPerformAction(next, enemy.CellY, enemy.CellX);
    }
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_FortyClosingTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
