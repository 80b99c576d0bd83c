#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/engine/direction_to.h"
#include "battle/engine/tests/battle_field_fixture.h"

namespace {

class CellMovesTest : public ::testing::Test {
 protected:
  uint16_t Cost(int32_t row, int32_t column) const {
    return fight->FloodCellAt(row, column).FloodCost;
  }
  void FillCosts(uint16_t cost) {
    for (int32_t row = -1; row <= 250; ++row)
      for (int32_t column = -1; column <= 250; ++column)
        fight->FloodCellAt(row, column).FloodCost = cost;
  }
  Human& Mover(int32_t row, int32_t column) {
    Human& h = fight->Players[0];
    h.InUse = 1;
    h.Camp = 1;
    h.MoveRange = 13;
    h.CellY = uint8_t(row);
    h.CellX = uint8_t(column);
    fight->PlayerCount = 1;
    return h;
  }
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField();
};

TEST_F(CellMovesTest, AFillFromRowZeroClipsItsSquareAndReachesBelow) {
  FillCosts(7);
  fight->FloodMoveCost(0, 10, 1, 0, 0);
  EXPECT_EQ(Cost(0, 10), 99);  // the start cell
  struct Case {
    int32_t row, column;
    uint16_t cost;
  } cases[] = {
      {1, 10, 1}, {0, 11, 1}, {0, 9, 1}, {5, 10, 5},  {5, 15, 10},
      {13, 10, 13},  // the square's last row
      {13, 0, 99},   // inside the square, beyond distance 13
      {14, 10, 7},   // outside the square: as the last fill left it
  };
  for (const Case& c : cases) EXPECT_EQ(Cost(c.row, c.column), c.cost) << c.row << "," << c.column;
}

TEST_F(CellMovesTest, TerrainAndTheOtherCampsRaiseTheCost) {
  fight->CellFlagsAt(2, 10).MoveCost = 2;
  fight->RaiseCampCount(2);
  fight->AddOccupancy(1, 6, 10, 2, 0);
  fight->FloodMoveCost(0, 10, 1, 0, 0);
  EXPECT_EQ(Cost(2, 10), 3);   // 1 + slow ground 2
  EXPECT_EQ(Cost(3, 10), 4);   // each cell takes its first cheaper neighbour of the ring inside
  EXPECT_EQ(Cost(5, 9), 6);
  EXPECT_EQ(Cost(5, 10), 7);   // beside the enemy: one more
  EXPECT_GE(Cost(6, 10), 99);  // the enemy's own cell
  // Its own camp does not pay for it.
  fight->FloodMoveCost(0, 10, 2, 0, 0);
  EXPECT_LT(Cost(6, 10), 99);
  // Lowering a camp that is not there leaves the enemy counted; once it has left, the cell is
  // plain ground again.
  fight->RemoveOccupancy(1, 6, 10, 3, 0);
  fight->FloodMoveCost(0, 10, 1, 0, 0);
  EXPECT_GE(Cost(6, 10), 99);
  fight->RemoveOccupancy(1, 6, 10, 2, 0);
  fight->FloodMoveCost(0, 10, 1, 0, 0);
  EXPECT_EQ(Cost(5, 10), 6);
  EXPECT_EQ(Cost(6, 10), 7);
}

TEST_F(CellMovesTest, TheRadiusIs13ButTheGivenRangeInKind19AndTheJumpRangeInMode1) {
  struct Case {
    uint8_t kind, mode;
    int32_t range;
    int32_t radius;
  } cases[] = {{3, 0, 3, 13}, {19, 0, 3, 3}, {19, 1, 6, 2}, {3, 1, 6, 2}};
  fight->Players[0].JumpRange = 2;
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    FillCosts(77);
    fight->FloodMoveCost(15, 0, 1, c.mode, c.range);
    EXPECT_EQ(Cost(15, c.radius), c.mode == 1 ? 1 : c.radius) << int(c.kind) << " " << int(c.mode);
    EXPECT_EQ(Cost(15, c.radius + 1), 77) << int(c.kind) << " " << int(c.mode);  // not filled
  }
}

TEST_F(CellMovesTest, TheSecondLayerCountsStepsOrAttackCosts) {
  auto reach = [this](int32_t row, int32_t column) {
    return fight->FloodCellAt(row, column).ReachCost;
  };
  auto fill = [this](uint16_t v) {
    for (int32_t row = 0; row <= 30; ++row)
      for (int32_t column = 0; column <= 30; ++column)
        fight->FloodCellAt(row, column).ReachCost = v;
  };
  fight->CellFlagsAt(9, 10).MoveCost = 5;
  fill(77);
  fight->FloodReach(10, 10, 3);
  EXPECT_EQ(reach(10, 10), 99);
  EXPECT_EQ(reach(8, 10), 2);  // steps only: the dear cell costs nothing more
  EXPECT_EQ(reach(10, 13), 3);
  EXPECT_EQ(reach(10, 14), 77);

  fill(77);
  fight->FloodAttackCost(10, 10, 0, 0, 2);
  EXPECT_EQ(reach(9, 10), 5);  // the ground's cost beside the start
  EXPECT_EQ(reach(8, 10), 6);
  EXPECT_EQ(reach(10, 12), 2);
  EXPECT_EQ(reach(10, 13), 77);
  fight->FloodAttackCost(10, 10, 0, 3, 2);  // shape 3 reaches twice as far
  EXPECT_EQ(reach(10, 14), 4);
  // Off the start's row and column a cell takes its diagonal neighbour's cost nearer the start.
  EXPECT_EQ(reach(12, 12), reach(11, 11) + 1);

  // A cell of the square that is not on the field keeps its second-layer cost; the move fill
  // marks it unreachable.
  fight->CellFlagsAt(11, 12).Exists = 0;
  fill(77);
  fight->FloodReach(10, 10, 3);
  EXPECT_EQ(reach(11, 12), 77);
  fight->FloodAttackCost(10, 10, 0, 0, 3);
  EXPECT_EQ(reach(11, 12), 77);
  fight->FloodMoveCost(10, 10, 1, 0, 0);
  EXPECT_EQ(fight->FloodCellAt(11, 12).FloodCost, 99);
}

TEST_F(CellMovesTest, AClearLineGivesTheTargetAndTheMover) {
  Human& mover = Mover(10, 10);
  fight->FloodMoveCost(10, 10, 1, 0, 13);
  EXPECT_EQ(fight->TracePath(10, 14, 0, 1, 10, 10), 5);
  ASSERT_EQ(mover.WaypointCount, 2);
  EXPECT_EQ(mover.Waypoints[0].Row, 10);
  EXPECT_EQ(mover.Waypoints[0].Column, 14);
  EXPECT_EQ(mover.Waypoints[1].Row, 10);
  EXPECT_EQ(mover.Waypoints[1].Column, 10);
  EXPECT_EQ(mover.WaypointIndex, 1);
}

TEST_F(CellMovesTest, ABlockedLineWalksTheCostsFromTheTarget) {
  // A wall across column 10, open below row 12.
  for (int32_t row = 0; row <= 12; ++row) fight->CellFlagsAt(row, 10).MoveCost = 99;
  Human& mover = Mover(5, 5);
  fight->FloodMoveCost(5, 5, 1, 0, 13);
  BattleCell blocking;
  ASSERT_FALSE(fight->LineOfSight(5, 15, 5, 5, blocking));
  EXPECT_EQ(blocking.column, 10);

  // The target's neighbours are reached from the blocking cell: the walk ends there.
  const uint8_t outcome = fight->TracePath(5, 15, 0, 1, 5, 5);
  EXPECT_GE(outcome, 5);
  ASSERT_GE(mover.WaypointCount, 2);
  EXPECT_EQ(mover.Waypoints[0].Row, 5);
  EXPECT_EQ(mover.Waypoints[0].Column, 15);
  const Waypoint& last = mover.Waypoints[mover.WaypointCount - 1u];
  EXPECT_EQ(last.Row, blocking.row);
  EXPECT_EQ(last.Column, blocking.column);
  EXPECT_EQ(mover.WaypointIndex, mover.WaypointCount - 1);
}

TEST_F(CellMovesTest, AnEnclosedTargetIsADeadEnd) {
  for (auto [row, column] : {std::pair{4, 15}, {6, 15}, {5, 14}, {5, 16}})
    fight->CellFlagsAt(row, column).MoveCost = 99;
  for (int32_t row = 0; row <= 12; ++row) fight->CellFlagsAt(row, 10).MoveCost = 99;
  Human& mover = Mover(5, 5);
  fight->FloodMoveCost(5, 5, 1, 0, 13);
  EXPECT_EQ(fight->TracePath(5, 15, 0, 1, 5, 5), 0);
  EXPECT_EQ(mover.WaypointCount, 1);
  EXPECT_EQ(mover.WaypointIndex, 0);
}

TEST_F(CellMovesTest, AWindingPathIsCutAtSevenWaypoints) {
  // A staircase corridor (i, i), (i, i + 1) down the field: every step of the walk turns.
  for (int32_t row = 0; row <= 30; ++row)
    for (int32_t column = 0; column <= 30; ++column)
      if (column != row && column != row + 1) fight->CellFlagsAt(row, column).MoveCost = 99;
  Human& mover = Mover(0, 0);
  fight->FloodMoveCost(0, 0, 1, 0, 13);
  BattleCell blocking;
  // The line's probes beside the corridor meet the wall.
  ASSERT_FALSE(fight->LineOfSight(6, 6, 0, 0, blocking));
  EXPECT_EQ(fight->CellFlagsAt(blocking.row, blocking.column).MoveCost, 99);
  EXPECT_EQ(fight->TracePath(6, 6, 0, 1, 0, 0), 4);  // cut while moving up
  ASSERT_EQ(mover.WaypointCount, 7);
  EXPECT_EQ(mover.WaypointIndex, 6);
  const int32_t corners[7][2] = {{6, 6}, {5, 6}, {5, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}};
  for (size_t w = 0; w < 7; ++w) {
    EXPECT_EQ(mover.Waypoints[w].Row, corners[w][0]) << w;
    EXPECT_EQ(mover.Waypoints[w].Column, corners[w][1]) << w;
  }
}

TEST_F(CellMovesTest, AWalkerReachingAWaypointTurnsToTheNext) {
  Human& h = Mover(10, 10);
  h.Waypoints[0] = {14, 10, 0};  // column 14, row 10
  h.Waypoints[1] = {10, 10, 0};
  h.WaypointIndex = 1;
  const CellRecord& next = fight->CellRecordAt(10, 14);
  h.WaypointX = fight->CellRecordAt(10, 10).PixelX - 81;
  h.WaypointY = fight->CellRecordAt(10, 10).PixelY - 91;
  h.PosX = h.WaypointX + 11;  // not yet within 10 pixels
  h.PosY = h.WaypointY;
  fight->AdvanceWaypoint(1, 0);
  EXPECT_EQ(h.WaypointIndex, 1);
  h.PosX = h.WaypointX + 10;
  fight->AdvanceWaypoint(1, 0);
  EXPECT_EQ(h.WaypointIndex, 0);
  EXPECT_EQ(h.WaypointX, next.PixelX - 81);
  EXPECT_EQ(h.WaypointY, next.PixelY - 91);
  EXPECT_EQ(h.Direction, 5);  // the vector from the next cell back to the walker: up-left
  fight->AdvanceWaypoint(1, 0);  // at the target: nothing more
  EXPECT_EQ(h.WaypointIndex, 0);
}

TEST_F(CellMovesTest, StepsGoTheOtherWayAroundHolesButNeverOffTheGrid) {
  fight->CellFlagsAt(5, 6).Exists = 0;
  fight->CellFlagsAt(29, 14).Exists = 0;
  struct Case {
    uint8_t direction, row, column;
    uint8_t toRow, toColumn;
  } cases[] = {
      {1, 5, 4, 5, 5},     // plain step
      {1, 5, 5, 5, 4},     // (5, 6) is a hole: the opposite way
      {5, 7, 0, 7, 0},     // column -1 counts as 0
      {0, 30, 30, 29, 29}, // off the far corner: back
      {4, 30, 15, 30, 15}, // a hole one way, off the grid the other: refused
  };
  for (const Case& c : cases) {
    uint8_t row = c.row, column = c.column;
    fight->StepToward(c.direction, row, column);
    EXPECT_EQ(row, c.toRow) << int(c.direction) << " from " << int(c.row) << "," << int(c.column);
    EXPECT_EQ(column, c.toColumn) << int(c.direction);
  }
}

TEST_F(CellMovesTest, AFreeCellNearAnNpcHasNoUnreachableNeighbour) {
  FillCosts(50);
  Human& npc = fight->Npcs[0];
  npc.CellY = 10;
  npc.CellX = 10;
  npc.MoveRange = 2;
  fight->FloodCellAt(9, 9).FloodCost = 5;
  fight->FloodCellAt(8, 8).FloodCost = 99;  // a neighbour of (9, 9)
  fight->FloodCellAt(11, 11).FloodCost = 20;
  fight->FloodCellAt(12, 12).FloodCost = 20;  // the later of equal costs wins
  EXPECT_EQ(fight->FindFreeCellNear(0), (BattleCell{12, 12}));

  // On the last row of a full field the neighbours beyond the records count as unreachable.
  fight = MakeOpenField(250);
  FillCosts(1);
  Human& far = fight->Npcs[0];
  far.CellY = 250;
  far.CellX = 250;
  far.MoveRange = 1;
  EXPECT_EQ(fight->FindFreeCellNear(0), (BattleCell{249, 249}));
}

TEST(DirectionToTest, TheDirectionFromThePointTowardTheFighter) {
  struct Case {
    int32_t x1, y1, x2, y2;
    uint8_t direction;
  } cases[] = {
      {0, 100, 0, 0, 0},    // turned to a point above: 0
      {100, 0, 0, 0, 2},    // to its left
      {0, 0, 0, 100, 4},    // below
      {0, 0, 100, 0, 6},    // to its right
      {100, 50, 0, 0, 1},   {100, -50, 0, 0, 3}, {-100, -50, 0, 0, 5}, {-100, 50, 0, 0, 7},
      {100, 25, 0, 0, 2},   // r 0.25: still sideways
      {4, 1, 0, 0, 2},      // r just below 0.25
      {1, 2, 0, 0, 1},      // r just below 2: diagonal
      {1, 3, 0, 0, 0},      // r above 2: straight
      {5, 5, 5, 5, 6},      // the same point: the current direction
  };
  for (const Case& c : cases)
    EXPECT_EQ(DirectionTo(c.x1, c.y1, c.x2, c.y2, 6), c.direction) << c.x1 << "," << c.y1;
}

TEST_F(CellMovesTest, StartCellsByKind) {
  struct Case {
    uint8_t kind, layout;
    int32_t type, row, column;
    bool allowed;
  } cases[] = {
      {1, 0, 0, 5, 5, true},   {21, 0, 0, 5, 5, true},  {2, 0, 0, 5, 5, false},
      {4, 0, 3, 5, 5, true},   {4, 0, 0, 5, 17, true},  {4, 0, 0, 5, 18, false},
      {9, 1, 0, 31, 5, true},  {9, 1, 0, 5, 31, false}, {9, 2, 0, 17, 17, false},
      {5, 0, 0, 93, 1, true},  {15, 0, 0, 21, 20, false}, {40, 0, 0, 5, 5, false},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->FieldLayout = c.layout;
    fight->FieldType = c.type;
    EXPECT_EQ(fight->IsStartCellAllowed(c.row, c.column), c.allowed) << int(c.kind);
  }
}

TEST_F(CellMovesTest, TerrainIsScatteredOnlyOnTheBandOfAGeneratedField) {
  fight = MakeOpenField(48);
  auto terrain = [this] {
    std::set<std::pair<int32_t, int32_t>> cells;
    for (int32_t row = 0; row <= 48; ++row)
      for (int32_t column = 0; column <= 48; ++column)
        if (fight->CellRecordAt(row, column).Terrain != 0) cells.insert({row, column});
    return cells;
  };
  fight->FieldType = 3;
  fight->ScatterTerrain();
  EXPECT_TRUE(terrain().empty());
  fight->FieldType = 0;
  fight->FieldLayout = 2;
  fight->ScatterTerrain();
  EXPECT_TRUE(terrain().empty());

  fight->FieldLayout = 0;
  fight->CellFlagsAt(20, 22).StartSide = 1;
  fight->ScatterTerrain();
  const auto placed = terrain();
  for (auto [row, column] : placed) {
    EXPECT_TRUE(row == 19 || row == 20 || row == 21 || row == 28) << row;
    EXPECT_GE(column, 19);
    EXPECT_LE(column, 29);
    EXPECT_NE(std::pair(row, column), std::pair(20, 22));  // start cells keep their ground
    const CellRecord& r = fight->CellRecordAt(row, column);
    const uint8_t cost = fight->CellFlagsAt(row, column).MoveCost;
    EXPECT_EQ(cost, r.Terrain == 1 ? 2 : 99);
  }
  // Every client draws the same field.
  auto again = MakeOpenField(48);
  again->RandomBase = fight->RandomBase;
  again->CellFlagsAt(20, 22).StartSide = 1;
  again->ScatterTerrain();
  std::swap(fight, again);
  EXPECT_EQ(terrain(), placed);
}

}  // namespace
