// The own role's two heaviest steps: entering the world with the full role record (515 listed
// pieces, nine of them worn, read, compacted and shown on the own man) and one ageing step over
// bags 3 to 5 filled to their 515 slots each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "handlers/core/login_handlers.h"
#include "tests/support/item_defs.h"
#include "tests/support/role_record_bytes.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kBagKindsOfValues[] = {1, 12, 21, 34, 40};  // one per bag; 21 ages

uint16_t ValuesItemId(int32_t i) {
  return uint16_t(20000 + i);
}

void DefineValuesItems() {
  for (int32_t i = 0; i < 50; ++i) {
    DefineTestItem(
        {.id = ValuesItemId(i), .kind = kBagKindsOfValues[i % 5], .equipSlot = uint8_t(i % 9 + 1)});
  }
}

// 515 pieces of 50 items; the first nine of bags 1 and 2 are worn as well.
std::string FullRecordMessage() {
  RoleRecordBytes record;
  for (int32_t k = 0; k < Twb_Role::kBagSlots; ++k) {
    record.items.push_back({ValuesItemId(k % 50), uint16_t(k), uint8_t(k % 200)});
  }
  for (int32_t j = 0; j < 9; ++j) record.worn[size_t(j)] = record.items[size_t(j % 2 + 5 * j)];
  for (int code = 21; code <= 255; ++code) record.Attribute(uint8_t(code), code);
  return record.Message(51);
}

void BM_EnterWorldRecord(benchmark::State& state) {
  DefineValuesItems();
  const std::string message = FullRecordMessage();
  for (auto _ : state) {
    state.PauseTiming();
    wb_Role1.Create();
    state.ResumeTiming();
    HandleEnterWorld(message);
    benchmark::DoNotOptimize(wb_Role1->itemTotal);
  }
  FreeAllGlobals();
}
BENCHMARK(BM_EnterWorldRecord)->Unit(benchmark::kMicrosecond);

void BM_AgeItems(benchmark::State& state) {
  DefineValuesItems();
  Twb_Role& role = wb_Role1.Create();
  for (int32_t bag = 3; bag <= 5; ++bag) {
    for (int32_t k = 0; k < Twb_Role::kBagSlots; ++k) {
      role.bags[size_t(bag)][size_t(k)] = {
          ValuesItemId(bag - 1 + 5 * (k % 10)), uint16_t(k), 100, 1, 0, 0};
    }
    role.bagLen[size_t(bag)] = role.bagCount[size_t(bag)] = Twb_Role::kBagSlots;
  }
  for (auto _ : state) {
    role.AgeItems();
    benchmark::DoNotOptimize(role.bags[3][0].variant);
    if (role.bags[3][0].variant == 2) {
      state.PauseTiming();
      for (int32_t bag = 3; bag <= 5; ++bag) {
        for (ItemSlot& slot : role.bags[size_t(bag)]) slot.variant = 100;
      }
      state.ResumeTiming();
    }
  }
  FreeAllGlobals();
}
BENCHMARK(BM_AgeItems)->Unit(benchmark::kMicrosecond);

}  // namespace
