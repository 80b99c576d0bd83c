// The frame's depth-ordered draw list filled to its cap of 2,000 entries (foot points spread
// over a screen, many of them equal) and read once in order, as a crowded frame does.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "world/scene/draw_list.h"

namespace {

void BM_DrawListOf2000(benchmark::State& state) {
  std::mt19937 rng(151);
  std::vector<TDrawItem> items;
  for (int32_t i = 0; i < TDrawList::kCapacity; ++i)
    items.push_back({int32_t(rng() % 800), int32_t(rng() % 600), nullptr, i, MapObjectKind::kMan});
  TDrawList list;
  for (auto _ : state) {
    list.Clear();
    for (const TDrawItem& item : items) list.Add(item);
    benchmark::DoNotOptimize(list[0].ElemNo);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * TDrawList::kCapacity);
}
BENCHMARK(BM_DrawListOf2000)->Unit(benchmark::kMicrosecond);

}  // namespace
