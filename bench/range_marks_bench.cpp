// The widest marking pass while aiming: walk, range and effect marks over the square of reach 13
// around the own fighter on a 251 x 251 field, for a skill of the diagonal shape, against the
// 20 ms frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"

namespace {

constexpr uint8_t kWideGrid = 250;
constexpr uint8_t kWideReach = 13;
constexpr int32_t kDiagonalShape = 9;

void BM_MarkRangeAllMarksReach13(benchmark::State& state) {
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField(kWideGrid);
  Human& own = fight->Players[0];
  own.InUse = own.Arrived = own.Camp = 1;
  own.CellY = own.CellX = kWideGrid / 2;
  own.Reach = own.MoveRange = kWideReach;
  own.Reach2 = 3;
  own.ReachShape = kDiagonalShape;
  fight->PendingCommand = 3;
  fight->AimY = own.CellY;
  fight->AimX = uint8_t(own.CellX + 5);
  int64_t marked = 0;
  for (auto _ : state) {
    fight->MarkRange(3, 0);
    marked += fight->CellRecordAt(fight->AimY, fight->AimX).EffectMark;
    benchmark::DoNotOptimize(marked);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_MarkRangeAllMarksReach13)->Unit(benchmark::kMicrosecond);

}  // namespace
