// A full battle's action gauges and animation clock against the 20 ms frame (share_of_20ms):
// 250 players and 250 NPCs, every gauge running under a mix of statuses, every action show
// moving through its phases so that cycle ends start skill labels and end actions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "bench/kept_state.h"
#include "net/commute.h"
#include "tests/support/fake_clock.h"
#include "world/skills/kf_manager.h"

namespace {

// Keeps the shows going: a started show waits for its effect, a finished one starts again.
void RestartShows(TLUMEK_Fight& battle) {
  for (Human* fighters : {battle.Players.data(), battle.Npcs.data()}) {
    for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
      Human& h = fighters[i];
      if (h.ActionPhase == 2) h.ActionPhase = 3;
      if (h.ActionPhase == 0) {
        h.ActionPhase = 1;
        h.CurrentAction = 2;
        h.AttackSkill = 101901;
        h.SkillLabelStep = 0;
      }
    }
  }
}

void BM_GaugesAndClockOverFiveHundredFighters(benchmark::State& state) {
  KeptState kept(state);
  FakeClock clock;
  Commute.Create().connected = true;
  BattleScreen.Create();
  SkillData().Names = {{1019, "某剑法"}};
  TLUMEK_Fight& battle = BattleState.Create();
  battle.BattleKind = 1;
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
    for (Human* h : {&battle.Players[size_t(i)], &battle.Npcs[size_t(i)]}) {
      h->InUse = 1;
      h->GaugeStepMs = 30 + i % 7;
      h->Statuses[size_t(3 + i % 24)] = int16_t(i % 200);
      h->GaugeTimer.Reset();
    }
  }
  battle.PlayerCount = battle.NpcCount = BattleFighters::kSlots;
  battle.MoveTimer.Reset();
  for (auto _ : state) {
    clock.Advance(20);
    RestartShows(battle);
    battle.AdvanceGauges();
    battle.AdvanceAnimation(false);
    benchmark::DoNotOptimize(battle.Npcs[249].Gauge);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GaugesAndClockOverFiveHundredFighters);

}  // namespace
