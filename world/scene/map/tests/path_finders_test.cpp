#include "world/scene/map/path_finders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "world/scene/map/find_diamond_path.h"
#include "world/scene/map/find_path.h"

namespace {

Twb_FindPath OpenGrid(int32_t width, int32_t height) {
  Twb_FindPath finder;
  finder.SetGridSize(width, height);
  finder.SetMaxPoints(4 * (width + height));
  return finder;
}

std::vector<PathCell> Points(const Twb_FindPath& f) {
  return {f.points.begin(), f.points.begin() + f.pointCount};
}

std::vector<int32_t> Segments(const Twb_FindPath& f) {
  return {f.segmentStarts.begin(), f.segmentStarts.begin() + f.segmentCount};
}

// A snake through a 41 x 31 grid: the odd rows are walls with one gap, at the right end in rows
// 1, 5, 9 ... and at the left end in rows 3, 7, 11 ...; from (0, 0) the cell (33, 14) lies 287
// steps away and (32, 14) 288.
void FillSnake(Twb_FindPath& f) {
  for (int32_t row = 0; row < f.height; ++row) {
    for (int32_t column = 0; column < f.width; ++column) {
      const bool wall = row % 2 == 1 && column != (row % 4 == 1 ? f.width - 1 : 0);
      f.SetCell(column, row, wall ? Twb_FindPath::kBlocked : 0);
    }
  }
}

TEST(FindPathTest, LinePathStepsAlongTheMajorAxisAndStopsBeforeABlockedCell) {
  Twb_FindPath f = OpenGrid(41, 31);
  f.LinePath(0, 0, 4, 2);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
  f.LinePath(2, 5, 2, 2);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{2, 5}, {2, 4}, {2, 3}, {2, 2}}));
  f.LinePath(5, 5, 1, 6);  // the minor axis steps once, at the end
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{5, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 6}}));
  f.LinePath(3, 3, 3, 3);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{3, 3}}));
  f.SetCell(2, 1, Twb_FindPath::kBlocked);
  f.LinePath(0, 0, 4, 2);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{0, 0}, {1, 0}}));
  // The grid ends like a wall: a line leaving it stops at its edge.
  f.LinePath(38, 0, 42, 0);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{38, 0}, {39, 0}, {40, 0}}));
  f.LinePath(0, -1, 0, 3);
  EXPECT_EQ(f.pointCount, 0);
  // A line longer than the point capacity keeps its first points.
  f.SetMaxPoints(3);
  f.LinePath(10, 10, 20, 10);
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{10, 10}, {11, 10}, {12, 10}}));
}

TEST(FindPathTest, ANegativeSizeMakesAnEmptyGrid) {
  Twb_FindPath f;
  f.SetGridSize(-3, 5);
  f.SetMaxPoints(-1);
  EXPECT_EQ(f.width, 0);
  EXPECT_EQ(f.maxPoints, 0);
  EXPECT_EQ(f.GetCell(0, 0), Twb_FindPath::kBlocked);
  EXPECT_FALSE(f.Search(0, 0, 0, 0));
}

TEST(FindPathTest, SearchFindsAShortestPathWithDiagonalSteps) {
  Twb_FindPath f = OpenGrid(41, 31);
  ASSERT_TRUE(f.Search(0, 0, 40, 30));
  ASSERT_EQ(f.pointCount, 41);
  EXPECT_EQ(f.points[0], (PathCell{0, 0}));
  EXPECT_EQ(f.points[40], (PathCell{40, 30}));
  for (int32_t i = 1; i < f.pointCount; ++i) {
    EXPECT_LE(std::abs(f.points[i].column - f.points[i - 1].column), 1);
    EXPECT_LE(std::abs(f.points[i].row - f.points[i - 1].row), 1);
  }
}

TEST(FindPathTest, SearchEndsAndTargets) {
  Twb_FindPath f = OpenGrid(41, 31);
  ASSERT_TRUE(f.Search(7, 7, 7, 7));
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{7, 7}}));

  f = OpenGrid(41, 31);
  f.SetCell(9, 9, Twb_FindPath::kBlocked);
  EXPECT_FALSE(f.Search(0, 0, 9, 9));
  EXPECT_EQ(f.pointCount, 0);

  f = OpenGrid(41, 31);  // a start on a blocked cell is still reached
  f.SetCell(0, 0, Twb_FindPath::kBlocked);
  ASSERT_TRUE(f.Search(0, 0, 3, 0));
  EXPECT_EQ(Points(f), (std::vector<PathCell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

  f = OpenGrid(41, 31);  // ends outside the grid count as blocked
  EXPECT_FALSE(f.Search(0, 0, 41, 0));
  EXPECT_FALSE(f.Search(-1, 0, 5, 0));
  EXPECT_EQ(f.pointCount, 0);

  f = OpenGrid(41, 31);  // a walled-in target
  for (int32_t c = 19; c <= 21; ++c)
    for (int32_t r = 14; r <= 16; ++r)
      if (c != 20 || r != 15) f.SetCell(c, r, Twb_FindPath::kBlocked);
  EXPECT_FALSE(f.Search(0, 0, 20, 15));
}

TEST(FindPathTest, TheStepLimitIsThePointCapacity) {
  Twb_FindPath f = OpenGrid(41, 31);  // 288 points
  FillSnake(f);
  ASSERT_TRUE(f.Search(0, 0, 33, 14));
  EXPECT_EQ(f.pointCount, 288);
  FillSnake(f);
  EXPECT_FALSE(f.Search(0, 0, 32, 14));
  EXPECT_EQ(f.pointCount, 0);
}

TEST(FindPathTest, SegmentsStartAtEveryTurnAndKeepIndexesBeyond255) {
  Twb_FindPath f = OpenGrid(41, 31);  // seven steps right, then three down-right
  ASSERT_TRUE(f.Search(0, 0, 10, 3));
  f.MakeSegments();
  EXPECT_EQ(f.points[7], (PathCell{7, 0}));
  EXPECT_EQ(Segments(f), (std::vector<int32_t>{0, 7}));

  f = OpenGrid(41, 31);  // down, round the foot of a wall, and up again
  for (int32_t r = 0; r < 30; ++r) f.SetCell(1, r, Twb_FindPath::kBlocked);
  ASSERT_TRUE(f.Search(0, 0, 2, 0));
  f.MakeSegments();
  ASSERT_EQ(f.pointCount, 61);
  EXPECT_EQ(f.points[30], (PathCell{1, 30}));
  EXPECT_EQ(Segments(f), (std::vector<int32_t>{0, 29, 30, 31}));

  FillSnake(f);
  ASSERT_TRUE(f.Search(0, 0, 33, 14));
  f.MakeSegments();
  ASSERT_GE(f.segmentCount, 2);
  EXPECT_EQ(f.segmentStarts[0], 0);
  // The last turn, into row 14 at the right end, comes 281 steps in.
  EXPECT_EQ(f.segmentStarts[size_t(f.segmentCount - 1)], 281);
  EXPECT_EQ(f.points[281], (PathCell{39, 14}));
}

Twb_FindDiamondPath OpenDiamond() {
  Twb_FindDiamondPath d;
  d.SetGridSize(28, 28);
  d.SetMaxPoints(224);
  d.Reset();
  return d;
}

std::vector<DiamondPoint> Turns(const Twb_FindDiamondPath& d) {
  return {d.turns.begin(), d.turns.begin() + d.turnCount};
}

TEST(FindDiamondPathTest, StraightGoalsAndTurns) {
  Twb_FindDiamondPath d = OpenDiamond();
  EXPECT_TRUE(d.Search(5, 5, 5, 5));
  EXPECT_EQ(d.turnCount, 0);

  d.Reset();
  ASSERT_TRUE(d.Search(5, 5, 6, 5));
  EXPECT_EQ(Turns(d), (std::vector<DiamondPoint>{{6, 5}}));

  d.Reset();
  ASSERT_TRUE(d.Search(0, 0, 10, 0));
  EXPECT_EQ(Turns(d), (std::vector<DiamondPoint>{{10, 0}}));

  // A wall from (4, 0) down to (4, 9): the path bends round its foot, one turn each way.
  d = OpenDiamond();
  for (int32_t y = 0; y < 10; ++y) d.SetCell(4, y, 1);
  ASSERT_TRUE(d.Search(2, 0, 6, 0));
  const std::vector<DiamondPoint> turns = Turns(d);
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(turns.front(), (DiamondPoint{6, 0}));
  for (const DiamondPoint& p : turns) EXPECT_FALSE(p.x == 4 && p.y < 10);
}

// Round a single blocked cell: one diagonal step out and one back, the goal first.
TEST(FindDiamondPathTest, TurnsRunFromTheGoalBackTowardsTheStart) {
  Twb_FindDiamondPath d = OpenDiamond();
  d.SetCell(1, 0, 1);
  ASSERT_TRUE(d.Search(0, 0, 2, 0));
  EXPECT_EQ(Turns(d), (std::vector<DiamondPoint>{{2, 0}, {1, 1}}));
  // More turning points than the list holds fail the search.
  d.SetMaxPoints(1);
  d.Reset();
  EXPECT_FALSE(d.Search(0, 0, 2, 0));
  EXPECT_EQ(d.turnCount, 0);
}

TEST(FindDiamondPathTest, UnreachableGoalsFail) {
  Twb_FindDiamondPath d = OpenDiamond();
  d.SetCell(9, 9, 1);
  EXPECT_FALSE(d.Search(0, 0, 9, 9));
  d.Reset();
  EXPECT_FALSE(d.Search(0, 0, 28, 3));
  // A start enclosed by blocked cells.
  d = OpenDiamond();
  for (const DiamondPoint& p : {DiamondPoint{0, 1}, {1, 1}, {1, 0}}) d.SetCell(p.x, p.y, 1);
  EXPECT_FALSE(d.Search(0, 0, 20, 20));
}

TEST(PathFindersTest, TheEightFindersHaveTheirGrids) {
  CreatePathFinders();
  for (auto [finder, w, h] : {std::tuple{&FindPathA, 51, 39},
                              {&FindPathB, 51, 39},
                              {&FindPathC, 41, 31},
                              {&FindPathD, 41, 31},
                              {&FindPathG, 51, 39},
                              {&FindPathH, 41, 31}}) {
    ASSERT_TRUE(*finder);
    EXPECT_EQ((*finder)->width, w);
    EXPECT_EQ((*finder)->height, h);
    EXPECT_EQ((*finder)->maxPoints, 4 * (w + h));
  }
  EXPECT_EQ(FindPathA->pointCount, 0);
  EXPECT_EQ(DiamondPathE->maxPoints, 224);
  EXPECT_EQ(DiamondPathE->ways.size(), 224u);
  EXPECT_EQ(DiamondPathF->sizeX, 28);
  FreePathFinders();
  EXPECT_FALSE(FindPathA || DiamondPathF);
}

}  // namespace
