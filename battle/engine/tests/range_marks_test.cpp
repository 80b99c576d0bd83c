/*
 * Puts one own fighter on an open field and checks which cells MarkRange and its neighbours mark
 * around it. The tests set the pending command and the fighter's ranges first, then pass a mode
 * and a fighter index; mode 1 writes walk marks, 8 jump marks, 2 range marks, 5 area marks, and 0
 * moves the aim to the mouse. The marks live in the cell records, so a later mode builds on what
 * an earlier one left: the area pass reads the range marks. Results come back as sets of cells and
 * are compared whole, which also catches marks outside the expected shape. The last tests cover
 * the trail of falls and the count of formation cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/cell_blocks.h"

namespace {

// The own fighter of camp 1 standing ready on its cell.
void ReadyOwnFighter(TLUMEK_Fight& fight, uint8_t row, uint8_t column, uint8_t moveRange) {
  // Slot 0 is the own fighter; the row goes to CellY and the column to CellX, so the arguments run
  // in the reverse of x, y order.
  Human& own = fight.Players[0];
  own.InUse = 1;
  own.Arrived = 1;
  own.Camp = 1;
  own.CellY = row;
  own.CellX = column;
  own.MoveRange = moveRange;
}

// The member initializer builds the field before the constructor body readies the fighter. A test
// that replaces the field must call ReadyOwnFighter again, or slot 0 is not set up.
class RangeMarksTest : public ::testing::Test {
 protected:
  RangeMarksTest() { ReadyOwnFighter(*fight, 10, 10, 3); }
  // The cells whose mark (a CellRecord member) is set.
  CellSet Marked(uint8_t CellRecord::*mark) const {
    CellSet cells;
    // GridSize is the last valid index, not a count, so both loops include it; a field of 30 has
    // rows 0 to 30.
    for (int32_t row = 0; row <= fight->GridSize; ++row)
      for (int32_t column = 0; column <= fight->GridSize; ++column)
        if (fight->CellRecordAt(row, column).*mark) cells.insert({row, column});
    return cells;
  }
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField();
};

// Square takes first row, last row, first column, last column. A range of 5 around (2, 15) would
// span rows -3 to 7 and is cut to 0 to 7, while columns 10 to 20 fit.
TEST_F(RangeMarksTest, TheWalkSquareIsClippedToTheGrid) {
  struct Case {
    uint8_t row, column, moveRange;
    CellSet square;
  } cases[] = {
      {2, 15, 5, Square(0, 7, 10, 20)},
      {28, 15, 5, Square(23, 30, 10, 20)},
      {0, 30, 2, Square(0, 2, 28, 30)},
  };
  for (const Case& c : cases) {
    fight = MakeOpenField(30);
    ReadyOwnFighter(*fight, c.row, c.column, c.moveRange);
    fight->PendingCommand = 1;
    fight->MarkRange(1, 0);
    EXPECT_EQ(Marked(&CellRecord::MoveMark), c.square) << int(c.row);
    EXPECT_EQ(fight->MoveMarked, 1);
  }
}

// Kind 3 at the end is the control: the same fighter and command give the full square of 3 around
// (10, 10), so the empty sets before it come from the battle kind alone.
TEST_F(RangeMarksTest, NoWalkMarksInTheOneOnOneKinds) {
  fight->PendingCommand = 1;
  for (uint8_t kind : {6, 10}) {
    fight->BattleKind = kind;
    fight->MarkRange(1, 0);
    EXPECT_TRUE(Marked(&CellRecord::MoveMark).empty()) << int(kind);
    EXPECT_EQ(fight->MoveMarked, 0);
  }
  fight->BattleKind = 3;
  fight->MarkRange(1, 0);
  EXPECT_EQ(Marked(&CellRecord::MoveMark), Square(7, 13, 7, 13));
}

// Fighter 3 gets a cell but no move range here. The square still spans 3 cells each way from (20,
// 20), which is the MoveRange of slot 0.
TEST_F(RangeMarksTest, TheRadiusIsTheOwnFightersEvenAroundAnother) {
  fight->PendingCommand = 1;
  fight->Players[3].CellY = 20;
  fight->Players[3].CellX = 20;
  fight->MarkRange(1, 3);
  EXPECT_EQ(Marked(&CellRecord::MoveMark), Square(17, 23, 17, 23));
}

TEST_F(RangeMarksTest, OnlyStandableGroundGetsWalkOrJumpMarks) {
  fight->Players[0].JumpRange = 3;
  for (uint8_t terrain = 0; terrain <= 6; ++terrain)
    fight->CellRecordAt(10, 8 + terrain).Terrain = terrain;
  // Terrain t lies on column 8 + t, so the marked columns 8, 9 and 13 stand for terrain 0, 1 and
  // 5.
  const CellSet standable{{10, 8}, {10, 9}, {10, 13}};
  for (auto [command, mode] : {std::pair{1, 1}, std::pair{18, 8}}) {
    fight->PendingCommand = uint8_t(command);
    fight->MarkRange(mode, 0);
    CellSet row10;
    for (const auto& cell : Marked(&CellRecord::MoveMark))
      if (cell.first == 10 && cell.second >= 8) row10.insert(cell);
    EXPECT_EQ(row10, standable) << command;
  }
}

TEST_F(RangeMarksTest, AWalkMarkNeedsAReadyFighterAndACheapCell) {
  // Each case breaks one condition for the mark on (11, 11), which otherwise lies well inside the
  // walk square. The flood case uses a cost of 4, one more than the move range of 3.
  struct Case {
    const char* what;
    void (*change)(TLUMEK_Fight&);
  } cases[] = {
      {"other command", [](TLUMEK_Fight& f) { f.PendingCommand = 2; }},
      {"menu open", [](TLUMEK_Fight& f) { f.CommandArmed = 1; }},
      {"walking", [](TLUMEK_Fight& f) { f.Players[0].Arrived = 0; }},
      {"dead", [](TLUMEK_Fight& f) { f.Players[0].Dead = 1; }},
      {"far by the flood", [](TLUMEK_Fight& f) { f.FloodCellAt(11, 11).FloodCost = 4; }},
      {"crowded", [](TLUMEK_Fight& f) { f.SetCampOccupancy(11, 11, 1, 4); }},
  };
  for (const Case& c : cases) {
    fight = MakeOpenField();
    ReadyOwnFighter(*fight, 10, 10, 3);
    fight->PendingCommand = 1;
    // The change has to follow ReadyOwnFighter, which sets Arrived to 1 and would undo the walking
    // case.
    c.change(*fight);
    fight->MarkRange(1, 0);
    EXPECT_FALSE(fight->CellRecordAt(11, 11).MoveMark) << c.what;
  }
}

TEST_F(RangeMarksTest, AJumpAlsoNeedsACheapCellFlag) {
  fight->Players[0].JumpRange = 2;
  fight->CellFlagsAt(10, 11).MoveCost = 30;
  fight->PendingCommand = 18;
  fight->MarkRange(8, 0);
  EXPECT_EQ(Marked(&CellRecord::MoveMark).count({10, 11}), 0u);
  // The own cell counts too: 25 cells in the square less the one costly cell leaves 24.
  EXPECT_EQ(Marked(&CellRecord::MoveMark).size(), 24u);  // the 5 x 5 square less that cell
}

TEST_F(RangeMarksTest, EveryPassButTheJumpRefreshesTheScreenPlaces) {
  fight->Players[0].JumpRange = 3;
  fight->ViewX = 7;
  fight->ViewY = -5;
  const CellRecord& cell = fight->CellRecordAt(11, 12);
  for (auto [mode, refreshed] : {std::pair{8, false}, std::pair{4, true}}) {
    // Both places are zeroed before each pass, so a value left by the former mode can't pass for a
    // refresh.
    fight->CellRecordAt(11, 12).PixelX = fight->CellRecordAt(11, 12).PixelY = 0;
    fight->MarkRange(mode, 0);
    EXPECT_EQ(cell.PixelX, refreshed ? cell.BaseX + 7 : 0) << mode;
    EXPECT_EQ(cell.PixelY, refreshed ? cell.BaseY - 5 : 0) << mode;
  }
}

TEST_F(RangeMarksTest, TheMoveCommandFloodsThenMarks) {
  fight->PendingCommand = 1;
  fight->CellFlagsAt(9, 10).MoveCost = 99;
  // This call runs the flood itself, and its costs cut the walk square down: (13, 13) is within 3
  // rows and columns but six steps away.
  fight->MarkCommandRange();
  const CellSet marks = Marked(&CellRecord::MoveMark);
  EXPECT_EQ(marks.count({9, 10}), 0u);  // impassable
  EXPECT_EQ(marks.count({10, 13}), 1u);
  EXPECT_EQ(marks.count({11, 12}), 1u);  // three steps within the move range
  EXPECT_EQ(marks.count({13, 13}), 0u);  // beyond the move range
}

TEST_F(RangeMarksTest, AnActionUnderWayKeepsRangeMarksButLosesEffectMarks) {
  fight->PendingCommand = 3;
  fight->Players[0].Reach = 2;
  fight->CellRecordAt(11, 10).RangeMark = 1;
  fight->CellRecordAt(11, 10).EffectMark = 1;
  fight->AimY = 11;
  fight->AimX = 10;
  fight->Players[0].CurrentAction = 3;
  // A reach of 2 would mark more cells, and the aim sits on a range-marked one. With CurrentAction
  // set, mode 2 adds nothing and mode 5 only clears.
  fight->MarkRange(2, 0);
  fight->MarkRange(5, 0);
  EXPECT_EQ(Marked(&CellRecord::RangeMark), (CellSet{{11, 10}}));
  EXPECT_TRUE(Marked(&CellRecord::EffectMark).empty());
}

TEST_F(RangeMarksTest, TheAttackReachesTheEightNeighbours) {
  fight->PendingCommand = 2;
  // For this command the reach is not a count of cells: 4 still gives only the ring next to the
  // fighter.
  fight->Players[0].Reach = 4;
  fight->MarkRange(2, 0);
  // The eight neighbours: neither the own cell nor the cells two steps straight out.
  CellSet around = Square(9, 11, 9, 11);
  around.erase({10, 10});
  EXPECT_EQ(Marked(&CellRecord::RangeMark), around);
  EXPECT_EQ(fight->RangeMarked, 1);
  EXPECT_EQ(fight->RangeMarkedToo, 1);
}

TEST_F(RangeMarksTest, AnAimInRangePaintsItsAreaWithinTheRange) {
  fight->PendingCommand = 4;
  fight->Players[0].Reach = 3;
  fight->Players[0].Reach2 = 1;
  // The range pass has to come first, since the area is painted only on range-marked cells. Reach
  // sets the range, Reach2 the area.
  fight->MarkRange(2, 0);
  fight->AimY = 10;
  fight->AimX = 12;
  fight->MarkRange(5, 0);
  EXPECT_EQ(Marked(&CellRecord::EffectMark),
            (CellSet{{9, 12}, {10, 11}, {10, 12}, {10, 13}, {11, 12}}));
  // At the edge of the range the area keeps to the range-marked cells.
  fight->AimX = 13;
  // The area of 1 around (10, 13) also covers (9, 13), (11, 13) and (10, 14), all out of range.
  // The marks of the former aim, such as (9, 12), must be gone as well.
  fight->MarkRange(5, 0);
  EXPECT_EQ(Marked(&CellRecord::EffectMark), (CellSet{{10, 12}, {10, 13}}));
  fight->CommandArmed = 1;  // the menu open again: nothing is marked
  fight->MarkRange(3, 0);
  EXPECT_TRUE(Marked(&CellRecord::RangeMark).empty());
  EXPECT_TRUE(Marked(&CellRecord::EffectMark).empty());
}

TEST_F(RangeMarksTest, AnAimOutOfRangePaintsNoArea) {
  fight->PendingCommand = 4;
  fight->Players[0].Reach = 3;
  // An area of 2 around (13, 12) would overlap the marked cell (12, 12). That it stays empty shows
  // the aimed cell itself must carry a range mark.
  fight->Players[0].Reach2 = 2;
  for (const auto& [row, column] : Square(8, 12, 8, 12))
    fight->CellRecordAt(row, column).RangeMark = 1;
  // Beside the range, past the range, past the grid.
  for (auto [row, column] : {std::pair{13, 12}, std::pair{14, 14}, std::pair{250, 255}}) {
    fight->AimY = uint8_t(row);
    fight->AimX = uint8_t(column);
    fight->MarkRange(5, 0);
    EXPECT_TRUE(Marked(&CellRecord::EffectMark).empty()) << row;
  }
}

TEST_F(RangeMarksTest, TheAimFollowsTheMouse) {
  fight->ViewX = -100;
  fight->ViewY = -50;
  const CellRecord& target = fight->CellRecordAt(12, 7);
  fight->MouseX = target.BaseX + fight->ViewX + 48;
  fight->MouseY = target.BaseY + fight->ViewY + 16;
  fight->AimY = 3;
  fight->AimX = 4;
  // The old aim is saved to PrevAimY and PrevAimX before the mouse position, with the view offset
  // taken off, gives the new one.
  fight->MarkRange(0, 0);
  EXPECT_EQ(fight->PrevAimY, 3);
  EXPECT_EQ(fight->PrevAimX, 4);
  EXPECT_EQ(fight->AimY, 12);
  EXPECT_EQ(fight->AimX, 7);
}

TEST_F(RangeMarksTest, TheTrailKeepsTheLast31Falls) {
  Human& npc = fight->Npcs[4];
  npc.Dead = 1;
  npc.TrailMark = 2;
  npc.Direction = 5;
  fight->Players[1].CellY = 9;  // alive: not recorded
  // Side 1 names Players and side 2 names Npcs; only a dead fighter is recorded, so neither of
  // these calls moves TrailPos.
  fight->AddTrailMark(1, 1);
  fight->AddTrailMark(3, 4);  // no such side
  EXPECT_EQ(fight->TrailPos, 0);
  for (int32_t fall = 1; fall <= 32; ++fall) {
    npc.CellX = uint8_t(fall);
    npc.CellY = 200;
    fight->AddTrailMark(2, 4);
  }
  // The trail is a ring of 31 records: falls 1 to 31 fill indexes 0 to 30, and fall 32 overwrites
  // index 0 and leaves the position at 1. A record holds column, row, trail mark and the sum of
  // column, row and direction, here 237.
  EXPECT_EQ(fight->TrailPos, 1);
  EXPECT_EQ(fight->Trail[0], (std::array<uint8_t, 4>{32, 200, 2, uint8_t(32 + 200 + 5)}));
  EXPECT_EQ(fight->Trail[1][0], 2);
  EXPECT_EQ(fight->Trail[30][0], 31);
}

TEST_F(RangeMarksTest, FormationCellsOfTheOwnCampCount) {
  auto formation = [&](int32_t row, int32_t column, uint8_t camp) {
    fight->CellRecordAt(row, column).FormationMark = 1;
    fight->CellRecordAt(row, column).FormationCamp = camp;
  };
  formation(3, 3, 1);
  formation(3, 4, 1);
  formation(5, 5, 2);
  formation(6, 6, 1);
  fight->CellFlagsAt(6, 6).Exists = 0;
  formation(fight->LastCell(), fight->LastCell(), 1);  // the field's last cell counts too
  // Counted are (3, 3), (3, 4) and the last cell; (5, 5) belongs to camp 2 and (6, 6) does not
  // exist.
  EXPECT_EQ(fight->CountFormationCells(), 3);
  fight->MapId = 9602;
  EXPECT_EQ(fight->CountFormationCells(), 0);
}

}  // namespace
