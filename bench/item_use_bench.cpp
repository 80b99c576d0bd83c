// Item use: a right press on an item that no id switch claims, so that it passes every refusal
// and all five switches down to the kind fallback; and the timed item effects' countdown over
// fifty running slots, which the scene drawing runs every frame (a 20 ms frame is the budget).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/globals.h"
#include "base/item_table.h"
#include "tests/support/fake_clock.h"
#include "windows/items/use/item_use.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_manager.h"

namespace {

constexpr uint16_t kUnclaimedItem = 30500;  // kind 39, use class 0: the fallback does nothing

void BM_ItemUseThroughEverySwitch(benchmark::State& state) {
  ItemTable.Create();
  ItemDef def;
  def.SetName("bench").SetId(kUnclaimedItem).SetKind(39);
  ItemTable->Add(def);
  wb_Role1.Create();
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  wb_Role1->AddItem(kUnclaimedItem, 0, 0, 0);
  const UsePiece piece{3, 0, kUnclaimedItem, 0, 0, 0};
  for (auto _ : state) {
    UseInventoryPiece(piece);
    benchmark::ClobberMemory();
  }
  FreeAllGlobals();
}
BENCHMARK(BM_ItemUseThroughEverySwitch);

void BM_EffectTickOverFiftySlots(benchmark::State& state) {
  FakeClock clock;
  TEffectManager effects;
  for (int32_t id = 1; id <= TEffectManager::kSlots; ++id) {
    effects.Start(id, 0, INT64_C(1) << 50, 0, 0, {});
  }
  for (auto _ : state) {
    clock.Advance(TEffectManager::kTickMs);
    effects.Tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EffectTickOverFiftySlots);

}  // namespace
