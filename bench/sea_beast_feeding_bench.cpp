// The sacred beast's feeding form rebuilds its grid from the role's item bag in every frame: a
// full bag of 515 entries, a third beast food by id, a third by attribute code and a third not
// food, must be checked and listed well inside the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/globals.h"
#include "base/item_table.h"
#include "features/sea/base/feed_st_beast_form.h"
#include "world/role/own_role.h"

namespace {

void BM_FeedStBeastFillGrid(benchmark::State& state) {
  ItemTable.Create();
  wb_Role1.Create();
  constexpr uint16_t kByCode = 40001, kNotFood = 41001;
  ItemDef food{};
  food.SetId(kByCode).SetAttribute(1, 8002, 0);
  ItemTable->Add(food);
  ItemDef other{};
  other.SetId(kNotFood).SetAttribute(1, 7000, 0);
  ItemTable->Add(other);
  Twb_Role& role = *wb_Role1;
  role.bagLen[4] = Twb_Role::kBagSlots;
  for (int32_t k = 0; k < Twb_Role::kBagSlots; ++k) {
    const uint16_t id = k % 3 == 0 ? uint16_t(59001 + k % 96) : k % 3 == 1 ? kByCode : kNotFood;
    role.bags[4][size_t(k)] = {id, 1, 0, 1, 0, 0};
  }
  TZUL_FeedStBeastForm form;
  for (auto _ : state) {
    form.FillGrid();
    benchmark::DoNotOptimize(form.Grid->Sections[3].data());
  }
  FreeAllGlobals();
}
BENCHMARK(BM_FeedStBeastFillGrid)->Unit(benchmark::kMillisecond);

}  // namespace
