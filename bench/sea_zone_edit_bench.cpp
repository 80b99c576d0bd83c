// The sea-zone editor against the 20 ms frame: while a facility follows the cursor the placement
// check runs every frame (a water gate's 36 x 33 cells, all open sea so none ends it early), and
// in remove mode the hover scan walks 1,000 facilities with none under the cursor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/sea_zone_edit.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/normal_map.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

class SeaZoneEditFixture {
 public:
  SeaZoneEditFixture() {
    root.Dir().MakeDir("pic");
    root.Dir().MakeDir("dat");
    MapCtrl.Create();
    TRusk_Draw& ground = GroundDrawer.Create();
    ground.map.width = 300;
    ground.map.height = 250;
    ground.map.walkBits.assign(NormalMap::kWalkBytes, 0xFF);
    ground.map.seaBlockBits.assign(NormalMap::kSeaBytes, 0);
    edit = &SeaZoneEdit.Create();
  }
  ~SeaZoneEditFixture() { FreeAllGlobals(); }

  TZUL_SeaZoneEdit* edit = nullptr;

 private:
  MapDataRoot root;
};

void BM_SeaZoneGatePlacementCheck(benchmark::State& state) {
  SeaZoneEditFixture fixture;
  fixture.edit->chosenKind = 6;
  bool fits = false;
  for (auto _ : state) {
    fits = fixture.edit->CheckPlacement(8000, 3000);
    benchmark::DoNotOptimize(fits);
  }
  if (!fits) state.SkipWithError("the gate's cells are not all open");
}
BENCHMARK(BM_SeaZoneGatePlacementCheck)->Unit(benchmark::kMicrosecond);

void BM_SeaZoneRemoveModeScan(benchmark::State& state) {
  SeaZoneEditFixture fixture;
  std::vector<SeaZoneRecord> records;
  for (int32_t i = 0; i < 1000; ++i)
    records.push_back({50, uint16_t(1000 + 48 * (i % 200)), uint16_t(1000 + 48 * (i / 200)), 100});
  fixture.edit->LoadElements(WriteSeaZoneData(records));
  fixture.edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  fixture.edit->MouseMove(700, 580);
  for (auto _ : state) {
    fixture.edit->ScanHover();
    benchmark::DoNotOptimize(fixture.edit->hoverIndex);
  }
  if (fixture.edit->count != 1000 || fixture.edit->hoverIndex != -1)
    state.SkipWithError("the scan did not walk 1000 facilities");
}
BENCHMARK(BM_SeaZoneRemoveModeScan)->Unit(benchmark::kMicrosecond);

}  // namespace
