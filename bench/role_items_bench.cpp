// The own role's item counters that windows ask every frame, over full bags: 515 pieces of 50
// different items spread over the five bags, nine of them also worn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "world/own_role.h"

namespace {

constexpr uint8_t kKinds[] = {1, 12, 20, 34, 40};  // one per bag

uint16_t ItemId(int32_t i) { return uint16_t(20000 + i); }

void FillBags() {
  ItemTable.Create();
  for (int32_t i = 0; i < 50; ++i) {
    ItemDef def;
    def.bytes[0] = 1;
    def.bytes[1] = 'x';
    StoreLe16(def.bytes + 130, ItemId(i));
    def.bytes[133] = kKinds[i % 5];
    def.bytes[183] = uint8_t(i % 7 + 1);  // weight
    ItemTable->Add(def);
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
