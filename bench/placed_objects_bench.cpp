// The placed map objects against the 20 ms frame (share_of_20ms), beside the draw list of 2,000:
// a full registry of 2,500 objects (campfires, sand castles, work areas of each type, wish
// trees) ticked once a frame; its draw source handing the objects near the view to the map's
// depth list and drawing them; and the walk test of a click over the 51 x 39 cells of the
// path search window asking every cell whether a work area blocks it (1,000 work areas, the
// first ask after a change sorting their blocker cells).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr int32_t kPlacedViewX = 2000, kPlacedViewY = 2000;

// 2,500 objects spread over a 3,000 x 3,000 square round the view, a third of them near it;
// in turn a campfire, a castle with its value popping, a wish tree and two work areas.
TVorn_ItemNpcManager& FullRegistry() {
  TVorn_ItemNpcManager& registry = ItemNpcManager.Create();
  registry.LoadPictures(PlacedKind::kWorkArea);
  for (int32_t k = 0; k < TVorn_ItemNpcManager::kSlots; ++k) {
    const int32_t x = 500 + (k * 613) % 3000, y = 500 + (k * 389) % 3000;
    switch (k % 5) {
      case 0:
        registry.AddItemNpc(k, PlacedKind::kCampfire, x, y, uint8_t(1 + k % 5), uint8_t(k % 3));
        break;
      case 1:
        registry.AddItemNpc(k, PlacedKind::kSandCastle, x, y, 1, uint8_t(k % 120));
        registry.SetValue(PlacedKind::kSandCastle, k, uint8_t((k + 7) % 120), 255);
        break;
      case 2:
        registry.AddItemNpc(k, PlacedKind::kWishTree, x, y, uint8_t(1 + k % 200), 0);
        break;
      default:
        registry.AddItemNpc(k, PlacedKind::kWorkArea, x, y, 1, uint8_t(1 + k % 4));
    }
  }
  return registry;
}

void BM_PlacedObjectsTick(benchmark::State& state) {
  KeptState kept(state);
  TVorn_ItemNpcManager& registry = FullRegistry();
  wb_NowTime = 1000;
  for (auto _ : state) {
    wb_NowTime += 20;
    registry.Tick();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * registry.TopCount());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ItemNpcManager.Free();
}
BENCHMARK(BM_PlacedObjectsTick)->Unit(benchmark::kMicrosecond);

// The map's placed-object source: the list cleared, the objects near the view added in depth
// order and each drawn into the frame (pictures not loaded: the decisions, not the blits).
void BM_PlacedObjectsDrawSource(benchmark::State& state) {
  KeptState kept(state);
  FullRegistry();
  FramePic.Create().SetSize(800, 600);
  Twb_MapCtrl& view = MapCtrl.Create();
  int64_t listed = 0;
  for (auto _ : state) {
    view.ClearDrawList();
    ItemNpcManager->AddToDrawList(kPlacedViewX, kPlacedViewY);
    for (int32_t i = 0; i < view.DrawCount(); ++i)
      view.DrawItem(i).Obj->Draw(kPlacedViewX, kPlacedViewY);
    listed += view.DrawCount();
  }
  state.counters["listed"] = double(listed) / double(state.iterations());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  MapCtrl.Free();
  FramePic.Free();
  ItemNpcManager.Free();
}
BENCHMARK(BM_PlacedObjectsDrawSource)->Unit(benchmark::kMicrosecond);

// One click's path search window of 51 x 39 ground cells, each asked of the full registry;
// with the argument 1 an area is placed before every click, so each click sorts the blockers
// again.
void BM_HitsBlockerSearchWindow(benchmark::State& state) {
  TVorn_ItemNpcManager& registry = FullRegistry();
  const bool changing = state.range(0) != 0;
  constexpr int32_t kColumns = 51, kRows = 39;
  const int32_t firstColumn = kPlacedViewX / 16, firstRow = kPlacedViewY / 16;
  int64_t blocked = 0;
  for (auto _ : state) {
    if (changing) {
      registry.RemoveItemNpc(3, PlacedKind::kWorkArea);
      registry.AddItemNpc(3, PlacedKind::kWorkArea, kPlacedViewX, kPlacedViewY, 1, WorkAreaType::kMining);
    }
    for (int32_t row = 0; row < kRows; ++row)
      for (int32_t column = 0; column < kColumns; ++column)
        blocked += registry.HitsBlocker(firstColumn + column, firstRow + row);
  }
  state.counters["blocked cells"] = double(blocked) / double(state.iterations());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ItemNpcManager.Free();
}
BENCHMARK(BM_HitsBlockerSearchWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
