// The headquarters zone layout: its slots, records, fixed objects, walk mask, draw layers and
// the battle's view of it through the housing port.
#include "features/housing/layout/zone_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "features/housing/housing_answers.h"
#include "features/housing/tests/layout_grid_cells.h"
#include "features/housing/tests/zone_table_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

using layout_cells::Cells;
using zone_bytes::kGateModel;
using zone_bytes::kWideGateModel;
using Placed = std::tuple<uint16_t, uint16_t, uint16_t>;  // model, x, y

constexpr uint16_t kStoneWall = 1, kBanner = 42;

class ZoneLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    zone_bytes::WriteZoneTables(dir_);
    ManManager.Create(1).AddOwnMan();
    StandOn(9601);
    layout_ = &ZoneLayout.Create();
    layout_->gridW = 6300;
    layout_->gridH = 2000;
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  static void StandOn(uint16_t map) { GetOwnMan()->map = map; }
  static void Besiege(uint8_t kind, int32_t map) {
    TLUMEK_Fight& fight = BattleState.Create();
    fight.BattleKind = kind;
    fight.MapId = map;
  }
  TRusk_KBuildingNPC& Building() { return *layout_->building; }
  TRusk_KBuildingNPC::Slot& Slot(int32_t n) { return Building().slots[size_t(n)]; }
  std::vector<Placed> PlacedIn(int32_t n) {
    std::vector<Placed> placed;
    for (const ZoneObjRd& r : Slot(n))
      if (r.model != 0) placed.push_back({r.model, r.x, r.y});
    return placed;
  }
  Cells BlockedIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    return layout_cells::CellsIn(*layout_, x0, y0, x1, y1);
  }
  Cells OpenIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    return layout_cells::CellsIn(*layout_, x0, y0, x1, y1, false);
  }

  TRusk_KDraw* layout_ = nullptr;
  TempDir dir_;

 private:
  std::string savedRoot_;
};

// The own map names the slot; past the last slot, and on other maps, slot 0; a siege's battle
// map wins over the own map.
TEST_F(ZoneLayoutTest, SlotsOfMapsAndSieges) {
  for (const auto& [map, slot] : {std::pair{9705, 11},
                                  {9613, 26},
                                  {9614, 0},
                                  {9699, 0},
                                  {9713, 27},
                                  {9714, 0},
                                  {9600, 0},
                                  {9700, 1},
                                  {9001, 0}}) {
    StandOn(uint16_t(map));
    EXPECT_EQ(TRusk_KBuildingNPC::CurrentSlot(), slot) << map;
  }
  const struct {
    uint8_t kind;
    int32_t battleMap;
    int32_t slot;
  } sieges[] = {{11, 9602, 4},  {13, 9602, 4}, {15, 9607, 14}, {12, 9603, 6},
                {12, 9604, 11}, {5, 9602, 11}, {11, 9614, 0},  {11, 9650, 0}};
  for (const auto& s : sieges) {
    StandOn(9705);
    Besiege(s.kind, s.battleMap);
    EXPECT_EQ(TRusk_KBuildingNPC::CurrentSlot(), s.slot) << int(s.kind) << " " << s.battleMap;
    BattleState.Free();
  }
}

// A record goes to the first free index of the current slot and the same index of slot 0; the
// beasts' footprints; a full slot answers -1 and stamps nothing.
TEST_F(ZoneLayoutTest, RecordsAndTheSharedCopy) {
  StandOn(9602);
  layout_->SelectZoneModel(94, 32, 64);
  EXPECT_EQ(std::pair(Slot(4)[0].width, Slot(4)[0].depth), std::pair(3, 2));
  EXPECT_EQ(std::pair(Slot(0)[0].width, Slot(0)[0].depth), std::pair(1, 1));
  EXPECT_EQ(Slot(4)[0].kindCode, 44004);
  EXPECT_EQ(Slot(4)[0].height, 8);
  layout_->SelectZoneModel(93, 40, 60);
  layout_->SelectZoneModel(160, 41, 61);
  EXPECT_EQ(std::pair(Slot(4)[1].width, Slot(4)[1].depth), std::pair(3, 2));
  EXPECT_EQ(std::pair(Slot(0)[2].width, Slot(0)[2].depth), std::pair(2, 2));
  EXPECT_EQ(Building().counts[4], 3);
  EXPECT_EQ(Building().counts[0], 3);

  StandOn(9001);  // slot 0 is its own shared copy: counted once
  Building().ClearLayout();
  layout_->SelectZoneModel(kStoneWall, 5, 5);
  EXPECT_EQ(Building().counts[0], 1);

  StandOn(9602);
  Slot(4)[1].model = 0;
  EXPECT_EQ(Building().AddZoneRecord(kBanner, 1, 1, 1, 1, 1), 1) << "the first free record";
  for (ZoneObjRd& r : Slot(4)) r.model = kBanner;
  const int32_t drawn = layout_->layerCounts[1];
  EXPECT_EQ(Building().AddZoneRecord(kBanner, 1, 1, 1, 1, 1), -1);
  layout_->SelectZoneModel(kStoneWall, 50, 50);
  EXPECT_EQ(layout_->layerCounts[1], drawn) << "a full slot stamps nothing";
  EXPECT_EQ(layout_->WallAt(50, 50, 1)->piece, 0);
}

// States go to slot 0 and the current slot; a whole slot is copied into slot 0; indices and
// slots past the tables are ignored.
TEST_F(ZoneLayoutTest, StatesAndLoadingASlotForTheBattle) {
  StandOn(9705);
  Slot(11)[7].model = 100;
  Building().SetObjectState(7, 3);
  EXPECT_EQ(Slot(11)[7].state, 3);
  EXPECT_EQ(Slot(0)[7].state, 3);
  Building().SetObjectState(1500, 4);
  Building().SetObjectState(-1, 4);
  Slot(26)[3] = {45028, 98, 90, 100, 1, 4, 1, 1, 0};
  Building().LoadZoneSlot(26);
  EXPECT_EQ(Slot(0)[3].model, 98);
  EXPECT_EQ(Slot(0)[7].state, 0) << "the whole slot replaces slot 0";
  Building().LoadZoneSlot(28);
  Building().LoadZoneSlot(-1);
  EXPECT_EQ(Slot(0)[3].model, 98);
  EXPECT_EQ(Building().ZoneModelAt(7), 100);
  EXPECT_EQ(Building().ZoneModelAt(1500), 0);
}

// Codes and heights by model; the catalogue's kinds by the list of the map.
TEST_F(ZoneLayoutTest, KindCodesHeightsAndCatalogueKinds) {
  const struct {
    uint16_t model, code;
    int32_t height;
  } models[] = {{1, 45001, 6},   {35, 45004, 0},  {46, 45005, 0},  {91, 45012, 0},  {12, 45006, 9},
                {13, 45007, 12}, {25, 45008, 0},  {37, 45015, 5},  {43, 45010, 5},  {67, 45015, 0},
                {71, 45016, 0},  {80, 45017, 1},  {76, 45019, 11}, {78, 45020, 15}, {79, 46001, 1},
                {86, 0, 1},      {95, 44005, 7},  {97, 44007, 7},  {96, 44006, 8},  {155, 45028, 0},
                {156, 45029, 0}, {102, 45027, 0}, {104, 45024, 0}, {160, 41391, 8}, {162, 41393, 7},
                {105, 0, 0},     {0, 0, 0},       {163, 0, 0}};
  for (const auto& m : models) {
    EXPECT_EQ(TRusk_KBuildingNPC::KindCodeOf(m.model), m.code) << m.model;
    EXPECT_EQ(TRusk_KBuildingNPC::HeightOf(m.model), m.height) << m.model;
  }
  const struct {
    uint16_t map, model, kind;
  } kinds[] = {{9601, 43, 42}, {9601, 98, 0},  {9606, 155, 98}, {9606, 77, 0},  {9606, 78, 78},
               {9606, 1, 1},   {9705, 35, 3},  {9705, 80, 72},  {9705, 74, 73}, {9705, 91, 91},
               {9705, 54, 51}, {9705, 155, 0}, {9001, 42, 0}};
  for (const auto& k : kinds) {
    StandOn(k.map);
    EXPECT_EQ(layout_->KindOf(k.model), k.kind) << k.map << " " << k.model;
  }
  EXPECT_STREQ(TRusk_KDraw::KindName(ZoneList::kFortress, 8), "石柱");
  EXPECT_STREQ(TRusk_KDraw::KindName(ZoneList::kHall, 34), "");
  EXPECT_EQ(layout_->hallList.size(), 42u);
  EXPECT_EQ(layout_->hallList[33].baseModel, 48);
  EXPECT_EQ(layout_->hallList[34].variants, 0);
}

// The banners of the even slots and each map's fixed objects; a siege adds no banners.
TEST_F(ZoneLayoutTest, FixedObjectsOfTheZones) {
  Building().SetupZoneScene();
  std::vector<Placed> expected;
  for (uint16_t y = 45; y <= 80; y += 5) expected.push_back({kBanner, 90, y});
  expected.push_back({93, 32, 64});
  EXPECT_EQ(PlacedIn(2), expected);
  EXPECT_EQ(Building().counts[2], 9);

  StandOn(9703);  // an odd slot: fixed objects only, and 97xx has none
  Building().SetupZoneScene();
  EXPECT_TRUE(PlacedIn(7).empty());

  StandOn(9611);
  Building().SetupZoneScene();
  const std::vector<Placed> fortress = PlacedIn(22);
  ASSERT_EQ(fortress.size(), 5u + 10u);
  EXPECT_EQ(fortress[0], (Placed{kBanner, 146, 96}));
  EXPECT_EQ(fortress[4], (Placed{kBanner, 146, 116}));
  EXPECT_EQ(fortress[5], (Placed{160, 83, 101}));
  EXPECT_EQ(fortress[6], (Placed{144, 150, 118}));
  EXPECT_EQ(fortress[14], (Placed{154, 84, 108}));

  Building().ClearLayout();
  StandOn(9705);
  Besiege(11, 9602);
  Building().SetupZoneScene();
  EXPECT_TRUE(PlacedIn(4).empty()) << "besieged: no banners, and 9705 has no fixed objects";
}

// The free area and the object layer's footprints; the passages through the gates.
TEST_F(ZoneLayoutTest, WalkMaskOfAnOutdoorZone) {
  layout_->freeRect = {20, 45, 93, 84};
  layout_->SelectZoneModel(kGateModel, 40, 60);
  layout_->SelectZoneModel(kWideGateModel, 60, 70);
  layout_->SelectZoneModel(zone_bytes::kRugModel, 30, 50);
  layout_->SelectZoneModel(zone_bytes::kTopModel, 35, 50);
  layout_->BuildWalkMask();
  EXPECT_EQ(BlockedIn(38, 57, 41, 61), (Cells{{39, 58}, {39, 59}, {39, 60}, {40, 59}, {40, 60}}))
      << "the 2 x 3 gate with (40, 58) open";
  EXPECT_EQ(OpenIn(57, 68, 60, 68).size(), 4u) << "the wide gate's row two above its anchor";
  EXPECT_EQ(BlockedIn(56, 67, 61, 71).size(), 8u);
  EXPECT_TRUE(BlockedIn(29, 49, 36, 50).empty()) << "floor and top layers block nothing";
  EXPECT_TRUE(layout_->IsCellBlocked(19, 60));
  EXPECT_TRUE(layout_->IsCellBlocked(50, 85));
  EXPECT_FALSE(layout_->IsCellBlocked(93, 84));
}

// A fortress map opens its runs and entrance only; a battle keeps the entrance shut.
TEST_F(ZoneLayoutTest, WalkMaskOfTheFortressMaps) {
  StandOn(9606);
  layout_->freeRect = {20, 45, 93, 84};
  layout_->BuildWalkMask();
  EXPECT_TRUE(layout_->IsCellBlocked(50, 60)) << "the free area is not used";
  EXPECT_EQ(OpenIn(70, 87, 160, 87).front(), std::pair(74, 87));
  EXPECT_EQ(OpenIn(70, 87, 160, 87).back(), std::pair(148, 87));
  EXPECT_EQ(OpenIn(70, 122, 170, 122).front(), std::pair(110, 122));
  EXPECT_EQ(OpenIn(70, 121, 170, 121).back(), std::pair(151, 121));
  EXPECT_FALSE(layout_->IsCellBlocked(166, 105));
  EXPECT_TRUE(layout_->IsCellBlocked(167, 105));
  EXPECT_TRUE(BlockedIn(81, 100, 88, 106).size() == 56u) << "the building's cells";
  EXPECT_EQ(BlockedIn(92, 92, 96, 92), (Cells{{92, 92}, {94, 92}, {96, 92}}));
  EXPECT_FALSE(layout_->IsCellBlocked(68, 99)) << "the entrance";
  EXPECT_TRUE(layout_->IsCellBlocked(68, 101));
  EXPECT_FALSE(layout_->IsCellBlocked(72, 102));

  BattleState.Create();
  layout_->BuildWalkMask();
  EXPECT_TRUE(layout_->IsCellBlocked(68, 99)) << "no way in during a battle";

  StandOn(9610);
  layout_->BuildWalkMask();
  EXPECT_EQ(OpenIn(70, 89, 90, 89).back(), std::pair(83, 89));
  EXPECT_EQ(OpenIn(70, 91, 100, 91).back(), std::pair(95, 91));
  // Every fortress map's runs: the counts of rows they open.
  BattleState.Free();
  for (const auto& [map, rows] : {std::pair{9606, 36},
                                  {9607, 32},
                                  {9608, 38},
                                  {9612, 38},
                                  {9609, 28},
                                  {9613, 28},
                                  {9610, 28},
                                  {9611, 28}}) {
    StandOn(uint16_t(map));
    layout_->BuildWalkMask();
    std::set<int32_t> open;
    for (int32_t y = 0; y < 300; ++y)
      for (int32_t x = 74; x <= 166; ++x)
        if (!layout_->IsCellBlocked(x, y)) open.insert(y);
    EXPECT_EQ(int32_t(open.size()), rows) << map;
  }
}

// The cells of the stepped fortress entrance and of its lone blocked cells, on both maps that
// share the outline: each one blocked or open outside a battle, and during one.
TEST_F(ZoneLayoutTest, FortressEntranceStepsAndLoneBlocks) {
  const struct {
    int32_t x, y;
    bool blockedOutside, blockedInBattle;
    const char* what;
  } cells[] = {
      {75, 100, false, false, "an entrance step over the run stays open"},
      {73, 100, false, true, "the step left of the run"},
      {71, 99, false, true, "the third step"},
      {69, 98, false, true, "the fourth step"},
      {64, 95, false, true, "the last step"},
      {63, 95, true, true, "past the last step"},
      {88, 93, true, true, "a lone block inside the run"},
      {119, 93, true, true, "the other lone block"},
      {89, 93, false, false, "beside the lone block"},
  };
  for (const uint16_t map : {uint16_t(9608), uint16_t(9612)}) {
    StandOn(map);
    for (const bool battle : {false, true}) {
      if (battle) BattleState.Create();
      layout_->BuildWalkMask();
      for (const auto& c : cells)
        EXPECT_EQ(layout_->IsCellBlocked(c.x, c.y), battle ? c.blockedInBattle : c.blockedOutside)
            << map << (battle ? " in battle: " : ": ") << c.what;
      BattleState.Free();
    }
  }
}

// Placing sorts a layer by depth, then pixel x; rebuilding stamps in record order; the beast
// sprites stand where each operation puts them; a wall piece is picked at random and noted.
TEST_F(ZoneLayoutTest, DrawLayersWallsAndSprites) {
  StandOn(9703);  // a hall slot without fixed objects
  const int32_t slot = TRusk_KBuildingNPC::CurrentSlot();
  layout_->SelectZoneModel(zone_bytes::kThreePieceModel, 50, 60);
  Cells cells;
  const auto cellsOfLayer = [&] {
    cells.clear();
    for (int32_t i = 0; i < layout_->layerCounts[1]; ++i) {
      const LayoutDrawRecord& r = layout_->layers[1][size_t(i)];
      cells.push_back({r.cellX, r.cellY});
    }
    return cells;
  };
  EXPECT_EQ(cellsOfLayer(), (Cells{{49, 59}, {50, 59}, {50, 60}}));
  Building().RebuildFromZone();
  EXPECT_EQ(cellsOfLayer(), (Cells{{50, 60}, {49, 59}, {50, 59}}))
      << "rebuilding keeps record order";

  Building().ClearLayout();
  SeedSharedRandom(7);
  std::set<uint16_t> pieces;
  for (int32_t x = 30; x < 60; ++x) {
    layout_->SelectZoneModel(kStoneWall, uint16_t(x), 50);
    const TRusk_KDraw::WallEntry* wall = layout_->WallAt(x, 50, 1);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Slot(slot)[size_t(wall->record)].x, x);
    pieces.insert(wall->piece);
  }
  EXPECT_EQ(pieces, (std::set<uint16_t>{1, 2, 3}));
  layout_->ClearLayers();
  EXPECT_EQ(layout_->WallAt(30, 50, 1)->piece, 0);
  EXPECT_EQ(layout_->WallAt(300, 50, 1), nullptr);

  Building().ClearLayout();
  for (uint16_t beast : {160, 161, 162}) layout_->SelectZoneModel(beast, 80, 80);
  const auto sprites = [&] {
    std::vector<std::tuple<uint16_t, int32_t, int32_t>> out;
    for (int32_t i = 0; i < layout_->layerCounts[1]; ++i) {
      const LayoutDrawRecord& r = layout_->layers[1][size_t(i)];
      out.push_back({r.piece, r.cellX, r.cellY});
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  using Sprite = std::tuple<uint16_t, int32_t, int32_t>;
  EXPECT_EQ(sprites(), (std::vector<Sprite>{{1006, 80, 81}, {1007, 81, 81}, {1008, 81, 82}}));
  const std::pair<ZoneStamp, std::vector<Sprite>> ways[] = {
      {ZoneStamp::kStampModel, {{1006, 80, 81}, {1007, 80, 81}, {1008, 80, 82}}},
      {ZoneStamp::kEditorPlace, {{1006, 80, 81}, {1007, 80, 81}, {1008, 80, 81}}},
      {ZoneStamp::kPlaceInEditing, {{1006, 80, 81}, {1007, 80, 81}, {1008, 80, 80}}},
  };
  for (const auto& [how, expected] : ways) {
    layout_->ClearLayers();
    for (int32_t i = 0; i < 3; ++i) {
      layout_->LoadModel(Slot(slot)[size_t(i)].model);
      layout_->StampPieces(80, 80, i, how);
    }
    EXPECT_EQ(sprites(), expected) << int(how);
  }
}

// Each zone map loads its scene and rectangles; the grid is the last scene's size plus 100
// pixels; a siege takes the outdoor scene whatever the own map.
TEST_F(ZoneLayoutTest, ScenesOfTheZoneMaps) {
  MrgWriter scenes;
  for (const auto& [name, w, h] :
       {std::tuple{"1234", 1200, 800}, {"1235", 600, 400}, {"9606", 2000, 1000}}) {
    SceneEntryWriter scene(w / 20, h / 20);
    scene.mapWidth = uint16_t(w);
    scene.mapHeight = uint16_t(h);
    scenes.Add(name, scene.Build());
  }
  dir_.Write("dat/WSG8.dat", scenes.Build());
  SceneHandle.Create();
  const CellRect outdoorFree{20, 45, 93, 84}, hallFree{62, 60, 79, 81};
  const struct {
    uint16_t map;
    uint8_t siege;
    const char* scene;
    int32_t gridW;
    CellRect placement, freeRect;
  } cases[] = {
      {9601, 0, "1234", 1300, {21, 45, 86, 84}, outdoorFree},
      {9606, 0, "9606", 2100, {21, 45, 86, 84}, outdoorFree},  // rectangles kept
      {9705, 0, "1235", 700, {62, 60, 77, 81}, hallFree},
      {9600, 0, "1235", 700, {62, 60, 77, 81}, hallFree},  // nothing loaded
      {9001, 0, "1235", 700, {62, 60, 77, 81}, hallFree},
      {9705, 11, "1234", 1300, {21, 45, 86, 84}, outdoorFree},
  };
  for (const auto& c : cases) {
    StandOn(c.map);
    if (c.siege) Besiege(c.siege, 9602);
    layout_->SetupZoneMap(c.map);
    EXPECT_EQ(std::stoi(SceneHandle->sceneName), std::stoi(c.scene)) << c.map;
    EXPECT_EQ(layout_->gridW, c.gridW) << c.map;
    EXPECT_EQ(layout_->placement, c.placement) << c.map;
    EXPECT_EQ(layout_->freeRect, c.freeRect) << c.map;
    BattleState.Free();
  }
  EXPECT_EQ(layout_->gridH, 900);
}

// Entering a zone map (scene mode 6) through the port: the zone laid out from its slot, the
// own man moved off the beast onto a free cell, the map sized to the grid; the way back from a
// battle does the same in mode 6.
TEST_F(ZoneLayoutTest, EnteringAZoneMapAndComingBackFromABattle) {
  SceneEntryWriter scene(310, 95);  // the grid the fixture set: 6300 x 2000
  scene.mapWidth = 6200;
  scene.mapHeight = 1900;
  dir_.Write("dat/WSG8.dat", MrgWriter().Add("1234", scene.Build()).Build());
  SceneHandle.Create();
  InstallHousingAnswers();
  SceneCtrl.Create().sceneMode = 6;
  MapCtrl.Create();
  const MapPoint beast = layout_->CellToPixel(32, 64);
  GetOwnMan()->PlaceAt(beast.x, beast.y, 0);
  Reach<HousingPort>().EnterLayoutMap(6, 9601);
  EXPECT_EQ(std::pair(MapCtrl->MapWidth, MapCtrl->MapHeight), std::pair(6300, 2000));
  EXPECT_EQ(PlacedIn(2).size(), 9u) << "the banners and the beast";
  const LayoutCell own = layout_->PixelToCell(GetOwnMan()->GetX(), GetOwnMan()->GetY());
  EXPECT_EQ(own, (LayoutCell{33, 64})) << "the first free neighbour of the beast's anchor";

  SceneCtrl->sceneMode = 2;
  GetOwnMan()->PlaceAt(beast.x, beast.y, 0);
  Reach<HousingPort>().ReloadLayoutAfterBattle(6);
  EXPECT_EQ(SceneCtrl->sceneMode, 6);
  EXPECT_EQ(PlacedIn(2).size(), 9u) << "the beast closes the slot: nothing added again";
  const LayoutCell back = layout_->PixelToCell(GetOwnMan()->GetX(), GetOwnMan()->GetY());
  EXPECT_FALSE(layout_->IsCellBlocked(back.a, back.b));
}

// Rebuilding adds the fixed objects unless the slot's last counted record is a beast.
TEST_F(ZoneLayoutTest, RebuildingFromTheZone) {
  layout_->freeRect = {20, 45, 93, 84};
  layout_->SelectZoneModel(kStoneWall, 40, 60);
  Building().RebuildFromZone();
  EXPECT_EQ(PlacedIn(2).size(), 10u) << "the wall, eight banners and the beast";
  EXPECT_EQ(Building().counts[2], 10);
  Building().RebuildFromZone();
  EXPECT_EQ(PlacedIn(2).size(), 10u) << "the last record is the beast: nothing added";
  EXPECT_EQ(Building().counts[0], 10);
  EXPECT_TRUE(layout_->IsCellBlocked(40, 60));
  EXPECT_FALSE(layout_->IsCellBlocked(41, 60));
}

// Zones whose last record is no beast (9600 and the maps without a slot, the fortress maps)
// are rebuilt at every entry: their fixed objects stay single.
TEST_F(ZoneLayoutTest, RebuildingKeepsTheFixedObjectsSingle) {
  for (const auto& [map, slot, fixed] :
       {std::tuple{9600, 0, 8}, {9614, 0, 8}, {9606, 12, 8 + 6}, {9608, 16, 7 + 5}}) {
    StandOn(uint16_t(map));
    Building().ClearLayout();
    layout_->SelectZoneModel(kStoneWall, 40, 60);
    Building().SetupZoneScene();
    const std::vector<Placed> laidOut = PlacedIn(slot);
    ASSERT_EQ(laidOut.size(), size_t(fixed) + 1) << map;
    for (int entry = 0; entry < 3; ++entry) layout_->SetupZoneMap(map);
    EXPECT_EQ(PlacedIn(slot), laidOut) << map;
    EXPECT_EQ(Building().counts[size_t(slot)], fixed + 1) << map;
  }
}

// A race lays its file out in the slot of its zone map, where the battle reads it back, over
// the zone's own layout; a race run again adds nothing more.
TEST_F(ZoneLayoutTest, RacesLayOutTheirZoneOnce) {
  InstallHousingAnswers();
  HousingPort& port = Reach<HousingPort>();
  StandOn(9602);
  port.ClearZoneLayout();
  port.SelectZoneModel(2, 50, 70);
  port.SetupZoneScene();
  port.BuildWalkMask();
  const std::vector<Placed> zone = PlacedIn(4);
  StandOn(9001);
  for (int race = 0; race < 2; ++race) {
    Besiege(11, 999912);  // the entry's battle code; the battle's map becomes 9602
    port.LoadZoneLayout(9602);
    port.SelectZoneModel(kStoneWall, 40, 60);
    port.SelectZoneModel(kStoneWall, 41, 60);
    port.SetupZoneScene();
    port.BuildWalkMask();
    EXPECT_EQ(BattleState->MapId, 9602);
    std::vector<Placed> expected = zone;
    expected.insert(expected.end(), {{kStoneWall, 40, 60}, {kStoneWall, 41, 60}});
    EXPECT_EQ(PlacedIn(4), expected) << race;
    EXPECT_TRUE(PlacedIn(24).empty()) << "the zone of 9612 is left alone";
    port.LoadZoneSlot(4);
    EXPECT_EQ(port.ZoneObjects().size(), expected.size()) << race;
    BattleState.Free();
  }
  // Outside races a layout is taken as sent.
  StandOn(9602);
  port.ClearZoneLayout();
  port.SelectZoneModel(kStoneWall, 40, 60);
  port.SelectZoneModel(kStoneWall, 40, 60);
  EXPECT_EQ(PlacedIn(4).size(), 2u);
}

// The battle's view: counted records of slot 0, objects on a cell, states by record.
TEST_F(ZoneLayoutTest, TheBattlesViewThroughThePort) {
  InstallHousingAnswers();
  HousingPort& port = Reach<HousingPort>();
  EXPECT_EQ(port.LayoutCellsOf(false), layout_);
  StandOn(9602);
  port.ClearZoneLayout();
  port.SelectZoneModel(kGateModel, 40, 60);
  port.SelectZoneModel(94, 40, 60);
  port.SelectZoneModel(0, 10, 10);
  port.SelectZoneModel(255, 10, 10);
  port.LoadZoneSlot(4);
  const std::vector<ZoneObject> objects = port.ZoneObjects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(std::tuple(objects[0].kind, objects[0].second, objects[0].row, objects[0].col,
                       objects[0].rows, objects[0].cols),
            std::tuple(45019, kGateModel, 40, 60, 2, 3));
  EXPECT_EQ(std::pair(objects[1].rows, objects[1].cols), std::pair(3, 2))
      << "the loaded slot keeps 94's own footprint";
  port.SetObjectState(1, 2, 1);
  EXPECT_EQ(Slot(4)[1].state, 2);
  const LayoutHitList hits = port.CollectObjectsAt(39, 59);
  ASSERT_EQ(hits.count, 2);
  EXPECT_EQ(hits.objects[0], 0);
  EXPECT_EQ(hits.objects[1], 1);
  EXPECT_EQ(port.CollectObjectsAt(38, 60).count, 1);
  EXPECT_EQ(port.CollectObjectsAt(41, 60).count, 0);
}

}  // namespace
