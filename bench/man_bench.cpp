// The character manager's lookups at a full map: GetIndexById over 2,800 men, and one tick's
// 1,000 walk records of message 6 applied through GetIndexById and WalkTo, against the 20 ms
// tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr int32_t kOwnId = 1;
constexpr int32_t kFirstId = 10000;

struct WalkRecord {
  int32_t id;
  int32_t x, y, tx, ty;
};

// A full table: the own man and 2,799 others with their player records.
class FullManTable {
 public:
  FullManTable() {
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    for (int32_t i = 1; i < Twb_ManManager::kCapacity; ++i) {
      ManManager->GetMan(ManManager->AddMan(kFirstId + i))->PlaceAt(i % 800, i % 600, 4);
    }
  }
  ~FullManTable() { FreeAllGlobals(); }
};

void BM_GetIndexByIdOfTheLastMan(benchmark::State& state) {
  FullManTable men;
  const int32_t last = kFirstId + Twb_ManManager::kCapacity - 1;
  for (auto _ : state) benchmark::DoNotOptimize(ManManager->GetIndexById(last));
}
BENCHMARK(BM_GetIndexByIdOfTheLastMan);

void BM_ThousandWalkRecordsInOneTick(benchmark::State& state) {
  FullManTable men;
  std::mt19937 random(25);
  std::uniform_int_distribution<int32_t> man(1, Twb_ManManager::kCapacity - 1), place(0, 4000);
  std::vector<WalkRecord> records(1000);
  for (WalkRecord& r : records) {
    r = {kFirstId + man(random), place(random), place(random), place(random), place(random)};
  }
  for (auto _ : state) {
    for (const WalkRecord& r : records) {
      if (Twb_Man* walker = ManManager->GetMan(ManManager->GetIndexById(r.id))) {
        walker->WalkTo(r.x, r.y, r.tx, r.ty);
      }
    }
    ++wb_NowTime;
  }
  wb_NowTime = 0;
}
BENCHMARK(BM_ThousandWalkRecordsInOneTick)->Unit(benchmark::kMillisecond);

}  // namespace
