// The fixed cell sets of the battle maps and war scenes: which cells each map's set holds, the
// marked teleport and escape cells, and the war scenes' barriers that close only while the NPC
// holding them lives.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/cell_blocks.h"
#include "battle/stage/battle_screen.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

using CellPredicate = bool (TLUMEK_Fight::*)(int32_t, int32_t) const;

// Gives each test a fresh battle, an own man and an empty tracking table, and frees all the
// globals afterwards, so that a map number or an NPC set by one test cannot reach the next.
class ZoneCellSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    // WarScene writes the scene into the own man, so he has to exist before a test calls it.
    ManManager.Create(4242).AddOwnMan();
    // An entry of -1 follows no NPC, so the barriers that an NPC holds stay open until TrackNpc
    // fills one.
    BattleScreen.Create().TrackedNpcs.fill(-1);
  }
  void TearDown() override { FreeAllGlobals(); }
  // Battle kind 19 in the scene, the own fighter on the row.
  void WarScene(uint16_t scene, uint8_t ownRow) {
    fight->BattleKind = 19;
    // The war predicates take their scene from the own man's map; MapId is left alone here.
    GetOwnMan()->SetMap(scene);
    fight->Players[0].CellY = ownRow;
  }
  // Puts a living or dead NPC in the slot and points the kind's tracking entry at it. The entry is
  // the kind less 60328, so 60329 uses entry 1 and 60332 entry 4; a kind below 60328 would turn
  // into a huge index.
  void TrackNpc(uint16_t kind, int32_t slot, int32_t life) {
    BattleScreen->TrackedNpcs[size_t(kind - 60328)] = slot;
    Human& npc = fight->Npcs[size_t(slot)];
    npc.InUse = 1;
    npc.NpcKind = kind;
    npc.Life = life;
  }
  // Asks the predicate about every cell of the grid, so that comparing the result with an expected
  // set finds cells too many as well as cells missing.
  CellSet Cells(CellPredicate predicate) const {
    CellSet cells;
    for (int32_t row = 0; row < TLUMEK_Fight::kGridSide; ++row)
      for (int32_t column = 0; column < TLUMEK_Fight::kGridSide; ++column)
        if ((fight->*predicate)(row, column)) cells.insert({row, column});
    return cells;
  }

  TLUMEK_Fight* fight = nullptr;
};

TEST_F(ZoneCellSetsTest, EachMapSetHoldsItsCells) {
  struct Case {
    CellPredicate predicate;
    int32_t map, row, column;
    bool in;
  } cases[] = {
      {&TLUMEK_Fight::InHqClosedArea, 9606, 81, 100, true},
      {&TLUMEK_Fight::InHqClosedArea, 9606, 82, 101, false},  // the hole
      {&TLUMEK_Fight::InHqClosedArea, 9606, 83, 103, true},
      {&TLUMEK_Fight::InHqClosedArea, 9606, 88, 107, false},
      {&TLUMEK_Fight::InHqClosedArea, 9612, 119, 93, true},  // shares 9608's
      {&TLUMEK_Fight::InHqClosedArea, 9611, 84, 100, true},
      {&TLUMEK_Fight::InHqClosedArea, 9611, 82, 100, false},
      {&TLUMEK_Fight::InHqClosedArea, 9613, 81, 99, true},
      {&TLUMEK_Fight::InHqClosedArea, 9605, 81, 100, false},
      {&TLUMEK_Fight::IsNpcBarrierCellA, 430200, 31, 43, true},
      {&TLUMEK_Fight::IsNpcBarrierCellA, 430200, 31, 42, false},
      {&TLUMEK_Fight::IsNpcBarrierCellA, 460000, 15, 17, true},
      {&TLUMEK_Fight::IsNpcBarrierCellA, 480200, 54, 61, true},
      {&TLUMEK_Fight::IsNpcBarrierCellB, 645600, 24, 25, true},
      {&TLUMEK_Fight::IsNpcBarrierCellB, 819100, 19, 13, true},
      {&TLUMEK_Fight::IsNpcBarrierCellB, 819100, 19, 18, false},
      {&TLUMEK_Fight::IsWallLineCell, 1733400, 80, 87, true},
      {&TLUMEK_Fight::IsWallLineCell, 1733400, 81, 87, false},
      {&TLUMEK_Fight::IsWallLineCell, 1733600, 22, 36, true},
      {&TLUMEK_Fight::IsEscapeCellA, 1711400, 47, 33, true},
      {&TLUMEK_Fight::IsEscapeCellA, 1711700, 38, 60, true},
      {&TLUMEK_Fight::IsEscapeCellA, 1711700, 38, 40, false},
      {&TLUMEK_Fight::IsTeleportCellA, 1711800, 41, 30, true},
      {&TLUMEK_Fight::IsTeleportCellA, 1712200, 31, 42, true},
      {&TLUMEK_Fight::IsTeleportCellA, 1712250, 31, 42, false},
      {&TLUMEK_Fight::IsTeleportCellB, 1734500, 77, 92, true},
      {&TLUMEK_Fight::IsTeleportCellB, 1736300, 51, 53, true},
      {&TLUMEK_Fight::IsTeleportCellB, 1736300, 52, 53, false},
  };
  for (const Case& c : cases) {
    // MapId is the only battle state that changes between cases. Cell (31, 42) is in for map
    // 1712200 and out for 1712250, so a nearby map number must not match.
    fight->MapId = c.map;
    EXPECT_EQ((fight->*c.predicate)(c.row, c.column), c.in)
        << c.map << " (" << c.row << ", " << c.column << ")";
  }
}

TEST_F(ZoneCellSetsTest, TheEscapeCellsOfMap1595100AreOneRunOfRow90) {
  fight->MapId = 1595100;
  CellSet cells;
  // Cells takes only member predicates of row and column, so the scan is written out for this free
  // function with its kind and set.
  for (int32_t row = 0; row < TLUMEK_Fight::kGridSide; ++row)
    for (int32_t column = 0; column < TLUMEK_Fight::kGridSide; ++column)
      if (IsMarkedCell(row, column, 28, 2)) cells.insert({row, column});
  EXPECT_EQ(cells, Square(90, 90, 74, 81));
}

TEST_F(ZoneCellSetsTest, MarkedCellsNeedTheirKindSetAndABattle) {
  struct Case {
    int32_t map, row, column;
    uint8_t kind, set;
    bool in;
  } cases[] = {
      {1739000, 45, 34, 28, 1, true},  {1739000, 45, 34, 29, 1, true},
      {1739000, 45, 34, 27, 1, false}, {1739000, 45, 34, 28, 2, false},
      {1739000, 15, 19, 29, 2, true},  {1739100, 33, 43, 28, 1, true},
      {1739100, 33, 43, 28, 2, false}, {1739000, 45, 34, 28, 3, false},
      {1595100, 90, 82, 28, 2, false},
  };
  for (const Case& c : cases) {
    fight->MapId = c.map;
    EXPECT_EQ(IsMarkedCell(c.row, c.column, c.kind, c.set), c.in)
        << c.map << " kind " << int(c.kind) << " set " << int(c.set);
  }
  // The last case leaves MapId at 1595100, where (90, 74) is an escape cell, so only the absence
  // of a battle can make the answer false.
  BattleState.Free();
  EXPECT_FALSE(IsMarkedCell(90, 74, 28, 2));
}

TEST_F(ZoneCellSetsTest, TheFarSideWallClosesOnlyRow71WhenTheOwnFighterStandsOnIt) {
  // With the own fighter on row 71 itself, neither side of the wall closes: just columns 70 to 72
  // of that row do.
  WarScene(17002, 71);
  TrackNpc(60330, 7, 100);
  EXPECT_EQ(Cells(&TLUMEK_Fight::IsWarOwnBarrierCell), Square(71, 71, 70, 72));
}

TEST_F(ZoneCellSetsTest, TheFarSideWallClosesTheColumnsBeyondRow71) {
  WarScene(17003, 60);
  TrackNpc(60332, 3, 100);
  CellSet expected = Square(71, 71, 70, 72);
  // From row 60 the far side is rows 72 and up, closed in columns 57 to 77.
  expected.merge(Square(72, 250, 57, 77));
  EXPECT_EQ(Cells(&TLUMEK_Fight::IsWarOwnBarrierCell), expected);
  fight->Players[0].CellY = 80;
  // From row 80 the far side is rows 0 to 70. The set is built anew because the rows merged into
  // it above are expected to be open now.
  expected = Square(71, 71, 70, 72);
  expected.merge(Square(0, 70, 57, 77));
  EXPECT_EQ(Cells(&TLUMEK_Fight::IsWarOwnBarrierCell), expected);
}

TEST_F(ZoneCellSetsTest, GatedCellsCloseOnlyWhileTheirNpcLives) {
  struct Case {
    int32_t slot, life;
    uint16_t kindInSlot;
    bool closed;
  } cases[] = {
      {5, 10, 60329, true},
      {5, 0, 60329, false},
      {5, 10, 60330, false},
      {-1, 10, 60329, false},
  };
  for (const Case& c : cases) {
    WarScene(17002, 30);
    BattleScreen->TrackedNpcs.fill(-1);
    if (c.slot >= 0) {
      TrackNpc(60329, c.slot, c.life);
      // Overwriting the kind after tracking leaves the entry pointing at slot 5 while another kind
      // sits there, which must open the cells just as a dead NPC does.
      fight->Npcs[size_t(c.slot)].NpcKind = c.kindInSlot;
    }
    EXPECT_EQ(fight->IsWarNpcBarrierCell(59, 47), c.closed) << c.slot << " " << c.life;
    EXPECT_EQ(fight->IsWarOwnBarrierCell(71, 57), c.closed) << c.slot << " " << c.life;
    EXPECT_TRUE(fight->IsWarNpcBarrierCell(16, 47)) << "always closed";
  }
}

TEST_F(ZoneCellSetsTest, TheWarScenesAnswerOnlyInBattleKind19) {
  struct Case {
    uint16_t scene;
    int32_t row, column;
    bool npcBarrier, ownBarrier, teleport;
  } cases[] = {
      {17001, 87, 51, true, true, false},    {17001, 19, 43, true, false, false},
      {17128, 27, 59, true, true, false},    {17128, 64, 19, false, false, true},
      {17129, 75, 73, true, true, false},    {17339, 98, 0, true, false, false},
      {17339, 250, 250, true, false, false}, {17339, 97, 10, false, false, false},
      {17166, 43, 39, false, false, true},   {17172, 45, 35, false, false, true},
      {17002, 16, 47, true, false, false},   {17003, 101, 75, true, false, false},
  };
  for (const Case& c : cases) {
    // Sets the battle kind back to 19, as the round before left it at 3.
    WarScene(c.scene, 30);
    EXPECT_EQ(fight->IsWarNpcBarrierCell(c.row, c.column), c.npcBarrier) << c.scene;
    EXPECT_EQ(fight->IsWarOwnBarrierCell(c.row, c.column), c.ownBarrier) << c.scene;
    EXPECT_EQ(fight->IsTeleportCellC(c.row, c.column), c.teleport) << c.scene;
    // Scene and cell stay as they were, so the battle kind alone turns all three answers to false.
    fight->BattleKind = 3;
    EXPECT_FALSE(fight->IsWarNpcBarrierCell(c.row, c.column)) << c.scene;
    EXPECT_FALSE(fight->IsWarOwnBarrierCell(c.row, c.column)) << c.scene;
    EXPECT_FALSE(fight->IsTeleportCellC(c.row, c.column)) << c.scene;
  }
}

}  // namespace
