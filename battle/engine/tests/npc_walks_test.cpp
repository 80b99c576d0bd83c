// The walks: an NPC's step drawn toward its target and tested, the rules that hold it on its
// cell, the move committed at once and reported; the own fighter's start; the drawn position's
// step along the path and a jump's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/byte_order.h"
#include "base/shared_random.h"
#include "battle/engine/direction_to.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/engine/tests/sender_fixture.h"
#include "platform/clock.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kAllCells = 1;
constexpr uint8_t kNpcCamp = 2;
constexpr int32_t kPlainKind = 38100;
constexpr int32_t kTrials = 400;

class NpcWalksTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 120);
    fight->BattleKind = 1;
    SeedSharedRandom(91);
    platform::SetTickSource([] { return 77u; });
  }
  void TearDown() override {
    platform::SetTickSource({});
    SenderTest::TearDown();
  }
  int32_t AnchorX(int32_t row, int32_t column) const {
    return fight->CellRecordAt(row, column).PixelX - 81 - fight->ViewX;
  }
  int32_t AnchorY(int32_t row, int32_t column) const {
    return fight->CellRecordAt(row, column).PixelY - 91 - fight->ViewY;
  }
  // An NPC standing on its cell and occupying it, with no target.
  Human& Standing(int32_t kind, uint8_t camp, uint8_t row, uint8_t column, uint8_t range) {
    Human& n = Npc(3, kind, camp);
    n.Life = 100;
    n.MoveRange = range;
    n.TargetIndex = -1;
    n.LinkIndex = -1;
    PutBack(n, row, column);
    return n;
  }
  // The NPC's walk undone: it stands on the cell again, occupying it alone.
  void PutBack(Human& n, uint8_t row, uint8_t column) {
    fight->RemoveOccupancy(kAllCells, n.CellY, n.CellX, n.Camp, n.SizeKind);
    n.CellY = row;
    n.CellX = column;
    n.Arrived = 1;
    n.PosX = n.RestX = AnchorX(row, column);
    n.PosY = n.RestY = AnchorY(row, column);
    fight->AddOccupancy(kAllCells, row, column, n.Camp, n.SizeKind);
  }
  // The walk of NPC slot 3 from the cell toward the target, `trials` times: the cells reached.
  std::vector<BattleCell> Walks(Human& n, uint8_t row, uint8_t column, uint8_t targetY,
                                uint8_t targetX, int32_t trials = kTrials) {
    std::vector<BattleCell> reached;
    for (int32_t t = 0; t < trials; ++t) {
      PutBack(n, row, column);
      fight->NpcPerformAction(3, targetY, targetX);
      reached.push_back({n.CellY, n.CellX});
    }
    PutBack(n, row, column);
    Sent();
    return reached;
  }
  static int32_t Moved(const std::vector<BattleCell>& reached, BattleCell from) {
    return int32_t(std::count_if(reached.begin(), reached.end(),
                                 [&](const BattleCell& c) { return !(c == from); }));
  }
};

TEST_F(NpcWalksTest, CloseToItsTargetAnNpcTakesShortStepsFartherItsWholeRange) {
  struct Case {
    uint8_t targetY, targetX;
    int32_t longestStep;
  };
  // From (50, 50) with MoveRange 7: 6 cells off it steps 0..3 per axis, 7 cells off 0..6.
  const Case cases[] = {{53, 53, 3}, {54, 53, 6}, {46, 47, 6}};
  for (const Case& c : cases) {
    Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 7);
    int32_t longestY = 0, longestX = 0;
    for (const BattleCell& cell : Walks(n, 50, 50, c.targetY, c.targetX)) {
      // Never away from the target.
      EXPECT_GE((cell.row - 50) * (c.targetY - 50), 0);
      EXPECT_GE((cell.column - 50) * (c.targetX - 50), 0);
      longestY = std::max(longestY, std::abs(cell.row - 50));
      longestX = std::max(longestX, std::abs(cell.column - 50));
    }
    EXPECT_EQ(longestY, c.longestStep) << int(c.targetY) << "," << int(c.targetX);
    EXPECT_EQ(longestX, c.longestStep) << int(c.targetY) << "," << int(c.targetX);
  }
}

TEST_F(NpcWalksTest, AnNpcOnItsTargetsColumnStepsAlongTheColumnOnly) {
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  const std::vector<BattleCell> reached = Walks(n, 50, 50, 40, 50);
  for (const BattleCell& cell : reached) {
    EXPECT_EQ(cell.column, 50);
    EXPECT_LE(cell.row, 50);
  }
  EXPECT_GT(Moved(reached, {50, 50}), 0);
}

TEST_F(NpcWalksTest, AStepPastTheFieldsEdgeStopsAtTheEdge) {
  OpenField(*fight, 250);
  Human& n = Standing(kPlainKind, kNpcCamp, 247, 247, 7);
  int32_t atEdge = 0;
  for (const BattleCell& cell : Walks(n, 247, 247, 255, 255)) {
    EXPECT_LE(cell.row, 250);
    EXPECT_LE(cell.column, 250);
    atEdge += cell.row == 250 || cell.column == 250;
  }
  // Draws of 251..255 stand on the last row or column instead of being thrown away.
  EXPECT_GT(atEdge, kTrials / 2);
}

TEST_F(NpcWalksTest, TheCampsOfTheZoneBattlesHoldTheirRowsFourTimesInFive) {
  struct Case {
    uint8_t battleKind;
    int32_t npcKind;
    uint8_t camp, row, targetRow;
    bool held;
  };
  const Case cases[] = {
      {5, 44001, 1, 90, 80, false},   // a guard of the attackers behind row 85 steps up
      {5, 44001, 1, 80, 70, true},    // before row 85 it holds
      {11, 48500, 1, 80, 70, true},   // the camp-ruled kinds alike
      {13, 44008, 2, 40, 50, true},   // the defenders hold beyond row 35
      {15, 44002, 2, 30, 40, false},  // but not before it
      {13, 44008, 2, 35, 45, false},  // nor on row 35 itself
      {5, 44001, 1, 85, 75, false},   // the attackers' guard on row 85 steps up
      {5, kPlainKind, 1, 80, 70, false},
      {3, 44001, 1, 80, 70, false},  // no zone battle
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    Human& n = Standing(c.npcKind, c.camp, c.row, 60, 4);
    const int32_t moved = Moved(Walks(n, c.row, 60, c.targetRow, 60, 2000), {c.row, 60});
    // The NPC's own cell never passes the tests, so it nearly always finds a step; a held step
    // goes ahead one time in five.
    const double share = moved / 2000.0;
    EXPECT_NEAR(share, c.held ? 0.2 : 1.0, 0.04) << int(c.battleKind) << " " << c.npcKind;
  }
}

TEST_F(NpcWalksTest, TheGroundAndTheTargetKeepAnNpcOnItsCell) {
  struct Case {
    uint8_t battleKind;
    int32_t map, npcKind;
    uint8_t row, column, targetY, targetX;
    bool walks;
  };
  const Case cases[] = {
      {14, 645500, kPlainKind, 22, 28, 22, 29, false},  // an NPC barrier of the arena
      {14, 430200, kPlainKind, 23, 31, 23, 32, false},
      {14, 430200, 58120, 23, 31, 23, 32, true},  // the one kind the second lists let pass
      {1, 430200, kPlainKind, 23, 31, 23, 32, true},
      {26, 1733600, kPlainKind, 19, 40, 20, 40, false},  // the wall line
      {5, 9606, kPlainKind, 80, 100, 81, 100, false},    // a closed area of the headquarters
      {11, 1, kPlainKind, 89, 60, 90, 60, false},        // into the safe zone
      {11, 1, kPlainKind, 91, 60, 90, 60, true},         // back out of it
      {11, 1, kPlainKind, 91, 60, 91, 62, true},         // along a row inside it
      // Battle kind 19 on the own man's scene: two kinds keep to their rows.
      {19, 1, 60850, 51, 60, 52, 60, true},
      {19, 1, 60850, 52, 60, 53, 60, false},
      {19, 1, 60851, 69, 60, 68, 60, true},
      {19, 1, 60851, 68, 60, 67, 60, false},
      {19, 1, 60852, 68, 60, 67, 60, true},
  };
  ManManager.Create(4242).AddOwnMan();
  GetOwnMan()->SetMap(17128);
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    if (c.npcKind == 60851 || c.npcKind == 60852) GetOwnMan()->SetMap(17129);
    Human& n = Standing(c.npcKind, kNpcCamp, c.row, c.column, 2);
    const int32_t moved = Moved(Walks(n, c.row, c.column, c.targetY, c.targetX, 40),
                                {c.row, c.column});
    EXPECT_EQ(moved > 0, c.walks) << int(c.battleKind) << " " << c.map << " " << c.npcKind;
  }
  // Never onto the target fighter's own cell.
  fight->BattleKind = 1;
  fight->MapId = 1;
  Human& target = fight->Players[0];
  target.CellY = 50;
  target.CellX = 51;
  fight->RebuildFighterList();
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 2);
  n.TargetKind = 1;
  n.TargetIndex = 0;
  EXPECT_EQ(Moved(Walks(n, 50, 50, 50, 51, 40), {50, 50}), 0);
}

TEST_F(NpcWalksTest, AnNpcNeverStepsOntoACellItCannotWalkToThisTurn) {
  // A band of hard ground across its way: every cell toward the target costs more than its
  // range from where it stands.
  for (int32_t row = 40; row <= 60; ++row) fight->CellFlagsAt(row, 51).MoveCost = 20;
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  EXPECT_EQ(Moved(Walks(n, 50, 50, 50, 56, 40), {50, 50}), 0);
}

// A range wider than the walk's flood: cells past the flooded square hold no cost of this turn
// (here the 0 of a field never flooded) and are never taken for reachable.
TEST_F(NpcWalksTest, AnNpcWithAWideRangeStepsOnlyWithinTheFloodedSquare) {
  for (int32_t i = 40; i <= 90; ++i) {
    fight->CellFlagsAt(i, 53).MoveCost = 200;
    fight->CellFlagsAt(53, i).MoveCost = 200;
  }
  for (const uint8_t kind : {uint8_t(1), uint8_t(19)}) {
    fight->BattleKind = kind;
    Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 30);
    const std::vector<BattleCell> reached = Walks(n, 50, 50, 100, 100, 100);
    for (const BattleCell& cell : reached) {
      EXPECT_LE(cell.row, 52) << int(kind);
      EXPECT_LE(cell.column, 52) << int(kind);
    }
  }
}

TEST_F(NpcWalksTest, EveryNpcSlotWalksAndASlotOutsideTheArrayIsIgnored) {
  for (const int32_t slot : {0, 249}) {
    Human& n = Npc(size_t(slot), kPlainKind, kNpcCamp);
    n.MoveRange = 4;
    n.TargetIndex = n.LinkIndex = -1;
    n.CellY = n.CellX = 50;
    n.Arrived = 1;
    for (int32_t t = 0; t < 20 && n.CellX == 50; ++t) fight->NpcPerformAction(slot, 50, 56);
    EXPECT_NE(n.CellX, 50) << slot;
  }
  Sent();
  fight->NpcPerformAction(-1, 50, 56);
  fight->NpcPerformAction(250, 50, 56);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcWalksTest, MercenariesAndGuardsKeepOutOfTheZonesTheirRulesClose) {
  OpenField(*fight, 160);
  struct Case {
    uint8_t battleKind;
    int32_t map, npcKind;
    uint8_t camp;
    int32_t linkId, linkIndex;
    uint8_t targetKind, row, targetRow;
    bool walks;
    uint8_t targetColumn = 60;
  };
  constexpr int32_t kMerc = Human::kMercenaryKind;
  const Case cases[] = {
      // An NPC with a master in the attacking camp never steps into the buffer rows (88, 89),
      // not even back toward the field.
      {11, 1, kPlainKind, 1, 5, 0, 0, 87, 88, false},
      {11, 1, kPlainKind, 1, 5, 0, 0, 90, 89, false},
      {11, 1, kPlainKind, 1, 5, 0, 0, 86, 87, true},
      {11, 1, kPlainKind, 2, 5, 0, 0, 87, 88, true},
      {11, 1, kPlainKind, 1, 5, -1, 0, 87, 88, true},
      // The own side's mercenary of camp 3 on a headquarters map: not forward into the buffer
      // rows in front of row 149.
      {5, 9606, kMerc, 3, 5, -1, 0, 146, 147, false},
      {5, 9606, kMerc, 3, 5, -1, 0, 145, 146, true},
      {5, 9606, kMerc, 3, 5, -1, 0, 148, 147, true},
      {5, 9606, kMerc, 3, 0, -1, 0, 146, 147, true},
      {5, 9606, kMerc, 3, 100000000, -1, 0, 146, 147, true},
      {5, 9606, kMerc, 2, 5, -1, 0, 146, 147, true},
      {5, 9606, kPlainKind, 3, 5, -1, 0, 146, 147, true},
      {5, 9607, kMerc, 3, 5, -1, 0, 146, 147, true},  // rows 151.. there
      // A guard after a battle object never takes a single step.
      {11, 1, 44001, 2, 0, -1, 3, 30, 31, false},
      {11, 1, 44001, 2, 0, -1, 3, 30, 31, true, 61},  // a diagonal step is two cells
      {11, 1, 44001, 2, 0, -1, 1, 30, 31, true},
      {11, 1, 47001, 2, 0, -1, 3, 30, 31, true},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    Human& n = Standing(c.npcKind, c.camp, c.row, 60, 2);
    n.LinkId = c.linkId;
    n.LinkIndex = c.linkIndex;
    n.TargetKind = c.targetKind;
    const int32_t moved =
        Moved(Walks(n, c.row, 60, c.targetRow, c.targetColumn, 40), {c.row, 60});
    EXPECT_EQ(moved > 0, c.walks) << int(c.battleKind) << " " << c.map << " " << c.npcKind
                                  << " camp " << int(c.camp) << " row " << int(c.row);
  }
}

TEST_F(NpcWalksTest, AMoveTakesTheCellAtOnceAndIsReportedWith212) {
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  n.Direction = 0;
  n.Gauge = 60;
  for (int32_t t = 0; t < 20 && n.CellX == 50; ++t) {
    PutBack(n, 50, 50);
    Sent();
    fight->NpcPerformAction(3, 50, 56);
  }
  ASSERT_NE(n.CellX, 50);
  const uint8_t x = n.CellX;
  EXPECT_EQ(n.CellY, 50);
  EXPECT_EQ(n.Arrived, 0);
  EXPECT_EQ(n.Gauge, 0);
  EXPECT_EQ(n.CurrentAction, 1);
  EXPECT_EQ(fight->NpcsMoved, 1);
  EXPECT_EQ(n.DestX, AnchorX(50, x));
  EXPECT_EQ(n.DestY, AnchorY(50, x));
  const CellRecord& from = fight->CellRecordAt(50, 50);
  const CellRecord& to = fight->CellRecordAt(50, x);
  EXPECT_EQ(n.Direction, DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, 0));
  EXPECT_EQ(fight->CellRecordAt(50, 50).CampOccupancy[kNpcCamp], 0) << "the old cell is left";
  EXPECT_EQ(fight->CellRecordAt(50, x).CampOccupancy[kNpcCamp], 99);
  // The walk sets out from the old cell, toward the new one.
  EXPECT_EQ(n.WaypointX, AnchorX(50, 50));
  fight->AdvanceWaypoint(2, 3);
  EXPECT_EQ(n.WaypointX, AnchorX(50, x));
  EXPECT_EQ(SentOne(), Bytes()
                           .U8(212)
                           .I32(n.ManId)
                           .U8(uint8_t(50 ^ masks.cellY))
                           .U8(uint8_t(x ^ masks.cellX))
                           .U8(Check(212))
                           .U32(77)
                           .str());
}

TEST_F(NpcWalksTest, ASentOffNpcWalksItsPathAndLandsOnTheNewCell) {
  // A fighter that never walked before: its last waypoint is nowhere near.
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  n.WaypointX = n.WaypointY = 0;
  for (int32_t t = 0; t < 20 && n.CellX == 50; ++t) {
    PutBack(n, 50, 50);
    fight->NpcPerformAction(3, 53, 56);
  }
  ASSERT_FALSE(n.CellY == 50 && n.CellX == 50);
  const int32_t pixels = std::abs(n.DestX - n.PosX) + std::abs(n.DestY - n.PosY);
  int32_t steps = 0;
  for (; n.Arrived == 0 && steps < 100; ++steps) fight->RunNpcAi();
  EXPECT_EQ(n.Arrived, 1);
  EXPECT_LE(steps, pixels / 9 + 2) << "straight there, 9 pixels a step";
  EXPECT_EQ(n.PosX, AnchorX(n.CellY, n.CellX));
  EXPECT_EQ(n.PosY, AnchorY(n.CellY, n.CellX));
}

TEST_F(NpcWalksTest, AnNpcThatStaysStandsAgainAtOnceAndSendsNothing) {
  // Its target is its own cell: the step is the cell itself.
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  fight->NpcsMoved = 0;
  fight->NpcPerformAction(3, 50, 50);
  EXPECT_EQ(n.Gauge, 43) << "it may act again at once";
  EXPECT_EQ(n.CurrentAction, 0);
  EXPECT_EQ(n.Arrived, 0) << "until the next landing test";
  EXPECT_EQ(fight->NpcsMoved, 1);
  EXPECT_EQ(fight->CellRecordAt(50, 50).CampOccupancy[kNpcCamp], 99);
  EXPECT_TRUE(Sent().empty());
  // Every cell around crowded by its own camp: after four passes it stays too.
  Human& crowded = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  for (int32_t row = 40; row <= 60; ++row)
    for (int32_t column = 40; column <= 60; ++column)
      if (row != 50 || column != 50) fight->SetCampOccupancy(row, column, kNpcCamp, 5);
  EXPECT_TRUE(Walks(crowded, 50, 50, 56, 56, 50) == std::vector<BattleCell>(50, {50, 50}));
  EXPECT_EQ(crowded.Gauge, 43);
}

TEST_F(NpcWalksTest, AnNpcStillWalkingHasItsGaugeResetButNeitherMovesNorSends) {
  Human& n = Standing(kPlainKind, kNpcCamp, 50, 50, 4);
  for (int32_t t = 0; t < 20; ++t) {
    n.Arrived = 0;
    n.Gauge = 60;
    fight->NpcPerformAction(3, 40, 40);
    EXPECT_EQ(n.CellY, 50);
    EXPECT_EQ(n.CellX, 50);
    EXPECT_TRUE(n.Gauge == 0 || n.Gauge == 43);
  }
  EXPECT_EQ(fight->CellRecordAt(50, 50).CampOccupancy[kNpcCamp], 99);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcWalksTest, TheOwnMercenaryTakesTheOwnFighterAlongAndReportsTheOwnMove) {
  Human& n = Standing(Human::kMercenaryKind, 1, 50, 50, 4);
  n.LinkId = kOwnId;
  n.LinkIndex = 0;
  Human& own = fight->Players[0];
  own.CellY = own.CellX = 50;
  fight->AddOccupancy(kAllCells, 50, 50, own.Camp, 0);
  for (int32_t t = 0; t < 20 && n.CellX == 50; ++t) {
    PutBack(n, 50, 50);
    Sent();
    fight->PlayersMoved = 0;
    fight->NpcPerformAction(3, 50, 56);
  }
  ASSERT_NE(n.CellX, 50);
  EXPECT_EQ(own.CellY, 50);
  EXPECT_EQ(own.CellX, n.CellX);
  EXPECT_EQ(own.PosX, AnchorX(50, n.CellX));
  EXPECT_EQ(own.DestY, AnchorY(50, n.CellX));
  EXPECT_EQ(own.Direction, n.Direction);
  EXPECT_EQ(fight->PlayersMoved, 1);
  // Both leave the old cell free and hold the new one.
  EXPECT_EQ(fight->CellRecordAt(50, 50).CampOccupancy[1], 0);
  EXPECT_EQ(fight->CellRecordAt(50, n.CellX).CampOccupancy[1], 2 * 99);
  // The report names the cell the own fighter now stands on.
  EXPECT_EQ(SentOne(), Bytes().U8(211).U8(50).U8(n.CellX).U8(Check(211)).U32(77).str());
  // A dead own fighter, its occupancy gone, is carried along without taking a cell again.
  const uint8_t held = n.CellX;
  fight->RemoveOccupancy(kAllCells, 50, held, own.Camp, 0);
  own.Dead = 1;
  n.Arrived = 1;
  for (int32_t t = 0; t < 20 && n.CellX == held; ++t) {
    PutBack(n, 50, held);
    fight->NpcPerformAction(3, 50, 40);
  }
  ASSERT_NE(n.CellX, held);
  EXPECT_EQ(own.CellX, n.CellX);
  EXPECT_EQ(fight->CellRecordAt(50, n.CellX).CampOccupancy[1], 99);
}

TEST_F(NpcWalksTest, TheOwnFighterTakesTheCellOfAMercenaryInAnyNpcSlot) {
  struct Case {
    int32_t slot;
    bool placed;
  };
  const Case cases[] = {{0, true}, {249, true}, {-1, false}, {250, false}};
  for (const Case& c : cases) {
    Human& own = fight->Players[0];
    own.CellY = own.CellX = 12;
    if (c.placed) {
      Human& n = fight->Npcs[size_t(c.slot)];
      n.CellY = 20;
      n.CellX = 21;
    }
    fight->PlaceOwnFighterAtNpc(c.slot);
    EXPECT_EQ(own.CellY == 20 && own.CellX == 21, c.placed) << c.slot;
  }
}

TEST_F(NpcWalksTest, TheOwnWalkTakesTheCellAtOnceAndWaitsForItsLanding) {
  Human& own = fight->Players[0];
  own.Arrived = 1;
  own.Direction = 0;
  own.MoveRange = 3;
  fight->AddOccupancy(kAllCells, 12, 34, own.Camp, 0);
  fight->CellRecordAt(13, 34).MoveMark = 1;  // a mark of the move order just carried out
  fight->BeginOwnMove(14, 36);
  EXPECT_EQ(fight->CellRecordAt(13, 34).MoveMark, 0) << "the walk's marks are taken away";
  EXPECT_EQ(own.CellY, 14);
  EXPECT_EQ(own.CellX, 36);
  EXPECT_EQ(own.PrevCellY, 12);
  EXPECT_EQ(own.PrevCellX, 34);
  EXPECT_EQ(own.Arrived, 0);
  EXPECT_EQ(fight->PlayersMoved, 1);
  EXPECT_EQ(own.DestX, AnchorX(14, 36));
  EXPECT_EQ(own.DestY, AnchorY(14, 36));
  const CellRecord& from = fight->CellRecordAt(12, 34);
  const CellRecord& to = fight->CellRecordAt(14, 36);
  EXPECT_EQ(own.Direction, DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, 0));
  EXPECT_EQ(fight->CellRecordAt(12, 34).CampOccupancy[1], 0);
  EXPECT_EQ(fight->CellRecordAt(14, 36).CampOccupancy[1], 99);
  EXPECT_TRUE(Sent().empty()) << "the move order reports the own walk";
  fight->BeginOwnMove(20, 20);
  EXPECT_EQ(own.CellY, 14) << "no second walk before the landing";
  fight->Players[0].Arrived = 1;
  fight->BeginOwnMove(251, 20);
  EXPECT_EQ(own.CellY, 14) << "no walk off the field";
}

TEST_F(NpcWalksTest, TheDrawnPositionStepsTowardItsWaypoint) {
  struct Case {
    int32_t waypointX, waypointY, x, y;
  };
  const Case cases[] = {
      {5, 0, 0, 0},          // a step would pass it: kept
      {100, 0, 9, 0},        // along one axis, 9 pixels
      {9, 0, 9, 0},          // a step onto it is taken
      {100, 50, 9, 5},       // the other axis by the ratio
      {100, 49, 9, 3},
      {-100, -100, -9, -9},  // diagonal
      {-30, 100, -3, 9},
  };
  for (const Case& c : cases) {
    Human& n = fight->Npcs[7];
    n.PosX = n.PosY = 0;
    n.WaypointX = c.waypointX;
    n.WaypointY = c.waypointY;
    fight->StepTowardWaypoint(2, 7);
    EXPECT_EQ(n.PosX, c.x) << c.waypointX << "," << c.waypointY;
    EXPECT_EQ(n.PosY, c.y) << c.waypointX << "," << c.waypointY;
  }
  Human& own = fight->Players[0];
  own.PosX = own.PosY = 0;
  own.WaypointX = own.WaypointY = 100;
  fight->StepTowardWaypoint(3, 0);
  EXPECT_EQ(own.PosX, 0) << "no such side";
  fight->StepTowardWaypoint(1, 0);
  EXPECT_EQ(own.PosX, 9);
}

TEST_F(NpcWalksTest, AJumperRisesAndFallsAlongItsArc) {
  struct Case {
    uint8_t kind;
    int32_t length, left, height;
  };
  const Case cases[] = {
      {1, 100, 50, 194},   // the middle of a jump of 100
      {2, 100, 50, 153},   // the second arc
      {1, 100, 100, 130},  // at the start
      {1, 40, 10, 146},    // a quarter from the end
      {1, 100, 200, 130},  // farther than the jump: no arc
      {2, 300, 150, -10},  // never below -10
      {0, 100, 50, 77},    // walking: untouched
  };
  for (const Case& c : cases) {
    Human& n = fight->Npcs[7];
    n.JumpKind = c.kind;
    n.JumpLength = c.length;
    n.JumpHeight = 77;
    n.PosX = n.PosY = 0;
    n.DestX = c.left;
    n.DestY = 0;
    fight->UpdateJumpHeight(2, 7);
    EXPECT_EQ(n.JumpHeight, c.height) << int(c.kind) << " " << c.length << " " << c.left;
    if (c.kind != 0) {
      EXPECT_EQ(n.JumpLeft, c.left);
    }
  }
}

TEST_F(NpcWalksTest, AnNpcWithAStraightActionTriesToStepOntoItsTargetsRowOrColumn) {
  Human& target = fight->Players[0];
  target.CellY = 42;
  target.CellX = 43;
  fight->RebuildFighterList();
  for (const int32_t shape : {1, 5}) {
    Human& n = Standing(kPlainKind, kNpcCamp, 40, 40, 4);
    n.ReachShape = shape;
    n.TargetKind = 1;
    n.TargetIndex = 0;
    int32_t moved = 0, lined = 0;
    for (const BattleCell& cell : Walks(n, 40, 40, 42, 43)) {
      if (cell == BattleCell{40, 40}) continue;
      ++moved;
      lined += cell.row == 42 || cell.column == 43;
    }
    // Drawn once, a step lines up 7 times in 16; drawn up to 11 times, nearly always.
    const double share = double(lined) / moved;
    if (shape == 5) {
      EXPECT_NEAR(share, 7.0 / 16, 0.1);
    } else {
      EXPECT_GT(share, 0.97);
    }
  }
}

// The NPC table's rows of a weak and a strong kind.
class WeakNpcWalksTest : public NpcWalksTest {
 protected:
  static constexpr int32_t kWeakKind = 40001, kStrongKind = 40002, kSkilledKind = 40003;
  void SetUp() override {
    NpcWalksTest::SetUp();
    struct Row {
      int32_t kind, rating;
      uint16_t level;
    };
    const Row rows[] = {
        {kWeakKind, 999999, 99}, {kStrongKind, 1000000, 1}, {kSkilledKind, 10, 100}};
    std::vector<NpcRecord> records;
    for (const Row& row : rows) {
      NpcRecord& r = records.emplace_back();
      StoreLe16(r.bytes.data(), uint16_t(row.kind));
      StoreLe32(r.bytes.data() + 73, uint32_t(row.rating));
      StoreLe16(r.bytes.data() + 123, 1001);
      StoreLe16(r.bytes.data() + 125, row.level);
    }
    LoadNpcTableFile(dir_, records);
  }
  TempDir dir_;
};

TEST_F(WeakNpcWalksTest, AWeakNpcFarFromItsTargetThatStaysLosesItsTurn) {
  struct Case {
    int32_t kind;
    int32_t linkId;
    uint8_t targetX;
    uint8_t gauge;
  };
  const Case cases[] = {
      {kWeakKind, 0, 56, 0},      // 6 cells off: hesitates
      {kWeakKind, 0, 55, 43},     // 5 cells off: not far
      {kWeakKind, 4000, 56, 43},  // a linked NPC
      {kStrongKind, 0, 56, 43},   // rated too high
      {kSkilledKind, 0, 56, 43},  // its first skill too strong
  };
  for (const Case& c : cases) {
    Human& n = Standing(c.kind, kNpcCamp, 50, 50, 4);
    n.NpcRow = NpcTable->FindNpcRecord(uint16_t(c.kind));
    n.LinkId = c.linkId;
    // Every cell around crowded by its own camp: it stays.
    for (int32_t row = 40; row <= 60; ++row)
      for (int32_t column = 40; column <= 60; ++column)
        if (row != 50 || column != 50) fight->SetCampOccupancy(row, column, kNpcCamp, 5);
    fight->NpcPerformAction(3, 50, c.targetX);
    EXPECT_EQ(n.CellX, 50);
    EXPECT_EQ(n.Gauge, c.gauge) << c.kind << " " << c.linkId << " " << int(c.targetX);
  }
}

TEST_F(NpcWalksTest, TheObjectiveSeekersOfTheHeadquartersBattleStepOntoTheGoalWithinReach) {
  struct Case {
    uint8_t battleKind;
    int32_t npcKind;
    uint8_t camp, row, column, goalY, goalX;
    bool onGoal;
  };
  const Case cases[] = {
      {5, 47001, 1, 50, 50, 52, 52, true},   // 4 cells off: within its step range
      {5, 49001, 1, 50, 50, 50, 54, true},
      {5, 47001, 1, 50, 50, 52, 53, false},  // 5 cells off
      {5, 47002, 1, 50, 50, 52, 52, false},  // not a seeker
      {11, 47001, 1, 50, 50, 52, 52, false},
      {5, 48001, 1, 50, 2, 51, 0, true},  // a goal on the first column is a goal too
      {5, 48001, 2, 2, 2, 0, 0, false},   // (0, 0) is no goal
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->GoalCellY = c.goalY;
    fight->GoalCellX = c.goalX;
    Human& n = Standing(c.npcKind, c.camp, c.row, c.column, 4);
    const std::vector<BattleCell> reached = Walks(n, c.row, c.column, 70, 70, 40);
    const auto onGoal = std::count(reached.begin(), reached.end(), BattleCell{c.goalY, c.goalX});
    EXPECT_EQ(onGoal == 40, c.onGoal) << int(c.battleKind) << " " << c.npcKind;
  }
}

TEST_F(NpcWalksTest, AMercenaryWithAMasterKeepsToHisSideOrToAnOpenCell) {
  Human& master = fight->Players[0];
  master.CellY = 50;
  master.CellX = 52;
  master.Direction = 1;  // the cell one step that way: (50, 53)
  struct Case {
    int32_t kind;
    uint8_t stance;
    int32_t linkId;
    bool follows;
  };
  const Case cases[] = {{43002, 5, kOwnId, true},
                        {43999, 5, kOwnId, true},
                        {43002, 5, 0, false},  // no master
                        {43001, 5, kOwnId, false},
                        {43002, 0, kOwnId, false}};
  for (const Case& c : cases) {
    Human& n = Standing(c.kind, kNpcCamp, 52, 51, 4);
    n.AiBehaviour = c.stance;
    n.LinkId = c.linkId;
    n.LinkIndex = 0;
    const std::vector<BattleCell> reached = Walks(n, 52, 51, 70, 70, 40);
    const auto beside = std::count(reached.begin(), reached.end(), BattleCell{50, 53});
    EXPECT_EQ(beside == 40, c.follows) << c.kind << " " << int(c.stance) << " " << c.linkId;
  }
  // Stances 4, 6 and 7: the cheapest cell nearby whose neighbours are all open.
  Human& n = Standing(43002, kNpcCamp, 52, 51, 4);
  n.AiBehaviour = 6;
  n.LinkId = kOwnId;
  n.LinkIndex = 0;
  fight->FloodMoveCost(52, 51, kNpcCamp, 0, 4);
  const BattleCell open = fight->FindFreeCellNear(3);
  ASSERT_LE(CellDistance(open.row, open.column, 52, 51), 4);
  const std::vector<BattleCell> reached = Walks(n, 52, 51, 70, 70, 40);
  EXPECT_EQ(std::count(reached.begin(), reached.end(), open), 40);
}

}  // namespace
