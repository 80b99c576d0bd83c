// The own role's item counters that windows ask every frame, over full bags: 515 pieces of 50
// different items spread over the five bags, nine of them also worn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/globals.h"
#include "tests/support/item_defs.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kKinds[] = {1, 12, 20, 34, 40};  // one per bag

uint16_t ItemId(int32_t i) {
  return uint16_t(20000 + i);
}

void FillBags() {
  for (int32_t i = 0; i < 50; ++i) {
    DefineTestItem({.id = ItemId(i), .kind = kKinds[i % 5], .weight = uint8_t(i % 7 + 1)});
  }
  Twb_Role& role = wb_Role1.Create();
  for (int32_t k = 0; k < Twb_Role::kBagSlots; ++k) {
    role.AddItem(ItemId(k % 50), uint16_t(k), 0, uint8_t(k % 3 == 0 ? 20 : 0));
  }
  for (int32_t s = 1; s <= Twb_Role::kEquipSlots; ++s) role.equip[size_t(s)].id = ItemId(s * 5);
}

void BM_GetItemsWeight(benchmark::State& state) {
  FillBags();
  for (auto _ : state) benchmark::DoNotOptimize(wb_Role1->GetItemsWeight());
  FreeAllGlobals();
}
BENCHMARK(BM_GetItemsWeight)->Unit(benchmark::kMicrosecond);

void BM_CountItemById(benchmark::State& state) {
  FillBags();
  int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(wb_Role1->CountItemById(ItemId(i++ % 50)));
  FreeAllGlobals();
}
BENCHMARK(BM_CountItemById)->Unit(benchmark::kMicrosecond);

void BM_HasItem(benchmark::State& state) {
  FillBags();
  int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(wb_Role1->HasItem(ItemId(i++ % 50), 0, 11));
  FreeAllGlobals();
}
BENCHMARK(BM_HasItem)->Unit(benchmark::kMicrosecond);

}  // namespace
