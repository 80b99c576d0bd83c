// The home layout: its grid, walk mask, interior set-up, furniture records and draw layers.
#include "features/housing/layout/home_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "features/housing/housing_answers.h"
#include "features/housing/tests/layout_grid_cells.h"
#include "features/housing/tests/layout_table_bytes.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

using layout_bytes::Model;
using layout_bytes::ModelTable;
using layout_bytes::PieceRecord;

// Checks the home layout against small hand-made piece and model tables: the conversion between
// cells and pixels, the walk mask, the furniture slots and the order of the draw layers. The
// fixture writes those tables, puts the own man on map 23001 and creates the layout with a 960 x
// 640 grid. Items go from a slot record to mask cells and to pieces in the furniture or floor
// layer, and early tests call these steps directly. The last two tests run them through the
// housing port, together with the map's path search. Slots, mask, counts and own man are shared
// global state, so the order of calls within a test matters.
constexpr uint16_t kLayoutBed = 3, kRug = 70, kWall = 5, kWide = 6;

// Each test gets a new fixture object and a newly created global layout, so records or mask bits
// set by one test do not reach the next.
class HomeLayoutTest : public ::testing::Test {
 protected:
  // DataRoot is redirected and both tables are written before the layout is created, so table
  // reads find the temporary folder. The own man's map is set here too, because placing an item
  // stores it in the slot of that map.
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    // Pieces 7 (anchor 0, 4 pixels deeper), 8 (anchor 1) and 9.
    dir_.Write("pic/Tal_Kbjs.pkb",
               PieceRecord(7, 0, 1, 4) + PieceRecord(8, 1, 1, 0) + PieceRecord(9, 0, 1, 0));
    // 80 entries make indexes 0 to 79 valid, which covers the highest model used, the rug at 70.
    // Entries not filled in below keep default values.
    std::vector<Model> models(80);
    models[kLayoutBed] = Model{0, 2, 3, {{7, 0, 0}, {8, -1, 0}, {9, 0, -2}}};
    // The rug has the same first three values as the bed, so its different treatment (floor layer,
    // no blocking) cannot come from them.
    models[kRug] = Model{0, 2, 3, {{9, 0, 0}}};
    models[kWall] = Model{0, 1, 17, {{7, 0, 0}}};
    // Meant to be stamped at (10, 10): the second piece then falls on x 410, and the third on 10 +
    // INT32_MAX, a sum that does not fit in 32 bits.
    models[kWide] = Model{0, 1, 1, {{7, 0, 0}, {7, 400, 0}, {7, INT32_MAX, INT32_MAX}}};
    dir_.Write("pic/Tal_Kcbs.pkb", ModelTable(models));
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 23001;
    layout_ = &HomeLayout.Create();
    layout_->gridW = 960;
    layout_->gridH = 640;
  }
  // Globals are freed while DataRoot still names the temporary folder. The folder itself is a
  // member, so it outlives this call.
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  TTAL_KBuildingNPC& Building() { return *layout_->building; }
  // Slot 2 belongs to map 23001, the map the own man is given in SetUp.
  TTAL_KBuildingNPC::Slot& OwnSlot() { return Building().slots[2]; }
  // Lists the blocked cells with both corners included, by x and then by y: (17, 24) to (18, 25)
  // covers four cells.
  layout_cells::Cells BlockedIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    return layout_cells::CellsIn(*layout_, x0, y0, x1, y1);
  }

  // Borrowed from the HomeLayout global, so it must not be used after FreeAllGlobals.
  TTAL_KDraw* layout_ = nullptr;

 private:
  TempDir dir_;
  std::string savedRoot_;
};

// Cell points of a 960 x 640 grid, the cells holding them, and cells outside the grid.
TEST_F(HomeLayoutTest, GridGeometryAndMaskBits) {
  // One step in x moves the point by (-48, +16), one in y by (+48, +16). For (20, 22) that gives
  // 432 + 2 * 48 = 528 and -304 + 42 * 16 = 368.
  for (const auto& [x, y, px, py] :
       {std::tuple{0, 0, 432, -304}, {1, 0, 384, -288}, {0, 1, 480, -288}, {20, 22, 528, 368}}) {
    const MapPoint p = layout_->CellToPixel(x, y);
    EXPECT_EQ(std::pair(p.x, p.y), std::pair(px, py)) << x << "," << y;
    // The cell's point is its middle, not a corner. The offset (+20, -5) is about -0.36 of a cell
    // in x, and (-30, +4) below about +0.44, yet both belong to the same cell, so the conversion
    // rounds to the nearest cell.
    EXPECT_EQ(layout_->PixelToCell(px + 20, py - 5), (LayoutCell{x, y})) << x << "," << y;
    const MapPoint snapped = layout_->SnapToCell(px - 30, py + 4);
    EXPECT_EQ(std::pair(snapped.x, snapped.y), std::pair(px, py));
  }
  layout_->viewX = 100;
  layout_->viewY = -50;
  // The view offset is added to the screen point: 428 + 100 = 528 and 418 - 50 = 368, the point of
  // (20, 22).
  EXPECT_EQ(layout_->ScreenToCell(428, 418), (LayoutCell{20, 22}));
  // Here the stored view is not added; (432, -304) is already the map point of cell (0, 0).
  EXPECT_EQ(layout_->ScreenOriginCell(432, -304), (LayoutCell{0, 0}));

  EXPECT_TRUE(layout_->IsCellBlocked(5, 5)) << "a new layout is all blocked";
  layout_->FillMask(0);
  // With the mask cleared, cells outside 0 to 299 must still read as blocked, so callers need no
  // bounds check of their own.
  EXPECT_TRUE(layout_->IsCellBlocked(-1, 5));
  EXPECT_TRUE(layout_->IsCellBlocked(300, 5));
  EXPECT_TRUE(layout_->IsCellBlocked(5, 300));
  EXPECT_FALSE(layout_->IsCellBlocked(299, 299));
  layout_->SetCell(299, 299, true);
  layout_->SetCell(9, 3, true);
  EXPECT_TRUE(layout_->IsCellBlocked(299, 299));
  EXPECT_EQ(BlockedIn(0, 0, 20, 20), (std::vector<std::pair<int32_t, int32_t>>{{9, 3}}));
  EXPECT_TRUE(layout_->IsBlockedAt(layout_->CellToPixel(9, 3).x, layout_->CellToPixel(9, 3).y));
  layout_->SetCell(9, 3, false);
  layout_->SetCell(304, 3, true);  // outside the mask: nothing
  EXPECT_TRUE(BlockedIn(0, 0, 20, 20).empty());
}

TEST_F(HomeLayoutTest, SlotsAndScenesOfInteriorMaps) {
  // The slot is twice the map's last two digits, plus one for 24xxx: 23015 gives 30 and 24015
  // gives 31. Numbers 1 to 59 therefore fill slots 2 to 119, and a map outside that range falls
  // back to slot 0.
  for (const auto& [map, slot] : {std::pair{23015, 30},
                                  {24015, 31},
                                  {23000, 0},
                                  {9000, 0},
                                  {23059, 118},
                                  {24059, 119},
                                  {23060, 0},
                                  {24099, 0}})
    EXPECT_EQ(TTAL_KDraw::SlotOfMap(map), slot) << map;
  // Scene and rectangle depend on map and size together: 23038 keeps scene 24002 for sizes 1 and 4
  // but its rectangle shifts by one cell, while 23001 changes scene and keeps its rectangle.
  const struct {
    int32_t map;
    uint8_t size;
    std::string scene;
    CellRect rect;
  } cases[] = {
      {23037, 1, "24001", {16, 18, 23, 24}}, {23038, 1, "24002", {16, 18, 23, 24}},
      {23038, 4, "24002", {17, 19, 24, 25}}, {23001, 4, "23004", {17, 18, 23, 25}},
      {23001, 1, "23001", {17, 18, 23, 25}}, {24001, 7, "23007", {18, 19, 27, 29}},
      {24026, 7, "24006", {18, 21, 28, 28}}, {24025, 5, "24005", {17, 19, 27, 28}},
  };
  for (const auto& c : cases) {
    const HomeInteriorScene s = TTAL_KDraw::InteriorSceneOf(c.map, c.size);
    // Must stop the test on null, since the next line compares the scene with a std::string.
    ASSERT_NE(s.scene, nullptr) << c.map;
    EXPECT_EQ(s.scene, c.scene) << c.map << " " << int(c.size);
    EXPECT_EQ(s.rect, c.rect) << c.map << " " << int(c.size);
  }
  EXPECT_EQ(TTAL_KDraw::InteriorSceneOf(21001, 1).scene, nullptr);
}

// A blocking item covers the cells up to its anchor; a rug blocks nothing.
TEST_F(HomeLayoutTest, WalkMaskOfTheFreeFloorAndTheItems) {
  layout_->freeRect = {10, 10, 30, 30};
  OwnSlot()[0] = {kLayoutBed, 20, 22, 1, 0, 2, 3};
  OwnSlot()[1] = {kRug, 25, 25, 0, 0, 2, 3};
  layout_->BuildWalkMask();
  std::vector<std::pair<int32_t, int32_t>> bed;
  // The anchor (20, 22) is the far corner: width 2 gives x 19 to 20, height 3 gives y 20 to 22.
  for (int32_t x = 19; x <= 20; ++x)
    for (int32_t y = 20; y <= 22; ++y) bed.push_back({x, y});
  EXPECT_EQ(BlockedIn(10, 10, 30, 30), bed);
  EXPECT_TRUE(layout_->IsCellBlocked(9, 10));
  EXPECT_TRUE(layout_->IsCellBlocked(31, 30));
}

// The fixed cells by the upper door: 23001 opens (16, 24) only while the door is open; the
// arranging mask blocks the stair cells of a size-1 house.
TEST_F(HomeLayoutTest, DoorsAndStairsOfTheMasks) {
  Tmev_homeHandle& home = HomeHandle.Create();
  home.HouseKind = 1;
  layout_->SetupHouseInterior(23001);
  EXPECT_EQ(layout_->sizeClass, 1);
  EXPECT_EQ(layout_->freeRect, (CellRect{17, 18, 23, 25}));
  // Only the value 1 counts as open; 2 and 0 both leave the cell blocked. Both cells checked lie
  // outside the free rectangle, and (24, 22) is walkable whatever the door says.
  for (const auto& [door, open] : {std::pair{1, true}, {2, false}, {0, false}}) {
    home.UpperDoor = uint8_t(door);
    layout_->BuildWalkMask();
    EXPECT_EQ(layout_->IsCellBlocked(16, 24), !open) << door;
    EXPECT_FALSE(layout_->IsCellBlocked(24, 22)) << door;
  }
  // The arranging mask differs from the walk mask: it blocks four cells inside the free rectangle,
  // and (24, 22) as well, so nothing can be put there.
  layout_->RebuildEditMask();
  EXPECT_EQ(BlockedIn(17, 24, 18, 25).size(), 4u);
  EXPECT_TRUE(BlockedIn(19, 18, 23, 25).empty());
  EXPECT_TRUE(layout_->IsCellBlocked(24, 22));

  // A town ground floor below size class 7: the stairs are set, the passage follows the door.
  GetOwnMan()->map = 24001;
  // Size and rectangle are set directly instead of through SetupHouseInterior; BuildWalkMask reads
  // them together with the own man's map.
  layout_->sizeClass = 5;
  layout_->freeRect = {18, 19, 27, 29};
  home.UpperDoor = 2;
  layout_->BuildWalkMask();
  EXPECT_TRUE(layout_->IsCellBlocked(18, 25));
  EXPECT_FALSE(layout_->IsCellBlocked(28, 23));
  EXPECT_FALSE(layout_->IsCellBlocked(12, 21)) << "tenth passage cell";
  EXPECT_TRUE(layout_->IsCellBlocked(11, 20)) << "eleventh only with the door open";
  home.UpperDoor = 1;
  layout_->BuildWalkMask();
  EXPECT_FALSE(layout_->IsCellBlocked(11, 19));
}

// Placed items take the first free record of the own map's slot (and slot 0); a full slot
// answers -1 and stamps nothing; index 0 is a valid record.
TEST_F(HomeLayoutTest, RecordsOfTheShownSlot) {
  layout_->SelectHouseModel(kLayoutBed, 20, 22);
  EXPECT_EQ(OwnSlot()[0].model, kLayoutBed);
  EXPECT_EQ(OwnSlot()[0].blocking, 1);
  EXPECT_EQ(std::pair(OwnSlot()[0].width, OwnSlot()[0].height), std::pair(2, 3));
  EXPECT_EQ(Building().slots[0][0].model, kLayoutBed);
  layout_->SelectHouseModel(kRug, 25, 25);
  EXPECT_EQ(OwnSlot()[1].blocking, 0);
  EXPECT_EQ(Building().slotCounts[2], 2);
  // The bed's three pieces are counted, not the item; the rug's single piece goes to the floor
  // layer.
  EXPECT_EQ(layout_->furnitureCount, 3);
  EXPECT_EQ(layout_->floorCount, 1);
  layout_->SelectHouseModel(kLayoutBed, 20, 300);  // outside the grid
  // Model 0 marks a free record, so it can never be stored as an item.
  layout_->SelectHouseModel(0, 5, 5);        // no selection
  EXPECT_EQ(Building().slotCounts[2], 2);

  OwnSlot()[0].model = 0;
  EXPECT_EQ(Building().AddSlotRecord(kLayoutBed, 1, 1, 2, 3), 0);
  // Records 0 and 1 are taken, so these 118 additions fill the slot to its 120 records.
  for (int i = 2; i < 120; ++i) Building().AddSlotRecord(kLayoutBed, 1, 1, 2, 3);
  const int32_t layered = layout_->furnitureCount;
  EXPECT_EQ(Building().AddSlotRecord(kLayoutBed, 1, 1, 2, 3), -1);
  layout_->SelectHouseModel(kLayoutBed, 30, 30);
  EXPECT_EQ(layout_->furnitureCount, layered) << "a full slot stamps nothing";

  // No map is entered in this test, so the shown slot is named by hand before the calls that
  // follow.
  Building().shownSlot = 2;
  Building().RefreshVisibility();
  EXPECT_TRUE(Building().modules[0].visible);
  EXPECT_FALSE(Building().modules[1].visible) << "a rug";
  Building().SaveCompactCopy();
  EXPECT_EQ(Building().compactCount, 120);
  EXPECT_EQ(Building().compact[1].model, kRug);
  Building().ClearLayout();
  EXPECT_EQ(Building().slotCounts[2], 0);
  EXPECT_EQ(OwnSlot()[5].model, 0);
  // Clearing the records also empties the layout's draw layers, so records and picture cannot
  // drift apart.
  EXPECT_EQ(layout_->furnitureCount + layout_->floorCount, 0);
  EXPECT_FALSE(layout_->IsCellBlocked(20, 20));
}

// Layers stay ordered by depth, then pixel x; equal keys keep their stamping order. Anchor
// mode 1 moves a piece 48 pixels right, the depth bias raises its depth.
TEST_F(HomeLayoutTest, LayersInDepthThenPixelOrder) {
  layout_->LoadModel(kLayoutBed);
  // The bias of 4 takes the depth from 368 to 364, so this piece sorts ahead of the others on the
  // same diagonal.
  layout_->StampPiece(7, 20, 22, 4, TTAL_KDraw::kFurnitureLayer);
  // Cell (19, 22) has pixel x 576; anchor mode 1 makes it 624.
  layout_->StampPiece(8, 19, 22, 5, TTAL_KDraw::kFurnitureLayer);
  layout_->StampPiece(9, 21, 21, 6, TTAL_KDraw::kFurnitureLayer);
  layout_->StampPiece(9, 22, 20, 7, TTAL_KDraw::kFurnitureLayer);
  layout_->StampPiece(9, 22, 20, 8, TTAL_KDraw::kFurnitureLayer);
  // Stamped last but sorted first, since its depth is -304 + 2 * 16 = -272.
  layout_->StampPiece(9, 1, 1, 9, TTAL_KDraw::kFurnitureLayer);
  std::vector<std::tuple<int32_t, int32_t, int32_t>> order;  // depth, pixel x, record
  for (int32_t i = 0; i < layout_->furnitureCount; ++i) {
    const LayoutDrawRecord& r = layout_->furnitureLayer[size_t(i)];
    order.push_back({r.depth, r.pixelX, r.record});
  }
  // (19, 22) is at (576, 352), (20, 22) and (21, 21) and (22, 20) share depth 368.
  EXPECT_EQ(order, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{-272, 432, 9},
                                                                       {352, 624, 5},
                                                                       {364, 528, 4},
                                                                       {368, 336, 7},
                                                                       {368, 336, 8},
                                                                       {368, 432, 6}}));

  layout_->ClearLayers();
  layout_->LoadModel(kWide);
  layout_->StampModel(10, 10, 3);
  EXPECT_EQ(layout_->furnitureCount, 1) << "pieces outside the grid are left out";
}

// The layout message sequence through the port, cut and overlong layouts, and walking round a
// placed bed in the house.
TEST_F(HomeLayoutTest, TheInteriorThroughThePortAndWalkingRoundABed) {
  InstallHousingAnswers();
  SceneCtrl.Create();
  MapCtrl.Create();
  SceneCtrl->sceneMode = 8;
  HousingPort& port = Reach<HousingPort>();
  EXPECT_EQ(port.LayoutCellsOf(true), layout_);
  port.ClearLayout(2);
  // The wall is 1 by 17, so it covers x 20 from y 12 to 28. In the 10 to 30 rectangle that leaves
  // gaps at y 10 to 11 and 29 to 30.
  port.SelectHouseModel(kWall, 20, 28);
  port.RefreshVisibility();
  port.SetupHouseInterior(23001, 1);
  // Widens the floor after the interior set-up, which gives 23001 the smaller rectangle 17 to 23
  // by 18 to 25. The mask must be built afterwards to take the change in.
  layout_->freeRect = {10, 10, 30, 30};
  layout_->BuildWalkMask();
  EXPECT_TRUE(MapCtrl->CanReach(15, 20, 25, 20)) << "round the wall's ends";
  // This wall covers y 14 to 30 and the next one everything up to 13, closing both gaps. The part
  // of a wall that falls below cell 0 has no effect.
  port.SelectHouseModel(kWall, 20, 30);
  port.SelectHouseModel(kWall, 20, 13);
  Building().RebuildFromSlot();
  layout_->freeRect = {10, 10, 30, 30};
  layout_->BuildWalkMask();
  EXPECT_FALSE(MapCtrl->CanReach(15, 20, 25, 20)) << "walled off";
  // A control on the same side of the wall: it shows that the failure above comes from the wall
  // and not from a floor blocked throughout.
  EXPECT_TRUE(MapCtrl->CanReach(15, 20, 15, 29));
}

// Entering a house lays out the furniture its slot kept, masks it with the house's doors and
// moves the own man off a blocked cell; the map takes the grid's size.
TEST_F(HomeLayoutTest, EnteringAHouseLaysOutItsSlot) {
  InstallHousingAnswers();
  SceneCtrl.Create().sceneMode = 8;
  MapCtrl.Create();
  Tmev_homeHandle& home = HomeHandle.Create();
  home.HouseKind = 1;
  home.UpperDoor = 1;
  home.Houses.resize(1);
  home.Houses[0].interiorMap1 = 23001;
  home.Houses[0].upperDoor = 1;
  // Records 3 and 7 leave gaps on purpose, so that entering has something to pack. Their order
  // must survive: the bed ends in record 0, the rug in record 1.
  OwnSlot()[3] = {kLayoutBed, 20, 22, 1, 0, 2, 3};
  OwnSlot()[7] = {kRug, 22, 24, 0, 0, 2, 3};
  // Cell (20, 21) is one of the bed's, so the man starts on a cell that becomes blocked on
  // entering.
  const MapPoint onBed = layout_->CellToPixel(20, 21);
  GetOwnMan()->SetX(onBed.x);
  GetOwnMan()->SetY(onBed.y);

  Reach<HousingPort>().EnterLayoutMap(8, 23001);
  EXPECT_EQ(OwnSlot()[0].model, kLayoutBed) << "packed to the front";
  EXPECT_EQ(OwnSlot()[1].model, kRug);
  EXPECT_EQ(OwnSlot()[3].model, 0);
  EXPECT_EQ(Building().slotCounts[2], 2);
  EXPECT_TRUE(Building().modules[0].visible);
  EXPECT_EQ(layout_->furnitureCount, 3);
  EXPECT_EQ(layout_->floorCount, 1);
  EXPECT_EQ(layout_->upperDoor, 1);
  EXPECT_EQ(layout_->sizeClass, 1);
  EXPECT_FALSE(layout_->IsCellBlocked(16, 24)) << "the upper door is open";
  EXPECT_TRUE(layout_->IsCellBlocked(20, 21));
  EXPECT_FALSE(layout_->IsBlockedAt(GetOwnMan()->GetX(), GetOwnMan()->GetY()));
  EXPECT_EQ(std::pair(MapCtrl->MapWidth, MapCtrl->MapHeight), std::pair(960, 640));

  SceneCtrl->sceneMode = 2;
  // Blocks the whole mask first, so a free (18, 20) afterwards proves it was built again. That
  // cell is just beside the bed, whose cells start at x 19.
  layout_->FillMask(0xFF);
  Reach<HousingPort>().ReloadLayoutAfterBattle(8);
  EXPECT_EQ(SceneCtrl->sceneMode, 8);
  EXPECT_TRUE(layout_->IsCellBlocked(19, 20));
  EXPECT_FALSE(layout_->IsCellBlocked(18, 20));
}

}  // namespace
