// The town of a map, the facing of a movement and the free spots beside a point.
#include "world/scene/place_routines.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "tools/content_writer/map_writer.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

// Two rules meet here: a hundred of maps shares a town (2800 and 2899 give 28), while a round
// thousand stands alone (5000 gives 5, 5001 gives -1). Town 13 is reached both ways, by 1350 and
// by 13000.
TEST(PlaceRoutinesTest, TownsByHundredThousandAndTheTwoHarbours) {
  const struct {
    uint16_t map;
    int32_t town;
  } cases[] = {{2800, 28},   {2899, 28}, {1350, 13},  {3301, 33}, {8119, 81},
               {10799, 107}, {5000, 5},  {5001, -1},  {2900, -1}, {9852, 98},
               {9804, 7},    {9805, -1}, {13000, 13}, {10800, -1}};
  for (const auto& c : cases) EXPECT_EQ(GetTownNumber(c.map), c.town) << c.map;

  SceneCtrl.Create().mapNumber = 2800;
  EXPECT_EQ(GetSceneTownNumber(), 28);
  SceneCtrl->mapNumber = 5001;
  EXPECT_EQ(GetSceneTownNumber(), -1);
  FreeAllGlobals();
  EXPECT_EQ(GetSceneTownNumber(), -1) << "no scene, no town";
}

// y grows downwards. Facings run in eighths of a turn from 0 for up, by way of 2 for left and 4
// for down, to 6 for right; no movement at all counts as down.
TEST(PlaceRoutinesTest, FacingOfAMovementBySector) {
  const struct {
    int32_t dx, dy;
    uint8_t facing;
  } cases[] = {{100, 0, 6},     {0, -100, 0},   {0, 100, 4},    {-100, 0, 2}, {100, 100, 5},
               {-100, -100, 1}, {100, -100, 7}, {-100, 100, 3}, {0, 0, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetFacingDirection(0, 0, c.dx, c.dy), c.facing) << c.dx << "," << c.dy;
  }
}

// The ring of radius 60 around (1000, 500): the ground's y is doubled, the diagonals are 42
// pixels out on the ground.
constexpr MapPoint kRing[8] = {{1000, 470}, {958, 479}, {940, 500}, {958, 521},
                               {1000, 530}, {1042, 521}, {1060, 500}, {1042, 479}};

TEST(PlaceRoutinesTest, TheSpotRingLiesOnTheTiltedGround) {
  // Point i lies in the direction of facing i. Point 1 is 60 * cos 45° = 42 to the left and 42 / 2
  // = 21 up: (958, 479).
  const std::array<MapPoint, 8> ring = ComputeSpotRing(1000, 500, 60);
  for (size_t i = 0; i < ring.size(); ++i) {
    EXPECT_EQ(ring[i].x, kRing[i].x) << i;
    EXPECT_EQ(ring[i].y, kRing[i].y) << i;
  }
}

class FreeSpotNearTest : public ::testing::Test {
 protected:
  void SetUp() override { SceneCtrl.Create(); }
  void TearDown() override { FreeAllGlobals(); }
  // A flat 60 x 60 cell normal map with the walk cells under the given ring points blocked.
  void LoadMap(const std::vector<int32_t>& blockedPoints) {
    NormalMapWriter m(60, 60);
    // The eight ring points fall into eight different walk cells, so blocking one leaves the
    // others free.
    for (int32_t p : blockedPoints) m.BlockWalkCell(kRing[p].x / 16, kRing[p].y / 16);
    content.maps["9001"] = m.Packed();
    content.Write(root.Dir());
    GroundDrawer.Create().LoadMap("9001");
  }
  // The radius is fixed at 60 to match kRing, and the point becomes a pair so that results can be
  // compared directly.
  static std::optional<std::pair<int32_t, int32_t>> Spot(int32_t x, int32_t y, uint8_t direction) {
    const std::optional<MapPoint> p = FindFreeSpotNear(x, y, 60, direction);
    if (!p) return std::nullopt;
    return std::pair(p->x, p->y);
  }
  static std::pair<int32_t, int32_t> Point(int32_t i) { return {kRing[i].x, kRing[i].y}; }

  map_fixtures::MapDataRoot root;
  map_fixtures::MapContent content;
};

TEST_F(FreeSpotNearTest, TheDirectionsRowGivesTheOrderOfTheRingPoints) {
  // Points 5 and 6 stay free, so the answer shows which of them a row reaches first.
  LoadMap({3, 2, 1, 0, 4, 7});
  EXPECT_EQ(Spot(1000, 500, 0), Point(5)) << "row 0 tries 3 first, then 5";
  EXPECT_EQ(Spot(1000, 500, 6), Point(5)) << "row 6: 2, 1, 3, 0, 4, 7, 5";
  EXPECT_EQ(Spot(1000, 500, 2), Point(6)) << "row 2 begins with 6";
}

TEST_F(FreeSpotNearTest, TheLastRowNeverTriesPointSix) {
  // Point 6 alone is free: row 7 gives up without it, while row 6 gets to it after the other
  // seven.
  LoadMap({2, 1, 3, 0, 4, 7, 5});
  EXPECT_EQ(Spot(1000, 500, 7), std::nullopt);
  EXPECT_EQ(Spot(1000, 500, 6), Point(6));
}

TEST_F(FreeSpotNearTest, TheMapsFirstColumnAndOtherSceneModesAreNeverFree) {
  // Row 6 tries point 2 first: 70 - 60 = 10 is in walk column 0 and is refused although nothing
  // blocks it. Point 1 follows at 70 - 42 = 28, column 1.
  LoadMap({});
  // (70, 500): point 2 stands in column 0, point 1 at (28, 479) in column 1.
  EXPECT_EQ(Spot(70, 500, 6), std::pair(28, 479));
  SceneCtrl->sceneMode = 2;
  EXPECT_EQ(Spot(1000, 500, 0), std::nullopt);
  SceneCtrl->sceneMode = 0;
  GroundDrawer.Free();
  EXPECT_EQ(Spot(1000, 500, 0), std::nullopt) << "no ground loaded";
}

}  // namespace
