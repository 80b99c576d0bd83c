// The coaches and ferries of a busy map: one tick of 100 vehicles moving along 40-waypoint legs,
// and their pass into the map control's draw list near the view, against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kWaypoints = 40;

// Every leg of line 1: a zigzag of 40 waypoints 60 pixels apart.
std::string ZigzagPaths() {
  std::string records;
  for (int leg = 1; leg <= 27; ++leg) {
    std::string r(256, '\0');
    r[0] = 1;
    r[1] = char(leg);
    r[3] = char(kWaypoints);
    for (int j = 0; j < kWaypoints; ++j) {
      char* e = r.data() + 6 + (j + 1) * 5;
      StoreLe16(e + 1, uint16_t(400 + 60 * j));
      StoreLe16(e + 3, uint16_t(400 + (j % 2) * 60));
    }
    records += r;
  }
  return records;
}

// 100 vehicles of line 1 under way on leg 1→2, spread along it.
class BusyLine {
 public:
  BusyLine() {
    wb_NowTime = 1000;
    SceneCtrl.Create().mapNumber = 9001;
    MapCtrl.Create();
    TVorn_CartManager& manager = CartManager.Create();
    manager.MutableData().LoadPaths(ZigzagPaths());
    for (uint16_t run = 0; run < TVorn_CartManager::kMaxCarts; ++run) {
      TVorn_Cart& cart = *manager.AddCart(uint16_t(100 + run));
      cart.SetId(uint16_t(100 + run));
      cart.SetLineLook(1);
      const std::span<const CartPoint> leg = manager.Data().Leg(1, 1);
      TVorn_CartManager::PlaceOnLeg(cart, leg, run % (kWaypoints - 1), 1, 2);
    }
  }
  ~BusyLine() {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
};

void BM_HundredVehiclesTick(benchmark::State& state) {
  BusyLine line;
  const std::span<const CartPoint> leg = CartManager->Data().Leg(1, 1);
  for (auto _ : state) {
    wb_NowTime += 20;
    CartManager->Tick();
    // A vehicle at the end of its leg starts it again, so that all 100 keep moving.
    for (int32_t slot = 0; slot < CartManager->TopCount; ++slot) {
      TVorn_Cart* cart = CartManager->GetCart(slot);
      if (!cart->Moving) TVorn_CartManager::PlaceOnLeg(*cart, leg, 0, 1, 2);
    }
  }
}
BENCHMARK(BM_HundredVehiclesTick);

void BM_HundredVehiclesIntoTheDrawList(benchmark::State& state) {
  BusyLine line;
  for (auto _ : state) {
    MapCtrl->ClearDrawList();
    CartManager->AddToDrawList(600, 200);
    benchmark::DoNotOptimize(MapCtrl->DrawCount());
  }
}
BENCHMARK(BM_HundredVehiclesIntoTheDrawList);

}  // namespace
