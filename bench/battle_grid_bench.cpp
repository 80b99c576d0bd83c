// The battle's worst AI step on the grid: 40 move fills of radius 13 with their paths, then the
// merged fighter list and the target marks over 500 fighters, against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"

namespace {

constexpr uint8_t kBenchGrid = 120;
constexpr int32_t kFills = 40;

std::unique_ptr<TLUMEK_Fight> CrowdedField() {
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField(kBenchGrid);
  fight->BattleKind = 5;
  for (int32_t row = 0; row <= kBenchGrid; ++row) {
    for (int32_t column = 0; column <= kBenchGrid; ++column) {
      // Blocks roughly one cell in 23 with a cost far above the fill's 13, such as row 1, column
      // 13: 7 + 39 = 46.
      if ((row * 7 + column * 3) % 23 == 0) fight->CellFlagsAt(row, column).MoveCost = 99;
      CellRecord& r = fight->CellRecordAt(row, column);
      r.RangeMark = r.EffectMark = uint8_t((row + column) % 3 == 0);
    }
  }
  // 250 players and 250 NPCs of four camps spread over the field.
  for (int32_t i = 0; i < TLUMEK_Fight::kSlots; ++i) {
    for (Human* h : {&fight->Players[size_t(i)], &fight->Npcs[size_t(i)]}) {
      h->InUse = 1;
      h->Arrived = 1;
      // The comparison adds 1 for the NPC, so a slot's pair is never of one camp: slot 3 gives
      // player camp 4 and NPC camp 1.
      h->Camp = uint8_t(1 + (i + (h == &fight->Npcs[size_t(i)])) % 4);
      // Slot 1 puts its player at row 37 and its NPC at row 48, both in column 53. Cells repeat
      // every 120 slots, so fighters of one kind share cells.
      h->CellY = uint8_t((i * 37 + (h == &fight->Npcs[size_t(i)] ? 11 : 0)) % kBenchGrid);
      h->CellX = uint8_t((i * 53) % kBenchGrid);
      h->MoveRange = 6;
      h->FootprintA = h->FootprintB = uint8_t(i % 3);
      fight->AddOccupancy(1, h->CellY, h->CellX, h->Camp, 0);
      fight->RaiseCampCount(h->Camp);
    }
  }
  fight->PlayerCount = fight->NpcCount = TLUMEK_Fight::kSlots;
  fight->PendingCommand = 2;
  return fight;
}

void BM_BattleAiStepOnTheGrid(benchmark::State& state) {
  std::unique_ptr<TLUMEK_Fight> fight = CrowdedField();
  int64_t outcomes = 0;
  for (auto _ : state) {
    for (int32_t n = 0; n < kFills; ++n) {
      const Human& npc = fight->Npcs[size_t(n * 6)];
      fight->FloodMoveCost(npc.CellY, npc.CellX, npc.Camp, 0, 13);
      // The goal lies 5 rows and 4 columns away, turned back at the edge to stay on the grid: row
      // 117 gives 112.
      const int32_t row = npc.CellY + 5 <= kBenchGrid ? npc.CellY + 5 : npc.CellY - 5;
      const int32_t column = npc.CellX + 4 <= kBenchGrid ? npc.CellX + 4 : npc.CellX - 4;
      outcomes += fight->TracePath(row, column, n * 6, 2, npc.CellX, npc.CellY);
    }
    fight->RebuildFighterList();
    // The sum carries over between iterations, so the aimed row can change from one to the next.
    fight->AimY = uint8_t(outcomes % kBenchGrid);
    fight->UpdateFighterMarks();
    benchmark::DoNotOptimize(outcomes);
  }
  // The inverted rate is seconds per iteration divided by 0.020: 5 ms shows as 0.25.
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_BattleAiStepOnTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
