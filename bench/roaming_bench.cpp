// The ground and the monsters of a full map against the 20 ms frame: the frame's collect pass
// over 10,000 ground items, and the tick of 3,200 roaming monsters resting, choosing targets and
// walking round their homes.
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

// A scene map of 300 x 300 free cells with the own man in its middle.
class RoamingMap {
 public:
  explicit RoamingMap(uint8_t sceneMode) : savedRoot_(DataRoot) {
    DataRoot = dir_.Path();
    dir_.MakeDir("pic");
    dir_.MakeDir("dat");
    SeedSharedRandom(40);
    wb_NowTime = 100000;
    SceneCtrl.Create().sceneMode = sceneMode;
    SceneHandle.Create();
    SceneHandle->rows = SceneHandle->columns = 300;
    CreatePathFinders();
    MapCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    ManManager->ownMan->PlaceAt(3000, 3000, 4);
  }
  ~RoamingMap() {
    FreePathFinders();
    FreeAllGlobals();
    wb_NowTime = 0;
    DataRoot = savedRoot_;
  }
  RoamingMap(const RoamingMap&) = delete;
  RoamingMap& operator=(const RoamingMap&) = delete;

 private:
  TempDir dir_;
  std::string savedRoot_;
};

// Every slot filled, over a map of 4000 x 2500 pixels; the view takes the part it shows.
void BM_CollectGroundItems10000(benchmark::State& state) {
  RoamingMap map(0);
  GdItemManager.Create();
  for (int32_t i = 0; i < Twb_GdItemManager::kSlots; ++i) {
    GdItemManager->AddItem(uint16_t(20000 + i % 50), 4, 3, uint16_t(SharedRandom(2500)),
                           uint16_t(SharedRandom(4000)));
  }
  for (auto _ : state) {
    MapCtrl->ClearDrawList();
    GdItemManager->CollectDrawItems(1600, 1000);
    benchmark::DoNotOptimize(MapCtrl->DrawCount());
  }
}
BENCHMARK(BM_CollectGroundItems10000)->Unit(benchmark::kMicrosecond);

// 3,200 monsters with homes spread over the map, one tick of 20 ms each iteration.
void BM_UpdateAll3200Hunters(benchmark::State& state) {
  RoamingMap map(1);
  HunterManager.Create();
  for (int32_t i = 0; i < Twb_HunterManager::kSlots; ++i) {
    Twb_Hunter& h = *HunterManager->GetHunter(HunterManager->AddHunter(uint16_t(i), 0, 50001));
    h.X = h.StartX = h.TargetX = h.HomeX = 200 + SharedRandom(5600);
    h.Y = h.StartY = h.TargetY = h.HomeY = 200 + SharedRandom(5600);
    h.ShowFrom[3] = 255;
    h.ShowByHour();
    h.StateTime = wb_NowTime - uint32_t(SharedRandom(1200));
  }
  for (auto _ : state) {
    wb_NowTime += 20;
    HunterManager->UpdateAll();
  }
}
BENCHMARK(BM_UpdateAll3200Hunters)->Unit(benchmark::kMicrosecond);

}  // namespace
