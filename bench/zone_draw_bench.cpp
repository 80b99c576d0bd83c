// A headquarters zone's frame (scene mode 6) against the 20 ms tick: the floor drawn, the object
// layer near the view listed for the map's depth list and each object drawn by its state, with
// stone walls joined to their neighbours and more piece kinds than the picture cache holds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "features/housing/layout/home_piece_cache.h"
#include "features/housing/layout/zone_layout.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

// 2,500 pieces: 500 on the floor; of the objects, every fourth a stone wall piece along a row,
// the rest 60 kinds of pictures (the cache holds 50).
constexpr int32_t kZoneKinds = 60, kZoneFloor = 500, kZoneObjects = 2000;

void WriteZonePieces(const TempDir& dir) {
  MrgWriter pictures;
  for (int32_t k = 1; k <= kZoneKinds; ++k) {
    pictures.Add(LayoutPieceCache::EntryName(uint16_t(1100 + k)),
                 EightBitEntry(96, 100, {0, uint16_t(0x0841 * k)}, std::vector<uint8_t>(9600, 1)));
  }
  for (uint16_t piece = 1; piece <= 10; ++piece) {
    pictures.Add(LayoutPieceCache::EntryName(piece),
                 EightBitEntry(96, 160, {0, 0x7BEF}, std::vector<uint8_t>(96 * 160, 1)));
  }
  dir.Write("pic/KComMrg.Mrg", pictures.Build());
}

void BM_ZoneSceneFrame(benchmark::State& state) {
  map_fixtures::MapDataRoot root;
  WriteZonePieces(root.Dir());
  CreateFramePictures();
  SceneCtrl.Create().sceneMode = 6;
  ManManager.Create(1).AddOwnMan();
  TRusk_KDraw& layout = ZoneLayout.Create();
  layout.gridW = 2400;
  layout.gridH = 1600;
  for (int32_t i = 0; i < kZoneFloor; ++i) {
    layout.layers[TRusk_KDraw::kFloorLayer][size_t(i)] = {
        uint16_t(1101 + i % kZoneKinds), 20 + i % 25, 20 + i / 25, 0, 0, uint16_t(i % 1500)};
  }
  for (int32_t i = 0; i < kZoneObjects; ++i) {
    const int32_t x = 20 + i % 40, y = 20 + i / 40;
    const bool wall = i % 4 == 0;
    const uint16_t piece = wall ? uint16_t(1 + i % 3) : uint16_t(1101 + i % kZoneKinds);
    const uint16_t record = uint16_t(i % 1500);
    layout.layers[TRusk_KDraw::kObjectLayer][size_t(i)] = {piece, x, y, 0, 0, record};
    if (wall) *layout.WallAt(x, y, TRusk_KDraw::kObjectLayer) = {piece, record};
    ZoneObjRd& r = layout.building->slots[0][record];
    r = {0, uint16_t(3 + i % 90), uint16_t(x), uint16_t(y), 1, uint8_t(i % 5 == 0 ? 3 : 0), 1, 1,
         2};
  }
  std::vector<int32_t> objects;
  const int32_t viewX = 992, viewY = 276;  // the pieces' middle mid-screen
  for (auto _ : state) {
    layout.DrawInScene(viewX, viewY, objects);
    for (int32_t position : objects) layout.DrawZoneObject(viewX, viewY, 0, 0, position);
  }
  state.counters["objects"] = double(objects.size());
  FreeAllGlobals();
}
BENCHMARK(BM_ZoneSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
