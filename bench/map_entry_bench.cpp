// The map's whole lists as the server sends them on entry, each handled in one tick: the ground
// list at its 10,000 items and the men at their 2,800.
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "handlers/core/ground_handlers.h"
#include "handlers/core/man_handlers.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBenchOwnId = 1;

void BM_GroundItemList10000(benchmark::State& state) {
  Bytes list;
  for (uint16_t i = 0; i < Twb_GdItemManager::kSlots; ++i) {
    list.U16(uint16_t(20000 + i % 50)).U16(4).U8(0).U16(i % 4000).U16(i / 4);
  }
  wb_Role1.Create().SetRoleId(kBenchOwnId);
  GdItemManager.Create();
  for (auto _ : state) HandleGroundItemList(list);
  FreeAllGlobals();
}
BENCHMARK(BM_GroundItemList10000)->Unit(benchmark::kMillisecond);

// Every slot but the own man's filled by one message of new men.
void BM_ManAppear2800(benchmark::State& state) {
  Bytes men;
  for (int32_t id = 2; id <= Twb_ManManager::kCapacity; ++id) {
    men.I32(id).U16(1001).U16(uint16_t(id % 3000)).U16(uint16_t(id % 2000)).U8(4);
    men.ShortText("Man", 17).ShortText("", 17).U16(0).U16(0).U16(0).U8(1).U8(0).Zeros(90 - 47);
  }
  for (auto _ : state) {
    state.PauseTiming();
    PlayerManager.Create();
    ManManager.Create(kBenchOwnId).AddOwnMan();
    state.ResumeTiming();
    HandleManAppear(men);
    state.PauseTiming();
    FreeAllGlobals();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ManAppear2800)->Unit(benchmark::kMillisecond);

}  // namespace
