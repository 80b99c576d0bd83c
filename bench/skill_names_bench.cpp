// Naming arts while lists and battle labels are drawn: GetKFName scans a name table of 3,000
// records and may allocate nothing but its result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/alloc_count.h"
#include "bench/kept_state.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kNamedArts = 3000;
constexpr int32_t kFirstArt = 1000;

// 3,000 arts, half with names short enough to need no allocation, half longer.
void FillNames(NQV_KFManager& manager) {
  for (int32_t i = 0; i < kNamedArts; ++i) {
    manager.Names.push_back({kFirstArt + i, i % 2 ? "二十个字节以上的长武功名称" : "短名"});
  }
}

void BM_GetKFNameOverThreeThousandRecords(benchmark::State& state) {
  KeptState kept(state);
  NQV_KFManager& manager = SkillData();
  FillNames(manager);
  uint64_t calls = 0, longNames = 0;
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    // Every art, a move of each, and an unknown id scanning the whole table.
    for (int32_t i = 0; i < kNamedArts; i += 101) {
      const std::string name = manager.GetKFName(kFirstArt + i);
      const std::string move = manager.GetKFName((kFirstArt + i) * 100 + 5);
      benchmark::DoNotOptimize(name.data());
      benchmark::DoNotOptimize(move.data());
      longNames += 2 * (i % 2);
      calls += 2;
    }
    benchmark::DoNotOptimize(manager.GetKFName(9999).data());
    ++calls;
  }
  const uint64_t allocations = AllocationCount() - before;
  state.counters["allocations/call"] = double(allocations) / double(calls);
  if (allocations > longNames) state.SkipWithError("GetKFName allocates beyond its result");
  state.SetItemsProcessed(int64_t(calls));
}
BENCHMARK(BM_GetKFNameOverThreeThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
