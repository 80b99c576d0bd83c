// A headquarters zone against the 20 ms tick: entering it (or a siege) rebuilds the draw layers
// and the walk mask from a full zone slot of 1,500 records: walls, banners and three-piece
// furniture in no particular order, with their piece pictures in the archive.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/housing/layout/home_piece_cache.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/tests/zone_table_bytes.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/men/man_manager.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

// The models are dealt out in rotation, so each fills every fourth record of the slot; a model
// added here also gets its piece picture in the constructor.
constexpr uint16_t kZoneBenchModels[] = {1, 42, zone_bytes::kThreePieceModel, 2};

class FullZoneFixture {
 public:
  FullZoneFixture() {
    zone_bytes::WriteZoneTables(root.Dir());
    MrgWriter pictures;
    std::vector<uint16_t> pieces{1, 2, 3, 4, 5, 6};
    // A model's own piece number is its model number plus the base, added to pieces 1 to 6, so
    // every model in the rotation has a picture entry.
    for (uint16_t model : kZoneBenchModels) pieces.push_back(zone_bytes::kZonePieceBase + model);
    for (uint16_t piece : pieces) {
      pictures.Add(LayoutPieceCache::EntryName(piece),
                   EightBitEntry(120, 80, {0x001F, 0}, std::vector<uint8_t>(9600, 1)));
    }
    root.Dir().Write("pic/KComMrg.Mrg", pictures.Build());
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 9601;
    TRusk_KDraw& layout = ZoneLayout.Create();
    layout.gridW = 6300;
    layout.gridH = 2000;
    layout.freeRect = {20, 45, 93, 84};
    TRusk_KBuildingNPC::Slot& slot = layout.building->slots[2];
    for (int32_t i = 0; i < TRusk_KBuildingNPC::kRecords; ++i) {
      // 37 shares no factor with 1,500, so the product modulo the record count visits each value
      // once and no two records get the same cell. Record 1 gives 37, cell (57, 45); record 2
      // gives 74, cell (34, 46). The cells span x 20 to 79 and y 45 to 69.
      const int32_t shuffled = i * 37 % TRusk_KBuildingNPC::kRecords;
      const uint16_t model = kZoneBenchModels[size_t(i) % std::size(kZoneBenchModels)];
      slot[size_t(i)] = {TRusk_KBuildingNPC::KindCodeOf(model),
                         model,
                         uint16_t(20 + shuffled % 60),
                         uint16_t(45 + shuffled / 60),
                         1,
                         0,
                         1,
                         1,
                         0};
    }
  }
  // The body runs before the members are destroyed, so the globals are released while the data
  // folder still exists.
  ~FullZoneFixture() { FreeAllGlobals(); }

 private:
  MapDataRoot root;
};

void BM_RebuildFullZone(benchmark::State& state) {
  FullZoneFixture fixture;
  for (auto _ : state) ZoneLayout->building->RebuildFromZone();
  // Read after the loop, this is the count left by the last rebuild.
  state.counters["objects"] = double(ZoneLayout->layerCounts[1]);
}
BENCHMARK(BM_RebuildFullZone)->Unit(benchmark::kMicrosecond);

}  // namespace
