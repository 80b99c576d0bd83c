// The buy-up stall's catalogue against the 20 ms frame: every opening of the stall walks a full
// item table of 30,000 definitions against the id ranges, fills the 2,500 entries and marks the
// twelve orders on them.
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "features/housing/buy_up_catalogue.h"
#include "features/housing/home_stalls.h"

namespace {

class BuyUpCatalogueFixture {
 public:
  BuyUpCatalogueFixture() {
    TItemTable& table = ItemTable.Create();
    // Ids 11001 on: most lie in the ranges, every other one is of a class the stall buys.
    for (int32_t i = 0; i < kItemSlots - 1; ++i) {
      const auto id = uint16_t(11001 + i);
      table.Add(ItemDef{}
                    .SetId(id)
                    .SetName("(上)货物" + std::to_string(i))
                    .SetItemClass(uint8_t(i % 2 + 1))
                    .SetPrice(i));
    }
    HomeStallLists& stalls = HomeStalls.Create();
    for (uint8_t slot = 1; slot <= HomeStallLists::kBuyEntries; ++slot) {
      BuyUpEntry& order = stalls.buy[slot - 1u];
      order.slot = slot;
      order.item = uint16_t(30000 + slot);
      order.count = order.price = 1;
    }
    stalls.buyCount = HomeStallLists::kBuyEntries;
  }
  ~BuyUpCatalogueFixture() { FreeAllGlobals(); }
};

void BM_BuyUpCatalogueOpen(benchmark::State& state) {
  BuyUpCatalogueFixture fixture;
  for (auto _ : state) {
    BuildBuyUpCatalogue(*HomeStalls);
    benchmark::DoNotOptimize(HomeStalls->catalogueCount);
  }
  state.counters["entries"] = double(HomeStalls->catalogueCount);
  state.counters["items"] = double(ItemTable->ItemCount());
}
BENCHMARK(BM_BuyUpCatalogueOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
