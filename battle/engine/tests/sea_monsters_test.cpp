/*
 * Checks the rules for large objects and monsters in battle kind 8: which object a cell belongs
 * to, how objects are marked and chosen as targets, where monsters stand, step and can be hit, and
 * which cells objects block. The helpers write records straight into the fight, then one engine
 * method is called and its answer or the changed record is compared. Lookups depend on
 * LargeObjectCount as well as on the records, and object marks depend on cell marks set
 * beforehand. Many tests are tables of cases that share one fight, so values a case does not set
 * carry over from the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"

namespace {

// The field is built by the member initializer and SetUp then turns it into a kind 8 battle with
// the own fighter in camp 1. A test that makes a new field and still needs that state has to call
// SetUp again.
class SeaBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight->BattleKind = 8;
    fight->Players[0].Camp = 1;
    fight->PlayerCount = 1;
    fight->NpcCount = 20;
  }
  // The record is reset first, so marks and state from an earlier use are gone. Camp 2 by default
  // makes the object an enemy of the own fighter. The count only grows here; a test that wants a
  // record past the count must lower it afterwards.
  LargeObject& Object(int32_t i, int32_t row, int32_t col, int32_t rows, int32_t cols,
                      uint8_t camp = 2) {
    LargeObject& e = fight->LargeObjects[size_t(i)];
    e = LargeObject{};
    e.InUse = 1;
    e.Row = row;
    e.Col = col;
    e.Rows = rows;
    e.Cols = cols;
    e.Camp = camp;
    fight->LargeObjectCount = std::max(fight->LargeObjectCount, i + 1);
    return e;
  }
  // Sets only kind, cell and shown frame. Camp, target, footprint and AI profile keep what the
  // slot had, so tests set those they rely on. The reference points into the current fight and
  // must not be used after the fight is replaced.
  Human& Monster(int32_t slot, uint16_t kind, uint8_t frame = 0) {
    Human& n = fight->Npcs[size_t(slot)];
    n.NpcKind = kind;
    n.CellY = 40;
    n.CellX = 40;
    n.ShownFrame = frame;
    return n;
  }
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField(120);
};

TEST_F(SeaBattleTest, OverlappingRectanglesAnswerTheHigherIndexAndOnlyItIsMarked) {
  // Row and Col name the last row and column, and the rectangle extends back from there: record 1
  // covers rows and columns 8 to 10, record 4 covers 10 to 11. Both hold (10, 10), only record 1
  // holds (8, 8), and (12, 12) is outside both.
  Object(1, 10, 10, 3, 3);
  Object(4, 11, 11, 2, 2);
  Object(6, 10, 10, 0, 0);  // no rectangle: never found
  EXPECT_EQ(fight->FindLargeObjectAt(10, 10), 4);
  EXPECT_EQ(fight->FindLargeObjectAt(8, 8), 1);
  EXPECT_EQ(fight->FindLargeObjectAt(12, 12), -1);
  fight->PendingCommand = 3;
  fight->CellRecordAt(10, 10).RangeMark = 1;
  fight->MarkLargeObjectInRange(10, 10);
  EXPECT_EQ(fight->LargeObjects[4].InAttackRange, 1);
  EXPECT_EQ(fight->LargeObjects[1].InAttackRange, 0);
  // The aim marks every rectangle holding it.
  fight->AimY = 9;
  // (9, 10) is in record 1 but one row above record 4, so just one of the two gets the aim mark.
  fight->AimX = 10;
  fight->MarkLargeObjectsUnderAim();
  EXPECT_EQ(fight->LargeObjects[1].UnderAim, 1);
  EXPECT_EQ(fight->LargeObjects[4].UnderAim, 0);
  EXPECT_EQ(fight->LargeObjects[6].UnderAim, 0);
  fight->BattleKind = 3;
  EXPECT_EQ(fight->FindLargeObjectAt(10, 10), -1);
}

TEST_F(SeaBattleTest, PassesOverTheObjectsStopAtTheSceneCount) {
  // Record 1 in use past the scene's count (as a full list naming a further element leaves it):
  // never found, marked, cleared nor chosen; record 0 is.
  Object(0, 10, 10, 1, 1);
  LargeObject& past = Object(1, 10, 10, 1, 1);
  // Lowered by hand, because Object has just raised the count to 2.
  fight->LargeObjectCount = 1;
  // Both marks start at 1 so that a clearing pass running beyond the count would show.
  past.InAttackRange = past.InEffectMark = 1;
  EXPECT_EQ(fight->FindLargeObjectAt(10, 10), 0);
  fight->AimY = fight->AimX = 10;
  fight->MarkLargeObjectsUnderAim();
  EXPECT_EQ(fight->LargeObjects[0].UnderAim, 1);
  EXPECT_EQ(past.UnderAim, 0);
  // Command 4 makes the reach pass clear marks instead of setting them, which gives it a chance to
  // touch the record past the count.
  fight->PendingCommand = 4;
  fight->MarkLargeObjectInRange(10, 10);
  fight->ClearLargeObjectEffectMarks();
  EXPECT_EQ(past.InAttackRange, 1);
  EXPECT_EQ(past.InEffectMark, 1);
  Human& n = Monster(0, 50001);
  n.Camp = 1;
  n.AiProfileCopy[kAiSightRange] = n.AiProfileCopy[kAiPursuitRange] = 60;
  n.AiProfileCopy[kAiTargets] = 1;
  n.TargetIndex = -1;
  // State 2 takes record 0 out of the choice. Record 1 is an enemy 30 rows away, well within
  // sight, so -1 means the count alone keeps it out.
  fight->LargeObjects[0].State = 2;
  int32_t distance = 0;
  EXPECT_EQ(fight->ChooseLargeObjectTarget(0, distance), -1);
}

TEST_F(SeaBattleTest, OnlyEnemyObjectsUnderAMarkedCellGetTheReachAndAreaMarks) {
  Object(0, 10, 10, 1, 1, 2);
  Object(1, 12, 12, 1, 1, 1);  // the own camp's
  fight->PendingCommand = 2;
  // Unmarked cells mark nothing.
  fight->MarkLargeObjectInRange(10, 10);
  fight->MarkLargeObjectInEffect(10, 10);
  EXPECT_EQ(fight->LargeObjects[0].InAttackRange, 0);
  EXPECT_EQ(fight->LargeObjects[0].InEffectMark, 0);
  for (int32_t at : {10, 12}) {
    // The object passes read the cell's own marks, so these must be set before the calls below.
    fight->CellRecordAt(at, at).RangeMark = 1;
    fight->CellRecordAt(at, at).EffectMark = 1;
    fight->MarkLargeObjectInRange(at, at);
    fight->MarkLargeObjectInEffect(at, at);
  }
  EXPECT_EQ(fight->LargeObjects[0].InAttackRange, 1);
  EXPECT_EQ(fight->LargeObjects[0].InEffectMark, 1);
  EXPECT_EQ(fight->LargeObjects[1].InAttackRange, 0);
  EXPECT_EQ(fight->LargeObjects[1].InEffectMark, 0);
  // Another command clears every reach mark at the next cell processed, marked or not.
  fight->PendingCommand = 4;
  fight->MarkLargeObjectInRange(3, 3);
  EXPECT_EQ(fight->LargeObjects[0].InAttackRange, 0);
  fight->ClearLargeObjectEffectMarks();
  EXPECT_EQ(fight->LargeObjects[0].InEffectMark, 0);
}

TEST_F(SeaBattleTest, TheAimingModesOfTheRangeMarkingRenewTheObjectMarks) {
  // mode; the object's reach and area marks after marking around the own fighter, whose plain
  // attack is aimed at the object on the next cell; the area mark starts stale at 1.
  struct Case {
    int32_t mode;
    uint8_t inRange, inArea;
  };
  // The area mark starts at 1 to tell a pass that leaves it alone from one that clears it: mode 1
  // keeps it, mode 2 clears it while setting the reach mark, and mode 3 ends with both set.
  const Case cases[] = {{1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {5, 0, 1}};
  for (const Case& c : cases) {
    fight = MakeOpenField(120);
    // The new field lacks the kind and camp of the fixture, and without kind 8 no object would be
    // found.
    SetUp();
    Human& own = fight->Players[0];
    own.InUse = own.Arrived = 1;
    own.CellY = own.CellX = 40;
    own.Reach = 2;
    own.MoveRange = 3;
    fight->PendingCommand = 2;
    fight->AimY = 40;
    fight->AimX = 41;
    // The area marking alone finds the aim already in reach.
    if (c.mode == 5) fight->CellRecordAt(40, 41).RangeMark = 1;
    Object(0, 40, 41, 1, 1).InEffectMark = 1;
    fight->MarkRange(c.mode, 0);
    EXPECT_EQ(fight->LargeObjects[0].InAttackRange, c.inRange) << "mode " << c.mode;
    EXPECT_EQ(fight->LargeObjects[0].InEffectMark, c.inArea) << "mode " << c.mode;
  }
}

TEST_F(SeaBattleTest, TheStateTextOfASeaBattleFollowsMonstersOctopusAndObjects) {
  Human& n = Monster(0, 50002);
  n.InUse = 1;
  Object(0, 10, 10, 1, 1);
  std::string before = DescribeBattleState(*fight);
  struct Case {
    const char* name;
    std::function<void(TLUMEK_Fight&)> change;
  };
  const Case cases[] = {
      {"shown frame", [](TLUMEK_Fight& f) { f.Npcs[0].ShownFrame = 3; }},
      {"fade", [](TLUMEK_Fight& f) { f.Npcs[0].FadeLevel = 245; }},
      {"octopus place", [](TLUMEK_Fight& f) { f.OctopusX = 5; }},
      {"wreck", [](TLUMEK_Fight& f) { f.WreckShaking = 1; }},
      {"object state", [](TLUMEK_Fight& f) { f.LargeObjects[0].State = 2; }},
      {"object mark", [](TLUMEK_Fight& f) { f.LargeObjects[0].InEffectMark = 1; }},
  };
  // Each change shows in the text; the sea battle's lines only in battle kind 8.
  for (const Case& c : cases) {
    c.change(*fight);
    const std::string after = DescribeBattleState(*fight);
    EXPECT_NE(after, before) << c.name;
    // The kind is switched away and back within each case, so the next comparison again sees the
    // text of a sea battle.
    fight->BattleKind = 1;
    EXPECT_EQ(DescribeBattleState(*fight).find("octopus"), std::string::npos) << c.name;
    fight->BattleKind = 8;
    // The changes pile up on one fight, so each text is compared with the one just before it, not
    // with the first.
    before = after;
  }
}

TEST_F(SeaBattleTest, AMonsterTakesTheNearestEnemyObjectInSight) {
  Human& n = Monster(0, 50001);
  n.Camp = 2;
  n.AiProfileCopy[0] = 20;   // sight
  n.AiProfileCopy[8] = 1;    // keeps targets
  n.AiProfileCopy[10] = 20;  // pursuit
  n.TargetIndex = -1;
  // Seen from (40, 40), objects 2 and 3 are both 5 cells away and the tie goes to the later index.
  // Object 5 is only 1 cell away but shares the monster's camp.
  Object(2, 40, 45, 1, 1, 1);
  Object(3, 45, 40, 1, 1, 1);  // as near: the higher index
  Object(5, 40, 41, 1, 1, 2);  // its own camp's
  int32_t distance = 0;
  EXPECT_EQ(fight->ChooseLargeObjectTarget(0, distance), 3);
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(n.TargetKind, 4);
  n.AiProfileCopy[10] = 5;  // pursuit as long as the distance
  EXPECT_EQ(fight->ChooseLargeObjectTarget(0, distance), 3);
  n.AiProfileCopy[10] = 4;  // shorter: nothing chosen, the target kind stays
  n.TargetKind = 2;
  EXPECT_EQ(fight->ChooseLargeObjectTarget(0, distance), -1);
  EXPECT_EQ(n.TargetKind, 2);
}

TEST_F(SeaBattleTest, WithNothingInSightAStoredObjectIsKeptEightTimesInNineUnlessDestroyed) {
  Human& n = Monster(0, 50003);
  n.Camp = 2;
  n.AiProfileCopy[0] = 6;
  n.AiProfileCopy[8] = 1;
  n.AiProfileCopy[10] = 20;
  LargeObject& far = Object(0, 90, 90, 1, 1, 1);
  SeedSharedRandom(92);
  int32_t kept = 0;
  for (int32_t draw = 0; draw < 900; ++draw) {
    // The target is stored anew for each draw, since a call may drop it.
    n.TargetIndex = 0;
    n.TargetKind = 4;
    int32_t distance = 0;
    kept += fight->ChooseLargeObjectTarget(0, distance) == 0;
    // With nothing in sight the distance handed back is the sight range of 6, not the real
    // distance to the object.
    ASSERT_EQ(distance, 6);
  }
  // Eight in nine of 900 draws is 800. The seed is fixed, so the count repeats from run to run;
  // the margin of 40 allows for a different sequence of draws.
  EXPECT_NEAR(kept, 800, 40);
  // State 2 counts as destroyed: such a target is not kept by any draw, and the stored index ends
  // at -1.
  far.State = 2;
  int32_t distance = 0;
  EXPECT_EQ(fight->ChooseLargeObjectTarget(0, distance), -1);
  EXPECT_EQ(n.TargetIndex, -1);
}

// The hull's size by kind, part and frame, and whether its cells lie where the monster shows.
TEST_F(SeaBattleTest, HullsFollowKindPartAndFrame) {
  struct Case {
    uint16_t kind;
    int32_t slot;
    uint8_t frame;
    int32_t cells;
  };
  // Kind 50001 has hull cells only in frames 2 to 4 of those listed. For kind 50002 the slot picks
  // the part: slot 0 has the same 5 cells in both listed frames, while slot 1 has none in frame 1
  // and 3 in frame 2.
  const Case cases[] = {
      {50001, 0, 0, 0},  {50001, 0, 1, 0},  {50001, 4, 2, 37}, {50001, 0, 3, 38}, {50001, 0, 4, 28},
      {50001, 0, 5, 0},  {50001, 0, 6, 0},  {50003, 0, 0, 33}, {50003, 0, 1, 33}, {50003, 0, 2, 16},
      {50003, 0, 3, 23}, {50003, 0, 6, 28}, {50003, 0, 9, 16}, {50002, 0, 0, 5},  {50002, 0, 7, 5},
      {50002, 1, 1, 0},  {50002, 1, 2, 3},  {50002, 2, 0, 17}, {50002, 7, 3, 20}, {50002, 4, 1, 0},
      {50002, 3, 2, 0},  {50002, 8, 3, 13}, {50002, 5, 9, 13}, {50002, 9, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.kind) + " slot " + std::to_string(c.slot) + " frame " +
                           std::to_string(c.frame);
    Monster(c.slot, c.kind, c.frame);
    int32_t cells = 0;
    // The window reaches 30 cells each way from the anchor at (40, 40). A hull reaching beyond it
    // would be undercounted, so widen it if a hull grows.
    for (int32_t row = 10; row <= 70; ++row)
      for (int32_t column = 10; column <= 70; ++column)
        cells += fight->HullContainsCell(c.slot, row, column);
    EXPECT_EQ(cells, c.cells) << at;
  }
  // Places the 5 cells of slot 0 exactly: 8 rows below the anchor, 5 to 9 columns to its right.
  Monster(0, 50002, 4);
  for (int32_t dc = 4; dc <= 10; ++dc)
    EXPECT_EQ(fight->HullContainsCell(0, 48, 40 + dc), dc >= 5 && dc <= 9) << dc;
  // Kind 50004 has no hull limits here: even (0, 0), 40 rows from its anchor, answers true.
  Monster(1, 50004);
  EXPECT_TRUE(fight->HullContainsCell(1, 0, 0));
}

TEST_F(SeaBattleTest, OnlyTheOctopusHeadAndFirstFrontArmReachForward) {
  for (int32_t slot = 0; slot <= 9; ++slot) {
    Human& n = Monster(slot, 50002);
    // The extent runs from the anchor through anchor + 21, both ends included: 40 and 61 are in,
    // 62 is out, and so is column 39 behind the anchor.
    n.FootprintA = n.FootprintB = 21;
    const bool forward = slot == 0 || slot == 3;
    EXPECT_EQ(fight->InForwardExtent(slot, 40, 40), forward) << slot;
    EXPECT_EQ(fight->InForwardExtent(slot, 61, 61), forward) << slot;
    EXPECT_FALSE(fight->InForwardExtent(slot, 62, 41)) << slot;
    EXPECT_FALSE(fight->InForwardExtent(slot, 41, 39)) << slot;
  }
  // Slot 0 still has FootprintB 21 from the loop, so the refusal comes from the kind and not from
  // an empty footprint.
  Monster(0, 50001).FootprintA = 21;
  EXPECT_FALSE(fight->InForwardExtent(0, 41, 41));
}

TEST_F(SeaBattleTest, AnAreaHitsAMonsterOnlyWhereItsFrameShowsIt) {
  Human& n = Monster(0, 50001);
  n.FootprintA = n.FootprintB = 21;
  fight->CellRecordAt(20, 30).EffectMark = 1;  // row -20, column -10 of the anchor
  for (uint8_t frame = 0; frame <= 6; ++frame) {
    // Only the frame changes while the marked cell stays, so the hit comes and goes with the
    // frames that have hull cells.
    n.ShownFrame = frame;
    EXPECT_EQ(fight->NpcInEffect(0), frame >= 2 && frame <= 4) << int(frame);
  }
}

TEST_F(SeaBattleTest, MonstersStartOnTheFixedCellsOfTheMonsterMaps) {
  struct Case {
    int32_t map;
    uint16_t kind;
    int32_t slot;
    int32_t row, column;
  };
  const Case cases[] = {
      {990200, 50001, 3, 68, 52}, {990300, 50003, 5, 53, 55}, {990200, 50003, 2, 68, 51},
      {990200, 50002, 0, 35, 37}, {990300, 50002, 0, 27, 34}, {990300, 50002, 1, 53, 48},
      {990300, 50002, 2, 53, 48}, {990200, 50002, 6, 68, 55}, {990200, 50002, 8, 35, 48},
      {990300, 50002, 3, 27, 37}, {990200, 50002, 9, 40, 40}, {990000, 50001, 1, 40, 40},
      {990200, 50004, 1, 40, 40},
  };
  for (const Case& c : cases) {
    fight->MapId = c.map;
    // Monster puts the anchor back on (40, 40) before each placement. An expected (40, 40)
    // therefore means that PlaceMonster has no fixed cell for that map, kind and slot and leaves
    // the monster where it was.
    Human& n = Monster(c.slot, c.kind);
    fight->PlaceMonster(c.slot);
    EXPECT_EQ(n.CellY, c.row) << c.map << " " << c.kind << " slot " << c.slot;
    EXPECT_EQ(n.CellX, c.column) << c.map << " " << c.kind << " slot " << c.slot;
  }
}

// The row always becomes the monster's own, except for kind 50004, whose step is untouched. Kind
// 50001 aims 8 columns past its target (20 gives 28, object column 30 gives 38) and kind 50003
// aims 3 past (23 and 33). Kind 50002 does as 50001 on row 68, but on row 35 it goes 8 short of a
// fighter: 20 gives 12, while 7 would fall below 0 and keeps the drawn 50. A result past the grid
// is cut to its edge: 118 + 8 gives 120.
TEST_F(SeaBattleTest, MonsterStepsKeepTheRowAndAimOffTheTargetColumn) {
  struct Case {
    uint16_t kind;
    int32_t cellY;
    uint8_t targetKind;
    int32_t target;
    int32_t fighterColumn;
    int32_t column;  // the step column after
  };
  // The fighter of the merged list the target names; object 2 stands at column 30; the step
  // drawn is column 50.
  const Case cases[] = {
      {50001, 68, 2, 5, 20, 28},   {50001, 68, 4, 2, 20, 38},  {50001, 68, 3, 2, 20, 50},
      {50003, 68, 1, 5, 20, 23},   {50003, 68, 4, 2, 20, 33},  {50002, 68, 2, 5, 20, 28},
      {50002, 35, 2, 5, 20, 12},   {50002, 35, 2, 5, 7, 50},   {50002, 35, 4, 2, 20, 38},
      {50002, 37, 2, 5, 20, 50},   {50001, 68, 2, -1, 20, 50}, {50004, 68, 2, 5, 20, 50},
      {50001, 68, 2, 5, 118, 120}, {50001, 68, 1, 0, 20, 28},
  };
  Object(2, 10, 30, 1, 1, 1);
  for (const Case& c : cases) {
    Human& n = Monster(0, c.kind);
    n.CellY = uint8_t(c.cellY);
    n.TargetKind = c.targetKind;
    n.TargetIndex = c.target;
    // A target of -1 names no fighter and would turn into a huge index. In the object cases this
    // writes column 20 to fighter 2, so a result based on 30 shows that the object list was read.
    if (c.target >= 0) fight->Fighters[size_t(c.target)].CellX = uint8_t(c.fighterColumn);
    // AdjustMonsterStep changes both through references, so the drawn step is set afresh for each
    // case.
    uint8_t row = 60, column = 50;
    fight->AdjustMonsterStep(0, row, column);
    const std::string at = std::to_string(c.kind) + " row " + std::to_string(c.cellY) +
                           " target kind " + std::to_string(c.targetKind);
    EXPECT_EQ(column, c.column) << at;
    EXPECT_EQ(row, c.kind == 50004 ? 60 : c.cellY) << at;
  }
}

// The cells a set-up object blocks, by map, type code and own cell.
TEST_F(SeaBattleTest, LargeObjectsBlockTheirTableRectangles) {
  // The rectangle comes from map and type together: type 104 blocks row 23 on map 990000 and row
  // 25 on 990100. Type 107 also looks at the own cell: on map 990000 own row 27 gives rows 38 to
  // 40, own row 26 gives 18 to 20. Types 200, 205 and 250 block just their own cell.
  struct Case {
    int32_t map, type, ownRow, ownCol;
    int32_t top, left, bottom, right;  // -1: no rectangle
    uint16_t npcKind;
  };
  const Case cases[] = {
      {990000, 107, 27, 5, 38, 31, 40, 32, 50021},  {990000, 107, 26, 5, 18, 31, 20, 32, 50021},
      {990000, 101, 9, 9, 32, 29, 33, 31, 50024},   {990000, 103, 9, 9, 33, 40, 34, 41, 50024},
      {990000, 104, 9, 9, 23, 29, 23, 31, 50024},   {990100, 104, 9, 9, 25, 27, 25, 29, 50024},
      {990100, 105, 9, 9, 25, 32, 25, 34, 50024},   {990200, 103, 9, 9, 44, 52, 45, 54, 50024},
      {990200, 104, 9, 9, 54, 42, 54, 44, 50024},   {990300, 200, 7, 8, 7, 8, 7, 8, 0},
      {990000, 102, 9, 9, 33, 34, 33, 36, 50024},   {990000, 105, 9, 9, 23, 34, 23, 36, 50024},
      {990000, 106, 9, 9, 22, 38, 23, 39, 50024},   {990100, 106, 9, 9, 24, 36, 25, 37, 50024},
      {990200, 101, 9, 9, 43, 42, 44, 44, 50024},   {990200, 102, 9, 9, 43, 47, 44, 49, 50024},
      {990200, 105, 9, 9, 54, 46, 54, 48, 50024},   {990200, 106, 9, 9, 53, 51, 54, 52, 50024},
      {990100, 107, 50, 60, 48, 59, 50, 60, 50021}, {990100, 101, 9, 9, -1, -1, -1, -1, 50024},
      {990300, 104, 9, 9, -1, -1, -1, -1, 50024},   {990200, 205, 70, 71, 70, 71, 70, 71, 50022},
      {990200, 250, 0, 1, 0, 1, 0, 1, 0},           {990100, 108, 9, 9, -1, -1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.map) + " type " + std::to_string(c.type);
    // A new field for each case, or the cells blocked by earlier objects would be counted again.
    fight = MakeOpenField(120);
    fight->MapId = c.map;
    fight->SetupLargeObject(3, c.type, {}, c.ownRow, c.ownCol);
    const LargeObject& e = fight->LargeObjects[3];
    EXPECT_EQ(e.NpcKind, c.npcKind) << at;
    EXPECT_EQ(e.Id, c.npcKind + 300'000 + 200'000'000) << at;
    int32_t blocked = 0;
    for (int32_t row = 0; row <= 120; ++row) {
      for (int32_t column = 0; column <= 120; ++column) {
        const bool inside =
            row >= c.top && row <= c.bottom && column >= c.left && column <= c.right;
        // Counts blocked cells over the whole field, inside the rectangle or not. As each inside
        // cell is checked on its own, a total equal to the area proves that nothing outside is
        // blocked: rows 38 to 40 by columns 31 to 32 make 6.
        blocked += fight->CellFlagsAt(row, column).MoveCost == 99;
        if (inside) {
          EXPECT_EQ(fight->CellFlagsAt(row, column).MoveCost, 99) << at;
        }
      }
    }
    EXPECT_EQ(blocked, c.top < 0 ? 0 : (c.bottom - c.top + 1) * (c.right - c.left + 1)) << at;
    if (c.top < 0) {
      // Without a rectangle the object still gets a place, namely the own cell passed in.
      EXPECT_EQ(std::pair(e.Row, e.Col), std::pair(c.ownRow, c.ownCol)) << at;
    }
  }
}

TEST_F(SeaBattleTest, GroundOffsetsFollowTheTypeCode) {
  // Types 103, 203 and 150 share one offset; 205 has the same x but a smaller y, and 107 and 201
  // differ in both.
  struct Case {
    int32_t type;
    int32_t x, y;
  };
  // A picture 101 wide with frames 60 high; divisions truncate.
  const Case cases[] = {{103, 44, 45}, {107, 40, 17}, {201, 50, 37},
                        {203, 44, 45}, {205, 44, 25}, {150, 44, 45}};
  for (const Case& c : cases) {
    const GroundOffset o = LargeObjectGroundOffset(c.type, 101, 60);
    EXPECT_EQ(o.x, c.x) << c.type;
    EXPECT_EQ(o.y, c.y) << c.type;
  }
}

}  // namespace
