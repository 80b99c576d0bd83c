// The price list of the NPC store (message 27) with 1,000 records over full bags, and the item-use
// rule of the scene and state over full bags; both against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "handlers/core/goods/store_trade_handlers.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_use_checks.h"

namespace {

constexpr uint8_t kStoreBagKinds[] = {1, 12, 20, 34, 40};  // one per bag

uint16_t StoreItemId(int32_t i) {
  return uint16_t(21000 + i);
}

// 515 pieces of 50 items over the five bags; none is escort goods, so the rule scans them all.
void FillStoreBags() {
  for (int32_t i = 0; i < 50; ++i) {
    DefineTestItem({.id = StoreItemId(i), .kind = kStoreBagKinds[i % 5]});
  }
  Twb_Role& role = wb_Role1.Create();
  for (int32_t k = 0; k < Twb_Role::kBagSlots; ++k)
    role.AddItem(StoreItemId(k % 50), uint16_t(k), 0, 0);
}

void BM_StorePriceList1000(benchmark::State& state) {
  FillStoreBags();
  Bytes list;
  for (int32_t r = 0; r < 1000; ++r) list.U16(StoreItemId(r % 50)).U16(uint16_t(r)).U8(0).I32(r);
  const std::string payload = list.str();
  for (auto _ : state) HandleStoreOpen(payload);
  FreeAllGlobals();
}
BENCHMARK(BM_StorePriceList1000)->Unit(benchmark::kMicrosecond);

void BM_CanUseItemHere(benchmark::State& state) {
  FillStoreBags();
  for (auto _ : state) benchmark::DoNotOptimize(CanUseItemHere(*wb_Role1));
  FreeAllGlobals();
}
BENCHMARK(BM_CanUseItemHere)->Unit(benchmark::kMicrosecond);

}  // namespace
