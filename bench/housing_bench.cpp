// A village's house objects against the 20 ms tick: one changed house (188.34) in the world view
// redraws the map's 100 plot slots with their pictures found by name, and a full house list
// (188.16) of 255 records rebuilds the records and the slots. A furnished interior's draw layers
// and walk mask are rebuilt from its 120 items. A house interior's frame (scene mode 8) draws its
// floor and hands its furniture pieces to the map's depth list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_piece_cache.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/tests/layout_table_bytes.h"
#include "gfx/sprites/frame_pics.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

constexpr uint16_t kVillage = 21006;

std::string House(int32_t owner, uint8_t plot, uint8_t kind, uint8_t door) {
  return Bytes()
      .I32(owner)
      .I32(0)
      .U8(plot)
      .U8(kind)
      .U8(door)
      .U8(1)
      .U8(3)
      .ShortText("house", 17)
      .str();
}

class HousingFixture {
 public:
  HousingFixture() {
    // The pictures every plot of the village can show: houses, closed doors and signs.
    MrgWriter pictures;
    for (int32_t kind = 1; kind <= 11; ++kind) {
      for (int32_t base : {2100000, 2100200, 2100300, 2100600}) {
        pictures.Add(std::to_string(base + kind),
                     EightBitEntry(60, 60, {0x001F, 0}, std::vector<uint8_t>(3600, 1)));
      }
    }
    for (int32_t sign = 21031; sign <= 21036; ++sign) {
      pictures.Add(std::to_string(sign),
                   EightBitEntry(20, 20, {0x07E0, 0}, std::vector<uint8_t>(400, 1)));
    }
    root.Dir().Write("pic/Scene2.mrg", pictures.Build());
    std::filesystem::create_directories(root.Dir().Path() + "/dat");
    SceneCtrl.Create().sceneMode = 1;
    SceneHandle.Create();
    HomeHandle.Create();
  }
  ~HousingFixture() { FreeAllGlobals(); }

 private:
  MapDataRoot root;
};

std::string VillageList(size_t records) {
  std::string payload = Bytes{16}.U16(kVillage).str();
  for (size_t i = 0; i < records; ++i) {
    payload += House(int32_t(i + 1), uint8_t(i % 23 + 1), uint8_t(i % 11 + 1), uint8_t(i % 2 + 1));
  }
  return payload;
}

void BM_OneChangedHouse(benchmark::State& state) {
  HousingFixture fixture;
  Dispatch(188, VillageList(23));
  uint8_t kind = 1;
  for (auto _ : state) {
    kind = uint8_t(kind % 11 + 1);
    Dispatch(188, Bytes{34}.U16(kVillage).Raw(House(5, 7, kind, 2)).str());
  }
}
BENCHMARK(BM_OneChangedHouse)->Unit(benchmark::kMicrosecond);

void BM_FullHouseList(benchmark::State& state) {
  HousingFixture fixture;
  const std::string payload = VillageList(255);
  for (auto _ : state) Dispatch(188, payload);
  state.counters["houses"] = double(HomeHandle->Houses.size());
}
BENCHMARK(BM_FullHouseList)->Unit(benchmark::kMicrosecond);

// A furnished interior: 120 items of 21 pieces each (2,500 fit the furniture layer), placed in
// no particular order, with 21 piece pictures in the archive.
class FurnishedInteriorFixture {
 public:
  static constexpr int32_t kPieces = 21;

  FurnishedInteriorFixture() {
    std::string pieceTable;
    MrgWriter pictures;
    layout_bytes::Model model{0, 1, 1, {}};
    for (int32_t i = 0; i < kPieces; ++i) {
      const uint16_t piece = uint16_t(100 + i);
      pieceTable += layout_bytes::PieceRecord(piece, uint8_t(i % 2), 1, uint8_t(i));
      pictures.Add(TKTAL_CachePic::EntryName(piece),
                   EightBitEntry(120, 80, {0x001F, 0}, std::vector<uint8_t>(9600, 1)));
      model.pieces.push_back({piece, i % 3 - 1, i / 3 - 3});
    }
    root.Dir().Write("pic/Tal_Kbjs.pkb", pieceTable);
    root.Dir().Write("pic/Tal_Kcbs.pkb", layout_bytes::ModelTable({layout_bytes::Model{}, model}));
    root.Dir().Write("pic/HomeObj.mrg", pictures.Build());
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 23001;
    TTAL_KDraw& layout = HomeLayout.Create();
    layout.gridW = 960;
    layout.gridH = 640;
    TTAL_KBuildingNPC::Slot& slot = layout.building->slots[2];
    for (int32_t i = 0; i < TTAL_KBuildingNPC::kRecords; ++i) {
      const int32_t shuffled = i * 37 % TTAL_KBuildingNPC::kRecords;
      slot[size_t(i)] = {
          1, uint16_t(20 + shuffled % 12 * 2), uint16_t(20 + shuffled / 12 * 2), 1, 0, 1, 1};
    }
  }
  ~FurnishedInteriorFixture() { FreeAllGlobals(); }

 private:
  MapDataRoot root;
};

void BM_RebuildFurnishedInterior(benchmark::State& state) {
  FurnishedInteriorFixture fixture;
  for (auto _ : state) HomeLayout->building->RebuildFromSlot();
  state.counters["pieces"] = double(HomeLayout->furnitureCount);
}
BENCHMARK(BM_RebuildFurnishedInterior)->Unit(benchmark::kMicrosecond);

// 2,500 pieces of 40 pictures (the cache holds 50) on the cells of a furnished room: 500 on the
// floor, the rest furniture drawn one by one as the map's depth list reaches them.
constexpr int32_t kHomePieceKinds = 40, kHomePieces = 2500, kHomeFloorPieces = 500;

void WriteHomePieces(const TempDir& dir) {
  MrgWriter pictures;
  std::string table;
  for (int32_t k = 1; k <= kHomePieceKinds; ++k) {
    const uint16_t piece = uint16_t(500 + k);
    pictures.Add(TKTAL_CachePic::EntryName(piece),
                 EightBitEntry(96, 100, {0, uint16_t(0x0841 * k)}, std::vector<uint8_t>(9600, 1)));
    table += layout_bytes::PieceRecord(piece, uint8_t(k % 2), 1, 0);
  }
  dir.Write("pic/HomeObj.mrg", pictures.Build());
  dir.Write("pic/Tal_Kbjs.pkb", table);
  dir.Write("pic/Tal_Kcbs.pkb", layout_bytes::ModelTable({layout_bytes::Model{}}));
}

void BM_HomeInteriorFrame(benchmark::State& state) {
  MapDataRoot root;
  WriteHomePieces(root.Dir());
  CreateFramePictures();
  SceneCtrl.Create().sceneMode = 8;
  SceneCtrl->mapNumber = 23001;
  TTAL_KDraw& layout = HomeLayout.Create();
  layout.gridW = 1152;
  layout.gridH = 768;
  for (int32_t i = 0; i < kHomePieces; ++i) {
    TTAL_KDraw::Layer& layer = i < kHomeFloorPieces ? layout.floorLayer : layout.furnitureLayer;
    const int32_t at = i < kHomeFloorPieces ? i : i - kHomeFloorPieces;
    layer[size_t(at)] = {uint16_t(501 + i % kHomePieceKinds),
                         14 + i % 12,
                         15 + i / 12 % 12,
                         0,
                         0,
                         uint16_t(i % 120)};
  }
  std::vector<int32_t> furniture;
  for (auto _ : state) {
    layout.DrawInScene(150, -50, furniture);
    for (int32_t position : furniture) layout.DrawFurnitureRecord(150, -50, 0, 0, position);
  }
  state.counters["furniture"] = double(furniture.size());
  FreeAllGlobals();
}
BENCHMARK(BM_HomeInteriorFrame)->Unit(benchmark::kMicrosecond);

// The headquarters editor's grid of closed cells: the 201 x 201 cells round the screen's origin
// cell tested each frame, the blocked ones and those past the fortress zone's last column marked
// with the "Mark12" marker. Half the ground of fortress zone 9606 lies open.
void BM_ZoneBlockedCells(benchmark::State& state) {
  MapDataRoot root;
  MrgWriter pictures;
  pictures.Add("Mark12", EightBitEntry(96, 132, {0, 0x07E0}, std::vector<uint8_t>(96 * 132, 1)));
  root.Dir().Write("pic/KComMrg.Mrg", pictures.Build());
  CreateFramePictures();
  SceneCtrl.Create().sceneMode = 7;
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->map = 9606;
  TRusk_KDraw& layout = ZoneLayout.Create();
  layout.gridW = layout.gridH = 14400;
  layout.FillMask(0xFF);
  layout.SetRect({60, 80, 200, 160}, false);
  layout.viewX = 4000;
  layout.viewY = 2000;
  layout.originCell = layout.ScreenOriginCell(layout.viewX, layout.viewY);
  for (auto _ : state) layout.DrawBlockedCells();
  FreeAllGlobals();
}
BENCHMARK(BM_ZoneBlockedCells)->Unit(benchmark::kMicrosecond);

}  // namespace
