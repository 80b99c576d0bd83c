#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapContent;
using map_fixtures::MapDataRoot;

class FreeSpotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 9001;
    SceneCtrl.Create();
    MapCtrl.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  // A 60 x 60 cell map (180 x 180 walk cells) with the given walk cells blocked.
  void LoadMap(const std::vector<std::pair<int32_t, int32_t>>& blocked) {
    NormalMapWriter m(60, 60);
    for (const auto& [x, y] : blocked) m.BlockWalkCell(x, y);
    content.maps["9001"] = m.Packed();
    content.Write(root.Dir());
    GroundDrawer.Create().LoadMap("9001");
  }

  MapDataRoot root;
  MapContent content;
};

TEST_F(FreeSpotsTest, OutsideMapsWithAGridNothingMoves) {
  SceneCtrl->sceneMode = 8;
  uint16_t x = 100, y = 200;
  EXPECT_TRUE(MapCtrl->MoveToFreeSpot(x, y, 50));
  EXPECT_TRUE(MapCtrl->ClaimFreeSpot(x, y, 50));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  MapCtrl->BuildSpotGrid(0, 0);  // no cell size: every cell blocked
  EXPECT_EQ(MapCtrl->SpotCell(50, 50), Twb_MapCtrl::kSpotBlocked);
}

TEST_F(FreeSpotsTest, AFreePointStillMovesToRingOneAndClaimsNeverShareACell) {
  LoadMap({});
  uint16_t x = 50 * 16 + 5, y = 50 * 16 + 7;
  ASSERT_TRUE(MapCtrl->MoveToFreeSpot(x, y, 50));
  EXPECT_EQ(x, 49 * 16 + 5);  // the ring's first cell: its top-left corner
  EXPECT_EQ(y, 49 * 16 + 7);
  uint16_t a = x, b = y;
  EXPECT_TRUE(MapCtrl->ClaimFreeSpot(a, b, 50));  // a free cell is kept
  EXPECT_EQ(a, x);
  EXPECT_EQ(b, y);
  EXPECT_EQ(MapCtrl->SpotCell(49, 49), Twb_MapCtrl::kSpotTaken);
  uint16_t c = x, d = y;
  EXPECT_TRUE(MapCtrl->ClaimFreeSpot(c, d, 50));  // the second claim gets another cell
  EXPECT_NE(std::pair(c, d), std::pair(a, b));
  EXPECT_EQ(c, 48 * 16 + 5);
  EXPECT_EQ(d, 48 * 16 + 7);
}

// Claims round one point take its cell, then ring 1 in its order: the top side rightwards, the
// left side downwards, the bottom side leftwards, the right side upwards; then ring 2.
TEST_F(FreeSpotsTest, ClaimsGoRoundTheRingsInTheirOrder) {
  LoadMap({});
  MapCtrl->BuildSpotGrid(0, 0);
  const std::pair<int32_t, int32_t> order[] = {{50, 50}, {49, 49}, {50, 49}, {49, 50}, {49, 51},
                                               {51, 51}, {50, 51}, {51, 50}, {51, 49}, {48, 48}};
  for (const auto& [column, row] : order) {
    uint16_t x = 50 * 16 + 3, y = 50 * 16 + 4;
    EXPECT_TRUE(MapCtrl->ClaimFreeSpot(x, y, 50));
    EXPECT_EQ(x, column * 16 + 3);
    EXPECT_EQ(y, row * 16 + 4);
  }
  // The grid's edges: nothing beyond them is handed out or read.
  EXPECT_EQ(MapCtrl->SpotCell(101, 0), Twb_MapCtrl::kSpotBlocked);
  EXPECT_EQ(MapCtrl->SpotCell(0, 101), Twb_MapCtrl::kSpotBlocked);
  EXPECT_EQ(MapCtrl->SpotCell(-1, 5), Twb_MapCtrl::kSpotBlocked);
  EXPECT_EQ(MapCtrl->SpotCell(1, 0), Twb_MapCtrl::kSpotFree);
}

TEST_F(FreeSpotsTest, AManOutsideTheGridLeavesItAlone) {
  LoadMap({});
  const auto marked = [] {
    int32_t count = 0;
    for (int32_t i = 0; i < Twb_MapCtrl::kSpotSide; ++i)
      for (int32_t j = 0; j < Twb_MapCtrl::kSpotSide; ++j)
        count += MapCtrl->SpotCell(i, j) == Twb_MapCtrl::kSpotMan;
    return count;
  };
  for (const auto& [x, y] :
       {std::pair{0, 101 * 16}, {101 * 16, 0}, {-16, 5 * 16}, {100 * 16, 100 * 16}}) {
    GetOwnMan()->SetX(x);
    GetOwnMan()->SetY(y);
    MapCtrl->BuildSpotGrid(0, 0);
    EXPECT_EQ(marked(), x == 1600 ? 1 : 0) << x << "," << y;
  }
  EXPECT_EQ(MapCtrl->SpotCell(100, 100), Twb_MapCtrl::kSpotMan);
}

TEST_F(FreeSpotsTest, BlockedCellsAndMenAreSkippedRingByRing) {
  // Ring 1 round cell (50, 50): its top side is blocked and the own man stands on the first
  // cell of its left side.
  LoadMap({{49, 49}, {50, 49}});
  GetOwnMan()->SetX(49 * 16 + 3);
  GetOwnMan()->SetY(50 * 16);
  uint16_t x = 50 * 16, y = 50 * 16;
  ASSERT_TRUE(MapCtrl->MoveToFreeSpot(x, y, 50));
  EXPECT_EQ(x, 49 * 16);  // the left side's second cell
  EXPECT_EQ(y, 51 * 16);
  EXPECT_EQ(MapCtrl->SpotCell(49, 50), Twb_MapCtrl::kSpotMan);

  // Around the own man his own place is no obstacle.
  GetOwnMan()->SetX(49 * 16 + 8);
  GetOwnMan()->SetY(50 * 16 + 8);
  MapCtrl->BuildSpotGridAroundOwnMan();
  EXPECT_EQ(MapCtrl->SpotOriginX, -1);
  EXPECT_EQ(MapCtrl->SpotOriginY, 0);
  EXPECT_EQ(MapCtrl->SpotCell(50, 50), Twb_MapCtrl::kSpotFree);  // map cell (49, 50)
  EXPECT_EQ(MapCtrl->SpotCell(50, 49), Twb_MapCtrl::kSpotBlocked);
  EXPECT_EQ(MapCtrl->SpotCell(0, 0), Twb_MapCtrl::kSpotBlocked);  // off the map

  // The grid's last row on the map's last walk row: the blocked row past it marks nothing.
  MapCtrl->BuildSpotGrid(0, 179 - 100);
  EXPECT_EQ(MapCtrl->SpotCell(1, 0), Twb_MapCtrl::kSpotFree);
  EXPECT_EQ(MapCtrl->SpotCell(100, 100), Twb_MapCtrl::kSpotFree);

  // No free cell within the rings: false and unchanged.
  std::vector<std::pair<int32_t, int32_t>> wall;
  for (int32_t i = 8; i <= 12; ++i)
    for (int32_t j = 8; j <= 12; ++j)
      if (i != 10 || j != 10) wall.push_back({i, j});
  GroundDrawer.Free();
  LoadMap(wall);
  x = 10 * 16, y = 10 * 16;
  EXPECT_FALSE(MapCtrl->MoveToFreeSpot(x, y, 2));
  EXPECT_EQ(x, 160);
  EXPECT_TRUE(MapCtrl->MoveToFreeSpot(x, y, 3));
}

// On a scene map the grid has 20-pixel cells and the scene's walk grid blocks them.
TEST_F(FreeSpotsTest, SceneMapsAskTheScenesWalkGrid) {
  SceneEntryWriter scene(120, 80);
  scene.Block(10, 30);  // column 10, row 30
  scene.Block(11, 30);
  MrgWriter archive;
  archive.Add("1001", scene.Build());
  root.Dir().Write("dat/WSG.dat", archive.Build());
  root.Dir().MakeDir("pic");  // the scene's ground handler keeps its archives here
  SceneHandle.Create().LoadScene("1001");
  SceneCtrl->sceneMode = 1;
  GetOwnMan()->SetX(0);
  GetOwnMan()->SetY(0);
  MapCtrl->BuildSpotGrid(0, 0);
  const struct {
    int32_t column, row;
    int16_t value;
  } cells[] = {
      {10, 30, Twb_MapCtrl::kSpotBlocked}, {11, 30, Twb_MapCtrl::kSpotBlocked},
      {12, 30, Twb_MapCtrl::kSpotFree},    {30, 10, Twb_MapCtrl::kSpotFree},
      {0, 0, Twb_MapCtrl::kSpotMan},       {100, 90, Twb_MapCtrl::kSpotBlocked},  // off the scene
  };
  for (const auto& c : cells)
    EXPECT_EQ(MapCtrl->SpotCell(c.column, c.row), c.value) << c.column << "," << c.row;
  // Ring 1 round cell (11, 31): its top side, (10, 30) and (11, 30), is blocked; the left
  // side's first cell is free.
  uint16_t x = 11 * 20 + 4, y = 31 * 20 + 6;
  ASSERT_TRUE(MapCtrl->MoveToFreeSpot(x, y, 50));
  EXPECT_EQ(x, 10 * 20 + 4);
  EXPECT_EQ(y, 31 * 20 + 6);
}

TEST_F(FreeSpotsTest, SnapToFreeCellTriesTwentyEightOffsets) {
  std::vector<std::pair<int32_t, int32_t>> blocked;  // three rings round (20, 20) but (20, 18)
  for (int32_t i = 17; i <= 23; ++i)
    for (int32_t j = 17; j <= 23; ++j)
      if (i != 20 || j != 18) blocked.push_back({i, j});
  LoadMap(blocked);
  int32_t x = 20 * 16 + 3, y = 20 * 16 + 3;
  MapCtrl->SnapToFreeCell(x, y);
  EXPECT_EQ(x, 20 * 16 + 8);  // (0, -2), the first free offset
  EXPECT_EQ(y, 18 * 16 + 8);
  int32_t fx = 5 * 16 + 1, fy = 5 * 16 + 1;  // a free cell: nothing moves
  MapCtrl->SnapToFreeCell(fx, fy);
  EXPECT_EQ(fx, 81);

  // Each of the 28 offsets in turn as the only free one.
  constexpr int32_t kOffsets[28][2] = {
      {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},  {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
      {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2}, {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
      {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3},  {-3, 0},  {0, 3}};
  GroundDrawer->SetWalkBit(20 * 16, 18 * 16, true);
  for (const auto& d : kOffsets) {
    const int32_t fx = 20 + d[0], fy = 20 + d[1];
    GroundDrawer->SetWalkBit(fx * 16, fy * 16, false);
    int32_t sx = 20 * 16 + 3, sy = 20 * 16 + 3;
    MapCtrl->SnapToFreeCell(sx, sy);
    EXPECT_EQ(sx, fx * 16 + 8) << d[0] << "," << d[1];
    EXPECT_EQ(sy, fy * 16 + 8) << d[0] << "," << d[1];
    GroundDrawer->SetWalkBit(fx * 16, fy * 16, true);
  }
  // All 28 blocked.
  x = 20 * 16 + 3, y = 20 * 16 + 3;
  MapCtrl->SnapToFreeCell(x, y);
  EXPECT_EQ(x, 20 * 16 + 3);
  EXPECT_EQ(y, 20 * 16 + 3);
}

// A layout of 32-pixel square cells, 40 x 40, with blocked cells.
struct FakeLayout final : LayoutCells {
  LayoutCell PixelToCell(int32_t x, int32_t y) const override { return {x / 32, y / 32}; }
  MapPoint CellToPixel(const LayoutCell& c) const override { return {c.a * 32, c.b * 32}; }
  bool IsCellBlocked(int32_t a, int32_t b) const override {
    return a < 0 || b < 0 || a >= 40 || b >= 40 || blocked.count({a, b}) > 0;
  }
  std::set<std::pair<int32_t, int32_t>> blocked;
};

// Housing hands the map control the layout it draws: one for homes, one for zones.
struct DrawnLayouts final : HousingPort {
  DrawnLayouts(const LayoutCells* home, const LayoutCells* zone) : home(home), zone(zone) {}
  const LayoutCells* LayoutCellsOf(bool inHome) const override { return inHome ? home : zone; }
  const LayoutCells *home, *zone;
};

void UseLayouts(const LayoutCells* home, const LayoutCells* zone) {
  LayerAnswer<HousingPort>(std::make_unique<DrawnLayouts>(home, zone));
}

TEST_F(FreeSpotsTest, PlaceInLayoutNearItsAnchor) {
  FakeLayout layout;
  UseLayouts(nullptr, &layout);
  uint16_t x = 10 * 32 + 5, y = 10 * 32 + 6;
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 10 * 32, 10 * 32 + 31));  // the same cell
  EXPECT_FALSE(MapCtrl->PlaceInLayout(x, y, 16 * 32, 10 * 32));      // six cells away
  EXPECT_FALSE(MapCtrl->PlaceInLayout(x, y, 10 * 32, 4 * 32));
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 15 * 32, 15 * 32));  // reached: stays
  EXPECT_EQ(x, 10 * 32 + 5);
  EXPECT_EQ(y, 10 * 32 + 6);

  // The point on a blocked cell: to the nearest reached one, the first in scan order.
  layout.blocked = {{10, 10}};
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 13 * 32, 10 * 32));
  EXPECT_EQ(x, 10 * 32 + 5);
  EXPECT_EQ(y, 11 * 32 + 6);
  // An anchor shut in by blocked cells reaches nothing but itself.
  layout.blocked = {{10, 11}, {11, 11}, {12, 11}, {10, 12}, {12, 12}, {10, 13}, {11, 13}, {12, 13}};
  x = 14 * 32 + 1, y = 12 * 32 + 2;
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 11 * 32, 12 * 32));
  EXPECT_EQ(x, 11 * 32 + 1);
  EXPECT_EQ(y, 12 * 32 + 2);

  // A wall with its gap at the far side: the point is reached in the sixth and last expansion,
  // a point one step further is not, and goes to the nearest reached cell.
  layout.blocked = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
  x = 4 * 32 + 7, y = 3 * 32 + 8;
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 0, 0));
  EXPECT_EQ(x, 4 * 32 + 7);
  EXPECT_EQ(y, 3 * 32 + 8);
  layout.blocked.insert({{5, 4}, {4, 4}});
  x = 3 * 32 + 7, y = 3 * 32 + 8;
  EXPECT_TRUE(MapCtrl->PlaceInLayout(x, y, 0, 0));
  EXPECT_EQ(x, 4 * 32 + 7);
  EXPECT_EQ(y, 3 * 32 + 8);

  // In a home the home layout is used.
  SceneCtrl->sceneMode = 8;
  x = 10 * 32, y = 10 * 32;
  EXPECT_FALSE(MapCtrl->PlaceInLayout(x, y, 11 * 32, 10 * 32));
}

TEST_F(FreeSpotsTest, ReachabilityOnTheLayout) {
  FakeLayout layout;
  UseLayouts(&layout, nullptr);
  SceneCtrl->sceneMode = 8;
  EXPECT_TRUE(MapCtrl->CanReach(5, 5, 5, 5));
  EXPECT_TRUE(MapCtrl->CanReach(5, 5, 6, 6));
  EXPECT_TRUE(MapCtrl->CanReach(1, 1, 27, 1));
  EXPECT_FALSE(MapCtrl->CanReach(1, 1, 29, 1));  // 28 apart
  EXPECT_FALSE(MapCtrl->CanReach(3, 1, 3, 29));
  for (int32_t b = 0; b < 40; ++b)
    if (b != 30) layout.blocked.insert({15, b});  // a wall with one gap far down
  EXPECT_TRUE(MapCtrl->CanReach(10, 30, 20, 30));
  EXPECT_FALSE(MapCtrl->CanReach(10, 2, 20, 2));  // the gap lies outside the window
  layout.blocked.insert({15, 30});
  EXPECT_FALSE(MapCtrl->CanReach(10, 30, 20, 30));
  EXPECT_FALSE(MapCtrl->CanReach(15, 3, 16, 3));  // a blocked end

  int32_t x = 15 * 32 + 4, y = 7 * 32 + 9;  // on the wall: to the first free neighbour
  MapCtrl->SnapToFreeLayoutCell(x, y);
  EXPECT_EQ(x, 16 * 32 + 4);
  EXPECT_EQ(y, 7 * 32 + 9);
  MapCtrl->SnapToFreeLayoutCell(x, y);
  EXPECT_EQ(x, 16 * 32 + 4);

  SceneCtrl->sceneMode = 6;  // no zone layout: nothing is reachable or placed
  EXPECT_FALSE(MapCtrl->CanReach(5, 5, 5, 5));
  uint16_t px = 5, py = 5;
  EXPECT_FALSE(MapCtrl->PlaceInLayout(px, py, 5, 5));
}

// Until housing draws layouts the searches find nothing, and the wait is logged once.
TEST_F(FreeSpotsTest, WithoutHousingTheLayoutSearchesWaitForIt) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  SceneCtrl->sceneMode = 8;
  uint16_t x = 40, y = 50;
  EXPECT_FALSE(MapCtrl->PlaceInLayout(x, y, 70, 50));
  EXPECT_FALSE(MapCtrl->CanReach(1, 1, 2, 1));
  int32_t sx = 40, sy = 50;
  MapCtrl->SnapToFreeLayoutCell(sx, sy);
  EXPECT_EQ(std::pair(x, y), std::pair(uint16_t(40), uint16_t(50)));
  EXPECT_EQ(std::pair(sx, sy), std::pair(40, 50));
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  const std::string line = "not built: LayoutCellsOf";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

}  // namespace
