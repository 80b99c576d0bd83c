// What the followers share: the leg's point at the clock, the formation places and the walk
// state's steps.
#include "world/men/followers/follower_walk.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

TEST(FollowerWalkTest, TheLegsPointKeepsAnEvenSumAndStopsAtTheTarget) {
  const struct {
    int32_t x0, y0, x1, y1, step;
    uint32_t elapsed;
    LegPoint point;
  } cases[] = {
      {0, 0, 0, 600, 260, 1000, {0, 130}},  // 130 pixels a second at step 260
      {0, 0, 600, 0, 300, 1000, {150, 0}},
      {0, 0, 0, 100, 260, 1000, {0, 100}},  // never past the target
      {0, 0, 0, -100, 260, 1000, {0, -100}},
      {0, 0, 300, 400, 200, 1000, {60, 80}},  // along the line: 100 pixels
      {0, 0, 300, 400, 200, 70, {5, 5}},      // 4.2 and 5.6: x moves right to an even sum
      {10, 10, 10, 10 + 2999, 260, 0, {10, 10}},
  };
  for (const auto& c : cases) {
    const LegPoint p = PointOnLeg(c.x0, c.y0, c.x1, c.y1, c.step, c.elapsed);
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.point.x, c.point.y))
        << c.x1 << "," << c.y1 << " after " << c.elapsed;
  }
  EXPECT_FALSE(LegTooLong(2999, -3000));
  EXPECT_TRUE(LegTooLong(3000, 0));
  EXPECT_TRUE(LegTooLong(0, -3001));
  EXPECT_TRUE(LegTooLong(-3001, 0));
  EXPECT_TRUE(LegTooLong(0, 3000));
}

TEST(FollowerWalkTest, FormationPlacesByModeCountFacingAndPlace) {
  const struct {
    uint8_t mode;
    int32_t count, place;
    uint8_t facing;
    bool found;
    int32_t dx, dy;
  } cases[] = {
      {0, 1, 0, 0, true, 0, 34},   {0, 1, 0, 6, true, -34, 0},  {1, 1, 0, 0, true, 0, 46},
      {6, 1, 0, 7, true, -34, 34}, {8, 1, 0, 2, true, 46, 0},   {0, 2, 1, 0, true, 17, 27},
      {0, 2, 0, 7, true, -31, 11}, {1, 2, 1, 7, true, -16, 34}, {0, 3, 2, 0, true, 28, 28},
      {0, 3, 0, 7, true, -34, 6},  {1, 3, 2, 7, true, -8, 46},  {1, 3, 1, 2, true, 38, -4},
      {0, 4, 0, 0, false, 0, 0},   {0, 0, 0, 0, false, 0, 0},   {2, 1, 0, 0, false, 0, 0},
      {7, 1, 0, 0, false, 0, 0},   {0, 3, 3, 7, false, 0, 0},   {0, 1, -1, 0, false, 0, 0},
      {0, 1, 0, 8, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << int(c.mode) << ", " << c.count << " places, place " << c.place
                 << ", facing " << int(c.facing));
    int32_t dx = 99, dy = 99;
    EXPECT_EQ(FormationOffset(c.mode, c.count, c.facing, c.place, dx, dy), c.found);
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.dx, c.dy));
  }
}

TEST(FollowerWalkTest, AStepBehindWhereItStandsStartsTheLegAgain) {
  FollowerWalk walk;
  walk.PlaceAt(0, 0, 1000);
  walk.StartLeg(400, 0, 1000);
  EXPECT_EQ(walk.facing, 6);
  EXPECT_FALSE(walk.Advance(200, 2000));
  EXPECT_EQ(walk.x, 100);
  // A slower step now would put it behind: the leg starts again from here.
  EXPECT_FALSE(walk.Advance(20, 2500));
  EXPECT_EQ(walk.x, 100);
  EXPECT_EQ(walk.legStartX, 100);
  EXPECT_EQ(walk.legStartTime, 2500u);
  EXPECT_TRUE(walk.Advance(200, 9000));
  EXPECT_EQ(walk.x, 400);
  // Leftwards the same.
  walk.StartLeg(0, 0, 9000);
  EXPECT_FALSE(walk.Advance(200, 10000));
  EXPECT_EQ(walk.x, 300);
  EXPECT_FALSE(walk.Advance(20, 10500));
  EXPECT_EQ(walk.legStartX, 300);
  walk.Stop(11000);
  EXPECT_TRUE(walk.LegEmpty());
  EXPECT_TRUE(walk.AtTarget());
}

TEST(FollowerWalkTest, TheFrameStepsAfterItsDelayAndWraps) {
  FollowerWalk walk;
  walk.frameTime = 100;
  walk.StepFrame(120, 220);
  EXPECT_EQ(walk.frame, 0);
  walk.StepFrame(120, 221);
  EXPECT_EQ(walk.frame, 1);
  EXPECT_EQ(walk.frameTime, 221u);
  walk.frame = 7;
  walk.StepFrame(120, 400);
  EXPECT_EQ(walk.frame, 0);
  walk.StepFrame(0, 100000);
  EXPECT_EQ(walk.frame, 0) << "a delay of 0 stops it";
}

// Zones and homes of 32-pixel square cells, a row of blocked cells between x 320 and 351.
struct WalledLayouts final : LayoutCells, HousingPort {
  LayoutCell PixelToCell(int32_t x, int32_t y) const override { return {x / 32, y / 32}; }
  MapPoint CellToPixel(const LayoutCell& c) const override { return {c.a * 32, c.b * 32}; }
  bool IsCellBlocked(int32_t a, int32_t b) const override { return a < 0 || b < 0 || a == 10; }
  const LayoutCells* LayoutCellsOf(bool home) const override {
    return home == homeShown ? this : nullptr;
  }
  bool homeShown = false;
};

// In a zone or a home a follower's place too far for the layout search becomes the layout cell
// the own man stands in; a place behind a wall moves to his side of it; a reached place stays.
TEST(FollowerWalkTest, OnALayoutAnUnreachedPlaceFallsBackOnTheOwnMansCell) {
  SceneCtrl.Create();
  MapCtrl.Create();
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->PlaceAt(7 * 32 + 5, 6 * 32 + 7, 4);
  WalledLayouts& layouts = LayerAnswer<HousingPort>(std::make_unique<WalledLayouts>());
  const struct {
    uint8_t mode;
    int64_t x, y;
    int32_t tx, ty;
  } cases[] = {
      {6, 8 * 32 + 3, 6 * 32 + 1, 8 * 32 + 3, 6 * 32 + 1},   // reached: stays
      {6, 11 * 32 + 3, 6 * 32 + 1, 9 * 32 + 3, 6 * 32 + 1},  // behind the wall: its side
      {6, 7 * 32, 13 * 32, 7 * 32, 6 * 32},                  // too far
      {8, 40 * 32, 40 * 32, 7 * 32, 6 * 32},
  };
  for (const auto& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    layouts.homeShown = c.mode == 8;
    int32_t tx = 0, ty = 0;
    PlaceFollowerTarget(c.x, c.y, tx, ty);
    EXPECT_EQ(std::make_pair(tx, ty), std::make_pair(c.tx, c.ty)) << int(c.mode) << " " << c.x;
  }
  FreeAllGlobals();
}

}  // namespace
