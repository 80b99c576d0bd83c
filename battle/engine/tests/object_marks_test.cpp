// The siege buildings as the pending command and the NPCs see them: the marks of the attack's
// reach and area, the see-through of buildings hiding what the player looks at, the own
// buildings in the attack cost flood and an NPC's choice of a building to attack.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/siege_fixture.h"
#include "tests/support/port_layers.h"

namespace object_marks_test {

// Starts each test on a new open field in siege kind 5 on map 1001, with the own fighter of camp 1
// at (5, 5). The layout answers for the housing port, so a building has to be laid there as well
// as in the battle records.
class ObjectMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    OpenField(*fight, 120);
    fight->BattleKind = 5;
    fight->MapId = 1001;
    Human& own = fight->Players[0];
    own.InUse = own.Arrived = 1;
    own.Camp = 1;
    own.CellY = own.CellX = 5;
    // The port layer takes ownership of the layout and the fixture keeps only a plain pointer to
    // it, as it does for the battle. A test that needs a new battle halfway calls TearDown and
    // then SetUp, which sets both pointers anew.
    layout = &LayerAnswer<HousingPort>(std::make_unique<SiegeLayout>());
  }
  void TearDown() override { FreeAllGlobals(); }
  // A building laid out alike in the layout and the battle objects.
  BattleObject& Object(int32_t n, uint16_t kind, uint8_t camp, uint16_t row, uint16_t column,
                       int32_t rows = 2, int32_t columns = 2) {
    // The layout says which cells a building stands on, while camp, kind and state come from the
    // battle record, so both get the same rectangle. The anchor is the highest row and column: 2 x
    // 2 at (20, 20) covers rows 19 to 20 and columns 19 to 20.
    layout->Lay(n, row, column, rows, columns);
    return PlaceObject(*fight, n, kind, camp, row, column, rows, columns);
  }
  // Four buildings over the cell (20, 20) but the last: an enemy's, an own one, an enemy's
  // anchored in the safe rows, and an enemy's elsewhere.
  void FourBuildings() {
    // Object 0 covers 20 to 21 both ways and object 1 covers 19 to 20, so they share (20, 20).
    // Object 2 is one column wide and 80 rows long, from row 16 to row 95, so it touches the cell
    // although its anchor lies far off.
    Object(0, 45001, 2, 21, 21);
    Object(1, 45001, 1, 20, 20);
    Object(2, 45001, 2, 95, 20, 80, 1);
    Object(3, 45001, 2, 40, 40);
  }
  // The pointer to member lets one helper read whichever mark a test is about. Comparing the four
  // values at once shows a building marked by mistake as well as one that was missed.
  std::array<uint8_t, 4> Marks(uint8_t BattleObject::*mark) const {
    std::array<uint8_t, 4> marks{};
    for (size_t i = 0; i < marks.size(); ++i) marks[i] = fight->BattleObjects[i].*mark;
    return marks;
  }
  void SetMarks(uint8_t BattleObject::*mark, uint8_t value) {
    for (size_t i = 0; i < 4; ++i) fight->BattleObjects[i].*mark = value;
  }
  TLUMEK_Fight* fight = nullptr;
  SiegeLayout* layout = nullptr;
};

// On a marked cell only object 0 qualifies: object 1 is of the own camp, object 2 is anchored in
// the safe rows and object 3 stands elsewhere. Kind 12 on map 9602 drops the safe rows, so object
// 2 is marked too.
TEST_F(ObjectMarksTest, AnAttacksReachMarksTheEnemyBuildingsOnItsCells) {
  using M = std::array<uint8_t, 4>;
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t map;
    // The value put into all four marks before the call. It is 1 where the case must tell clearing
    // from leaving alone: command 4 turns the marks to 0 in kind 13, but in kind 3 they stay 1.
    uint8_t command, action, rangeMark, before;
    M after;
  } cases[] = {
      {"a marked cell", 5, 1001, 2, 0, 1, 0, {1, 0, 0, 0}},
      {"kind 12 on a siege map: no safe rows", 12, 9602, 27, 0, 1, 0, {1, 0, 1, 0}},
      {"an unmarked cell keeps the marks", 11, 1001, 3, 0, 0, 1, {1, 1, 1, 1}},
      {"another command clears them all", 13, 1001, 4, 0, 1, 1, {0, 0, 0, 0}},
      {"an action under way clears them all", 15, 1001, 2, 3, 1, 1, {0, 0, 0, 0}},
      {"kind 12 elsewhere", 12, 9604, 2, 0, 1, 0, {0, 0, 0, 0}},
      {"no siege battle", 3, 1001, 4, 0, 1, 1, {1, 1, 1, 1}},
  };
  FourBuildings();
  // All cases share one battle, so each must set every input again, the cell's range mark and the
  // old building marks included.
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->PendingCommand = c.command;
    fight->Players[0].CurrentAction = c.action;
    fight->CellRecordAt(20, 20).RangeMark = c.rangeMark;
    SetMarks(&BattleObject::InAttackRange, c.before);
    fight->MarkObjectsInAttackRange(20, 20);
    EXPECT_EQ(Marks(&BattleObject::InAttackRange), c.after) << c.what;
  }
}

// The layout's list of the buildings on a cell decides, not the battle records' footprints; an
// index the battle objects do not hold is passed over.
TEST_F(ObjectMarksTest, TheLayoutsListNamesTheBuildingsOnACell) {
  Object(0, 45001, 2, 40, 40);
  Object(1, 45001, 2, 60, 60);
  Object(2, 45001, 2, 20, 20);
  // Laying an index again replaces its rectangle. From here the layout has building 0 on (20, 20)
  // and building 2 on (70, 70), while their battle records still say (40, 40) and (20, 20).
  layout->Lay(0, 20, 20, 1, 1);
  layout->Lay(2, 70, 70, 1, 1);
  // These two indices lie just outside the battle objects, one at each end, and are listed on the
  // very cell being asked about. Using them unchecked would reach outside the array.
  layout->Lay(-1, 20, 20, 1, 1);
  layout->Lay(kBattleObjects, 20, 20, 1, 1);
  fight->PendingCommand = 2;
  fight->CellRecordAt(20, 20).RangeMark = 1;
  fight->MarkObjectsInAttackRange(20, 20);
  EXPECT_EQ(Marks(&BattleObject::InAttackRange), (std::array<uint8_t, 4>{1, 0, 0, 0}));
  // Building 0 is on this cell but belongs to camp 2, so it is an own building for camp 2 and not
  // for camp 1.
  EXPECT_FALSE(fight->IsUnderOwnBuilding(20, 20, 1));
  EXPECT_TRUE(fight->IsUnderOwnBuilding(20, 20, 2));
  EXPECT_TRUE(fight->IsUnderOwnBuilding(70, 70, 2));
  EXPECT_FALSE(fight->IsUnderOwnBuilding(40, 40, 2));
}

// Only the records below ObjectCount are buildings of this battle; one past it keeps its bytes.
TEST_F(ObjectMarksTest, TheMarksLeaveARecordPastTheObjectCountAlone) {
  Object(0, 45001, 2, 30, 30).CoverDepth = 6;
  BattleObject& past = Object(1, 45001, 2, 30, 30);
  // Set after both buildings are placed, so record 1 is completely filled in and only the count
  // keeps it out.
  fight->ObjectCount = 1;
  // 7 is neither 0 nor 1, so a pass that clears the record and one that marks it would both show.
  past.UnderAim = past.SeeThrough = past.InEffectMark = past.InAttackRange = 7;
  fight->AimY = fight->AimX = 30;
  fight->Players[0].CellY = fight->Players[0].CellX = 29;
  // Command 4 makes the reach marking clear the marks instead of setting them, so this checks that
  // the clearing stops at the count too.
  fight->PendingCommand = 4;
  fight->MarkObjectsUnderAim();
  fight->UpdateObjectSeeThrough();
  fight->ClearObjectEffectMarks();
  fight->MarkObjectsInAttackRange(30, 30);
  EXPECT_EQ(fight->BattleObjects[0].UnderAim, 1);
  EXPECT_EQ(fight->BattleObjects[0].SeeThrough, 1);
  EXPECT_EQ((std::array<uint8_t, 4>{past.UnderAim, past.SeeThrough, past.InEffectMark,
                                    past.InAttackRange}),
            (std::array<uint8_t, 4>{7, 7, 7, 7}));
}

// Object 2 covers (20, 20) as well but stays unmarked, since the safe rows count here too. Kind 11
// marks nothing even on a marked cell, although the reach marking does work in that kind.
TEST_F(ObjectMarksTest, AnAreaMarksTheEnemyBuildingsItCoversInKinds5And15) {
  using M = std::array<uint8_t, 4>;
  struct Case {
    uint8_t kind, effectMark;
    M after;
  } cases[] = {
      {5, 1, {1, 0, 0, 0}}, {15, 1, {1, 0, 0, 0}}, {5, 0, {0, 0, 0, 0}}, {11, 1, {0, 0, 0, 0}}};
  FourBuildings();
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->CellRecordAt(20, 20).EffectMark = c.effectMark;
    // The battle is reused, so a mark left by the case before would pass for a new one.
    SetMarks(&BattleObject::InEffectMark, 0);
    fight->MarkObjectsInEffectArea(20, 20);
    EXPECT_EQ(Marks(&BattleObject::InEffectMark), c.after)
        << int(c.kind) << " " << int(c.effectMark);
  }
}

// The range marking clears the buildings' area marks before an aimed pass, then marks what the
// pass reaches: the own fighter at (20, 19) strikes the enemy building on (20, 20).
TEST_F(ObjectMarksTest, TheRangeMarkingRenewsTheBuildingMarks) {
  struct Case {
    uint8_t kind;
    uint8_t effectAfter, rangeAfter;
  } cases[] = {{15, 0, 1}, {11, 1, 1}, {3, 1, 0}};
  for (const Case& c : cases) {
    FourBuildings();
    fight->BattleKind = c.kind;
    Human& own = fight->Players[0];
    own.CellY = 20;
    own.CellX = 19;
    own.Reach = 2;
    fight->PendingCommand = 2;
    // Set beforehand so that clearing is visible: it goes to 0 in kind 15 and stays 1 in kinds 11
    // and 3.
    SetMarks(&BattleObject::InEffectMark, 1);
    fight->MarkRange(2, 0);
    // The cell is marked in all three kinds, so the 0 expected for the building in kind 3 comes
    // from the kind and not from a pass that fell short. Without this mark the checks below would
    // mean nothing.
    ASSERT_EQ(fight->CellRecordAt(20, 20).RangeMark, 1);
    EXPECT_EQ(fight->BattleObjects[0].InEffectMark, c.effectAfter) << int(c.kind);
    EXPECT_EQ(fight->BattleObjects[0].InAttackRange, c.rangeAfter) << int(c.kind);
    EXPECT_EQ(fight->BattleObjects[1].InAttackRange, 0) << "the own building";
  }
}

// A gate-house of 2 x 2 cells anchored at (30, 30) whose picture reaches 6 cells behind it.
TEST_F(ObjectMarksTest, ABuildingHidingTheOwnFighterOrAWatchedCellIsSeeThrough) {
  // The cases pin the edge of the hidden area. The own fighter is hidden at (22, 22), which is 30
  // - 2 - 6, and no longer at (21, 21). A move mark counts at (24, 24), which is 30 - 6, and no
  // longer at (23, 23). Range and effect marks are tried inside that area, the range mark both
  // with and without a target in reach.
  enum Mark { kNone, kMove, kItem, kRange, kEffect };
  struct Case {
    const char* what;
    uint8_t battleKind;
    int32_t map;
    uint16_t kind, number;
    uint8_t ownRow, ownCol;
    Mark mark;
    uint8_t markAt, targetInRange, seeThrough;
  } cases[] = {
      {"the own fighter on the footprint", 5, 1001, 45001, 1, 30, 30, kNone, 0, 0, 1},
      {"the own fighter at the far corner", 11, 1001, 45001, 1, 22, 22, kNone, 0, 0, 1},
      {"the own fighter past the picture", 13, 1001, 45001, 1, 21, 21, kNone, 0, 0, 0},
      {"a move mark on the diagonal", 15, 1001, 45029, 1, 5, 5, kMove, 24, 0, 1},
      {"a move mark past the picture", 15, 1001, 45029, 1, 5, 5, kMove, 23, 0, 0},
      {"an item at the anchor", 5, 1001, 45001, 1, 5, 5, kItem, 30, 0, 1},
      {"a range mark with a target in reach", 5, 1001, 45001, 1, 5, 5, kRange, 28, 1, 1},
      {"a range mark without", 5, 1001, 45001, 1, 5, 5, kRange, 28, 0, 0},
      {"an effect mark with a target in reach", 5, 1001, 45001, 1, 5, 5, kEffect, 27, 1, 1},
      {"a low building", 5, 1001, 45003, 1, 30, 30, kNone, 0, 0, 0},
      {"an empty slot", 5, 1001, 45001, 0, 30, 30, kNone, 0, 0, 0},
      {"any kind on a siege map", 3, 9602, 45001, 1, 30, 30, kNone, 0, 0, 1},
      {"kind 12 elsewhere", 12, 1001, 45001, 1, 30, 30, kNone, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new battle for each case, because the marks are set on different cells and one left behind
    // could make the next building see-through.
    TearDown();
    SetUp();
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    BattleObject& o = Object(0, c.kind, 2, 30, 30);
    // Number 0 makes the slot empty, although the rest of the record is filled in and the own
    // fighter stands on the footprint.
    o.Number = c.number;
    o.CoverDepth = 6;
    fight->Players[0].CellY = c.ownRow;
    fight->Players[0].CellX = c.ownCol;
    fight->TargetInRange = c.targetInRange;
    CellRecord& cell = fight->CellRecordAt(c.markAt, c.markAt);
    // At most one of the four marks is set, and in those cases the own fighter stays at (5, 5),
    // outside the picture, so the result can only come from that mark.
    cell.MoveMark = c.mark == kMove;
    cell.ItemId = c.mark == kItem ? 40421 : 0;
    cell.RangeMark = c.mark == kRange;
    cell.EffectMark = c.mark == kEffect;
    fight->UpdateObjectSeeThrough();
    EXPECT_EQ(o.SeeThrough, c.seeThrough) << c.what;
  }
}

// Each building that must not count differs from the first in one thing: 46001 is the trap, State
// 2 the fallen one, and camp 2 the enemy's, which does cover its cell when asked for camp 2. The
// cells (21, 20) and (18, 20) lie just past either edge of the first footprint.
TEST_F(ObjectMarksTest, OnlyAStandingOwnBuildingThatIsNoTrapCoversACell) {
  Object(0, 45001, 1, 20, 20);
  Object(1, 46001, 1, 25, 25);
  Object(2, 45001, 1, 30, 30).State = 2;
  Object(3, 45001, 2, 35, 35);
  struct Case {
    int32_t row, column, camp;
    bool covered;
  } cases[] = {{19, 19, 1, true},  {20, 20, 1, true},  {21, 20, 1, false}, {25, 25, 1, false},
               {30, 30, 1, false}, {35, 35, 1, false}, {35, 35, 2, true},  {18, 20, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(fight->IsUnderOwnBuilding(c.row, c.column, c.camp), c.covered)
        << c.row << "," << c.column << " camp " << c.camp;
  // The attack flood's first step onto the own building costs 100 in the siege kinds.
  fight->FloodAttackCost(18, 19, 1, 0, 2);
  // The flood starts at (18, 19). One step down is the own building's cell and costs 100, one step
  // up is open ground and costs 1. In kind 3 the same step down costs 1 again.
  EXPECT_EQ(fight->FloodCellAt(19, 19).ReachCost, 100);
  EXPECT_EQ(fight->FloodCellAt(17, 19).ReachCost, 1);
  fight->BattleKind = 3;
  fight->FloodAttackCost(18, 19, 1, 0, 2);
  EXPECT_EQ(fight->FloodCellAt(19, 19).ReachCost, 1);
}

// NPC 0 of camp 2 at (row, 20) with sight 10; buildings by index with their anchors.
TEST_F(ObjectMarksTest, AnNpcGoesForTheNearestEnemyBuildingOrKeepsItsStandingOne) {
  // Distance is counted to the anchor: from (20, 20) a building at (23, 20) is 3 away and one at
  // (20, 25) is 5. With nothing in sight the distance comes back as the sight range, 10.
  struct Placed {
    int32_t index;
    uint16_t kind;
    uint8_t camp;
    uint16_t row, column;
    uint8_t state;
  };
  struct Npc {
    uint8_t targetKind;
    int32_t targetIndex;
    uint8_t keeps, pursuit, row;
  };
  // The choice is only returned. On success TargetKind becomes 3 but TargetIndex keeps its old
  // value, such as 7, so storing the index is left to the caller. When the building it went for
  // has fallen, TargetIndex becomes -1 and TargetKind stays 3.
  struct Want {
    int32_t chosen, distance;
    uint8_t targetKind;
    int32_t targetIndex;
  };
  // The last two cases still report distance 3, because the building is found first and refused
  // afterwards: once as the profile keeps no target, once as 3 exceeds the pursuit of 2.
  struct Case {
    const char* what;
    std::vector<Placed> objects;
    Npc npc;
    Want want;
  } cases[] = {
      {"the nearest",
       {{1, 45001, 1, 23, 20, 0}, {2, 45001, 1, 20, 25, 0}},
       {1, 7, 1, 10, 20},
       {1, 3, 3, 7}},
      {"the first record nearest",
       {{0, 45001, 1, 22, 20, 0}, {1, 45001, 1, 25, 20, 0}},
       {1, 7, 1, 10, 20},
       {0, 2, 3, 7}},
      {"one in sight wins over the one it went for",
       {{1, 45001, 1, 23, 20, 0}, {4, 45001, 1, 40, 40, 0}},
       {3, 4, 1, 10, 20},
       {1, 3, 3, 4}},
      {"a later one wins a tie",
       {{1, 45001, 1, 24, 20, 0}, {2, 45001, 1, 20, 24, 0}},
       {1, 7, 1, 10, 20},
       {2, 4, 3, 7}},
      {"own camp, traps and ruins are passed over",
       {{1, 45001, 2, 21, 20, 0}, {2, 46001, 1, 20, 21, 0}, {3, 45001, 1, 20, 19, 2}},
       {1, 7, 1, 10, 20},
       {-1, 10, 1, 7}},
      {"a building in the safe rows",
       {{1, 45001, 1, 90, 20, 0}},
       {1, 7, 1, 10, 86},
       {-1, 10, 1, 7}},
      {"nothing in sight: the standing one it went for",
       {{4, 45001, 1, 40, 40, 0}},
       {3, 4, 1, 10, 20},
       {4, 10, 3, 4}},
      {"the one it went for has fallen",
       {{4, 45001, 1, 40, 40, 2}},
       {3, 4, 1, 10, 20},
       {-1, 10, 3, -1}},
      {"a fighter target is no building",
       {{4, 45001, 1, 40, 40, 0}},
       {1, 4, 1, 10, 20},
       {-1, 10, 1, 4}},
      {"the profile keeps no target", {{1, 45001, 1, 23, 20, 0}}, {1, 7, 0, 10, 20}, {-1, 3, 1, 7}},
      {"beyond the pursuit", {{1, 45001, 1, 23, 20, 0}}, {1, 7, 1, 2, 20}, {-1, 3, 1, 7}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    for (const Placed& p : c.objects)
      Object(p.index, p.kind, p.camp, p.row, p.column).State = p.state;
    Human& n = fight->Npcs[0];
    n.InUse = 1;
    n.Camp = 2;
    n.CellY = c.npc.row;
    n.CellX = 20;
    n.TargetKind = c.npc.targetKind;
    n.TargetIndex = c.npc.targetIndex;
    n.AiProfileCopy[kAiSightRange] = 10;
    n.AiProfileCopy[kAiTargets] = c.npc.keeps;
    n.AiProfileCopy[kAiPursuitRange] = c.npc.pursuit;
    // No case expects -5, so a call that returned without writing the distance would fail.
    int32_t distance = -5;
    EXPECT_EQ(fight->ChooseObjectTarget(0, distance), c.want.chosen) << c.what;
    EXPECT_EQ(distance, c.want.distance) << c.what;
    EXPECT_EQ(n.TargetKind, c.want.targetKind) << c.what;
    EXPECT_EQ(n.TargetIndex, c.want.targetIndex) << c.what;
  }
}

}  // namespace object_marks_test
