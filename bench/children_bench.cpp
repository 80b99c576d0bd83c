// The children at the manager's cap: 2,800 children walking their legs over a map, a thousand of
// them near the view, beside a full street-child registry (half followers, half away). One
// iteration is the children's share of a scene tick (every child's frame, the registry's expiry
// scan), or of a frame (the children near the view put into the depth-sorted list), against the
// 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "features/society/children/child_kids.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kViewX = 4000, kViewY = 4000;
constexpr uint16_t kMap = 1001;
// Children stand in a square of this side around the view's centre: about a third in view.
constexpr int32_t kSpread = 1500;

int32_t Spot(int32_t centre) {
  return centre + int32_t(SharedRandom(kSpread)) - kSpread / 2;
}

class CrowdOfChildren {
 public:
  explicit CrowdOfChildren(benchmark::State& state) : kept_(state) {
    wb_NowTime = 1000;
    SceneCtrl.Create().mapNumber = kMap;
    Twb_MapCtrl& view = MapCtrl.Create();
    view.ViewX = kViewX;
    view.ViewY = kViewY;
    TVorn_ChildManager& children = ChildManager.Create();
    for (int32_t i = 0; i < TVorn_ChildManager::kSlots; ++i) {
      TVorn_ChildMan& child = *children.GetChild(children.AddChild(TVorn_ChildMan::kIdOffset + i));
      child.SetMapId(kMap);
      child.PlaceAt(Spot(kViewX + 400), Spot(kViewY + 300), 4);
    }
    TVorn_KidManager& kids = KidManager.Create();
    for (int32_t i = 0; i < TVorn_KidManager::kEntries; ++i) {
      KidEntry& entry = kids.Entries[size_t(i)];
      entry.id = TVorn_ChildMan::kIdOffset + 100'000 + i;
      entry.state = i % 2 == 0 ? kChildWithOwner : kChildAwayFirst;
    }
    kids.Top = TVorn_KidManager::kEntries;
    StampAwayEntries();
  }
  // Children that stand take a new leg.
  static void KeepWalking() {
    for (int32_t i = 0; i < ChildManager->Top; ++i) {
      TVorn_ChildMan& child = *ChildManager->GetChild(i);
      if (child.Action == TVorn_ChildMan::kStanding)
        child.StartLeg(Spot(kViewX + 400), Spot(kViewY + 300));
    }
  }
  // The away entries had news just now: none of them expires while the benchmark runs.
  static void StampAwayEntries() {
    for (KidEntry& entry : KidManager->Entries) entry.arrivalTime = wb_NowTime;
  }

 private:
  KeptState kept_;
};

void BM_ChildrenTick(benchmark::State& state) {
  CrowdOfChildren crowd(state);
  int64_t ticks = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    if (++ticks % 1000 == 0) CrowdOfChildren::StampAwayEntries();
    CrowdOfChildren::KeepWalking();
    ChildManager->Tick();
  }
  state.counters["kids"] = double(KidManager->Top);
  state.SetItemsProcessed(int64_t(state.iterations()) * ChildManager->Top);
}
BENCHMARK(BM_ChildrenTick)->Unit(benchmark::kMicrosecond);

void BM_ChildrenIntoTheDrawList(benchmark::State& state) {
  CrowdOfChildren crowd(state);
  Twb_MapCtrl& view = *MapCtrl;
  for (auto _ : state) {
    view.ClearDrawList();
    ChildManager->AddVisibleToDrawList(kViewX, kViewY);
    benchmark::DoNotOptimize(view.DrawCount());
  }
  state.counters["entries"] = double(view.DrawCount());
}
BENCHMARK(BM_ChildrenIntoTheDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
