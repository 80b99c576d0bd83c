// The ship manager at its fullest against the 20 ms tick: 2400 sailing player ships, 50
// computer ships, 1000 shots in flight and 1000 hit effects, stepped once a tick (shots that land
// are fired again so that the load stays); and the ships' source of the map's draw list with
// every ship inside the view.
#include <benchmark/benchmark.h>

#include <string>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "bench/kept_state.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSeaBenchViewX = 4000, kSeaBenchViewY = 3000;

class FullSea {
 public:
  explicit FullSea(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    dir_.MakeDir("pic");
    dir_.MakeDir("dat");
    wb_NowTime = 1000000;
    wb_Role1.Create().roleId = 1;
    SceneCtrl.Create().mapNumber = 9804;
    MapCtrl.Create();
    TVorn_BoatManager& boats = BoatManager.Create();
    for (int32_t i = 0; i < kPlayerShipSlots; ++i) {
      const int32_t x = kSeaBenchViewX - 100 + (i % 60) * 17, y = kSeaBenchViewY + (i / 60) * 18;
      boats.AddBoat(i + 2, uint8_t(i % 8 + 1), "ship", x, y, 1000, 1000);
      TVorn_Boat& ship = *boats.boats[size_t(i)];
      ship.SetState(kBoatSailing);
      ship.courseX = 30;
      ship.targetX = x + 100000;
      ship.targetY = y;
    }
    for (int32_t i = 0; i < kNpcShipSlots; ++i) {
      std::string record;
      AppendLe32(record, uint32_t(100000001 + 10 * i + i % 6));
      AppendLe16(record, uint16_t(kSeaBenchViewX + 10 * i));
      AppendLe16(record, uint16_t(kSeaBenchViewY + 300));
      AppendLe16(record, 1000);
      AppendLe32(record, 0);
      boats.ReadBoat(record);
    }
    FillShots();
    for (int32_t i = 0; i < kHitEffectSlots; ++i) {
      boats.AddHitEffect(i, uint8_t(i % 10 + 1), kSeaBenchViewX + i, kSeaBenchViewY, i + 2);
    }
  }

  // Long shots across the sea, so that few land between two refills.
  void FillShots() {
    TVorn_BoatManager& boats = *BoatManager;
    for (int32_t i = boats.shotCount; i < kShotSlots; ++i) {
      boats.AddShot(uint16_t(i), 1, 45, 1000 + i, 1000, 11000, 8000 + i % 500, false, false, 2);
    }
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_SeaShipsTick(benchmark::State& state) {
  FullSea sea(state);
  for (auto _ : state) {
    wb_NowTime += 20;
    BoatManager->Tick();
    sea.FillShots();
  }
  state.counters["ships"] = double(BoatManager->boatCount + BoatManager->npcBoatCount);
  state.counters["shots"] = double(BoatManager->shotCount);
}
BENCHMARK(BM_SeaShipsTick);

void BM_SeaShipsDrawSource(benchmark::State& state) {
  FullSea sea(state);
  for (auto _ : state) {
    MapCtrl->ClearDrawList();
    BoatManager->AddToDrawList(kSeaBenchViewX, kSeaBenchViewY);
    benchmark::DoNotOptimize(MapCtrl->DrawCount());
  }
  state.counters["listed"] = double(MapCtrl->DrawCount());
}
BENCHMARK(BM_SeaShipsDrawSource);

}  // namespace
