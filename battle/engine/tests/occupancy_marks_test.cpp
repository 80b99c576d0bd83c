/*
 * Checks how fighters weigh on the cells around them and how they are marked for the player. The
 * first fixture raises and lowers the camp's counters on an open field and scans the cells for
 * exact amounts, so a stray write shows as well as a missing one. The second sets an own man
 * against a large enemy NPC, puts the aim or a mark on chosen cells and reads what the update
 * writes into the fighters and the battle. It also covers visibility on the screen and the search
 * for a player by id. Its own man lives in a global manager, which has to be freed after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "base/globals.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "world/men/man_manager.h"

namespace {

using CellSet = std::set<std::pair<int32_t, int32_t>>;

class OccupancyTest : public ::testing::Test {
 protected:
  uint16_t Count(int32_t row, int32_t column, uint8_t camp = 1) const {
    return fight->CellRecordAt(row, column).CampOccupancy[camp];
  }
  // The cells whose counter of the camp holds the amount.
  CellSet CellsHolding(uint16_t amount, uint8_t camp = 1) const {
    // Scans every cell from (0, 0) to (250, 250), so comparing with a set also proves that no
    // other cell holds the amount.
    CellSet cells;
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t column = 0; column <= 250; ++column)
        if (Count(row, column, camp) == amount) cells.insert({row, column});
    return cells;
  }
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField();
};

TEST_F(OccupancyTest, APlayerWeighsOnItsCellAndItsFourNeighbours) {
  // The upper neighbour starts at 5, so it must go to 6 and back to 5. This shows that lowering
  // subtracts the weight and does not simply reset the cell.
  fight->SetCampOccupancy(9, 10, 1, 5);
  fight->AddOccupancy(1, 10, 10, 1, 0);
  EXPECT_EQ(CellsHolding(99), (CellSet{{10, 10}}));
  EXPECT_EQ(CellsHolding(1), (CellSet{{10, 9}, {10, 11}, {11, 10}}));
  EXPECT_EQ(Count(9, 10), 6);
  EXPECT_EQ(Count(10, 10, 2), 0);  // only its own camp's counters
  fight->RemoveOccupancy(1, 10, 10, 1, 0);
  EXPECT_TRUE(CellsHolding(99).empty());
  EXPECT_TRUE(CellsHolding(1).empty());
  EXPECT_EQ(Count(9, 10), 5);
}

// The rectangle runs up and to the left from the fighter's cell: size 3 covers 3 x 3, size 4
// covers 2 x 2, and size 5 in kind 5 covers 3 rows by 2 columns. At (1, 5) size 3 would begin in
// row -1, so only rows 0 and 1 are counted. Cells beside a large fighter get nothing.
TEST_F(OccupancyTest, LargeFightersCoverTheirRectangles) {
  struct Case {
    uint8_t kind, size;
    int32_t row, column;
    CellSet covered;
    CellSet beside;
  } cases[] = {
      {3, 3, 1, 5, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}}, {}},
      {3, 3, 2, 2,
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {}},
      {3, 4, 5, 5, {{4, 4}, {4, 5}, {5, 4}, {5, 5}}, {}},
      {5, 5, 5, 5, {{3, 4}, {3, 5}, {4, 4}, {4, 5}, {5, 4}, {5, 5}}, {}},
      // Size 5 outside race battles counts as a player.
      {3, 5, 5, 5, {{5, 5}}, {{4, 5}, {5, 4}, {5, 6}, {6, 5}}},
      {3, 8, 5, 5, {{5, 5}}, {{4, 5}, {5, 4}, {5, 6}, {6, 5}}},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->AddOccupancy(1, c.row, c.column, 1, c.size);
    EXPECT_EQ(CellsHolding(99), c.covered) << int(c.size) << " at " << c.row << "," << c.column;
    EXPECT_EQ(CellsHolding(1), c.beside) << int(c.size);
    // Lowering has to mirror the raising exactly, as the next case uses the same field and expects
    // it empty.
    fight->RemoveOccupancy(1, c.row, c.column, 1, c.size);
    EXPECT_TRUE(CellsHolding(99).empty());
    EXPECT_TRUE(CellsHolding(1).empty());
  }
}

// The counters have 16 bits. 65500 + 99 is 65599, which would wrap to 63 and make a crowded cell
// look almost free; 50 - 99 would wrap to 65487. They stop at 65535 and at 0 instead.
TEST_F(OccupancyTest, CountersSaturate) {
  fight->SetCampOccupancy(10, 10, 1, 65500);
  fight->AddOccupancy(1, 10, 10, 1, 0);
  EXPECT_EQ(Count(10, 10), 65535);
  fight->SetCampOccupancy(10, 10, 1, 50);
  fight->RemoveOccupancy(1, 10, 10, 1, 0);
  EXPECT_EQ(Count(10, 10), 0);
}

// In mode 0 a cell with StartSide set is skipped, be it the fighter's own or a neighbour. Here
// that leaves three of the five cells raised.
TEST_F(OccupancyTest, ModeZeroSparesStartCellsAndLoweringSparesMissingCells) {
  fight->CellFlagsAt(10, 10).StartSide = 1;
  fight->CellFlagsAt(10, 11).StartSide = 1;
  fight->AddOccupancy(0, 10, 10, 1, 0);
  EXPECT_EQ(Count(10, 10), 0);
  EXPECT_EQ(Count(10, 11), 0);
  EXPECT_EQ(CellsHolding(1), (CellSet{{9, 10}, {10, 9}, {11, 10}}));

  // Raising does not look at Exists, lowering does: the count beside the edge stays.
  fight->CellFlagsAt(20, 21).Exists = 0;
  fight->AddOccupancy(1, 20, 20, 1, 0);
  fight->RemoveOccupancy(1, 20, 20, 1, 0);
  EXPECT_EQ(Count(20, 21), 1);
  EXPECT_EQ(Count(20, 20), 0);

  // Other modes change nothing; the camp count only grows.
  fight->AddOccupancy(2, 5, 5, 1, 0);
  EXPECT_EQ(Count(5, 5), 0);
  // The second call passes a smaller camp and must not pull the highest one back from 3 to 2.
  fight->RaiseCampCount(3);
  fight->RaiseCampCount(2);
  EXPECT_EQ(fight->HighestCamp, 3);
}

class MarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The own man and player 0 share the id kOwnId, which ties the player's record to the man in
    // the manager.
    ManManager.Create(kOwnId).AddOwnMan();
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.Camp = 1;
    own.Arrived = 1;
    own.ManId = own.NpcKind = kOwnId;
    fight->PlayerCount = 1;
    // A size-3 enemy NPC at (10, 10).
    Human& npc = fight->Npcs[0];
    npc.InUse = 1;
    npc.Camp = 2;
    npc.NpcKind = 21001;
    // With size 3 the NPC covers rows and columns 8 to 10. The two Footprint fields give it a
    // second rectangle, which reaches (11, 11).
    npc.CellY = npc.CellX = 10;
    npc.SizeKind = 3;
    npc.FootprintA = npc.FootprintB = 2;
    fight->NpcCount = 1;
    fight->PendingCommand = 2;
  }
  void TearDown() override { FreeAllGlobals(); }
  static constexpr int32_t kOwnId = 4000;
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField();
};

// MarkA follows the aim and MarkB the effect marks. (11, 11) lies only in the second rectangle, so
// it sets MarkB but not MarkA, while an aim at (8, 9) falls within 8 to 10 and sets MarkA.
TEST_F(MarksTest, AnNpcIsHitOnEitherRectangleButAimedOnlyOnItsFootprint) {
  fight->CellRecordAt(11, 11).EffectMark = 1;
  EXPECT_TRUE(fight->NpcInEffect(0));
  fight->AimY = fight->AimX = 11;
  fight->UpdateFighterMarks();
  EXPECT_EQ(fight->Npcs[0].MarkA, 0);
  EXPECT_EQ(fight->Npcs[0].MarkB, 1);
  fight->AimY = 8;
  fight->AimX = 9;
  fight->UpdateFighterMarks();
  EXPECT_EQ(fight->Npcs[0].MarkA, 1);
  // A friendly command does not aim at the enemy.
  fight->PendingCommand = 6;
  fight->UpdateFighterMarks();
  // The effect mark is still on the cell, so MarkB drops because of the command alone.
  EXPECT_EQ(fight->Npcs[0].MarkB, 0);
  fight->CellRecordAt(11, 11).EffectMark = 0;
  EXPECT_FALSE(fight->NpcInEffect(0));
}

TEST_F(MarksTest, PlayersAreMarkedOnTheirCellAndTheWalkerKeepsItsMarks) {
  Human& other = fight->Players[1];
  other.InUse = 1;
  other.Camp = 2;
  other.CellY = 4;
  other.CellX = 6;
  fight->PlayerCount = 2;
  Human& own = fight->Players[0];
  own.CellY = own.CellX = 3;
  fight->CellRecordAt(4, 6).EffectMark = 1;
  fight->CellRecordAt(3, 3).EffectMark = 1;
  fight->AimY = 4;
  fight->AimX = 6;
  fight->UpdateFighterMarks();
  EXPECT_EQ(other.MarkA, 1);
  EXPECT_EQ(other.MarkB, 1);
  EXPECT_EQ(own.MarkB, 0);  // its own camp
  // The aim is on (4, 6) and the own man stands on (3, 3), so a recalculation would clear this
  // mark. That it survives shows the walker is skipped.
  own.MarkA = 1;
  own.Arrived = 0;
  fight->UpdateFighterMarks();
  EXPECT_EQ(own.MarkA, 1);  // walking: untouched
  other.Dead = 1;
  // Moves the aim off the other player's cell. A living player would lose MarkA here.
  fight->AimX = 7;
  fight->UpdateFighterMarks();
  EXPECT_EQ(other.MarkA, 1);  // dead: left as it was
}

// The flag is worked out afresh on each update: it falls back to 0 once the NPC joins the own
// camp, and kind 3 gives 0 even with an enemy on the marked cell.
TEST_F(MarksTest, RaceBattlesNoteATargetInReach) {
  fight->BattleKind = 5;
  fight->CellRecordAt(10, 10).RangeMark = 1;
  fight->UpdateFighterMarks();
  EXPECT_EQ(fight->TargetInRange, 1);
  fight->Npcs[0].Camp = 1;
  fight->UpdateFighterMarks();
  EXPECT_EQ(fight->TargetInRange, 0);
  fight->BattleKind = 3;
  fight->Npcs[0].Camp = 2;
  fight->UpdateFighterMarks();
  EXPECT_EQ(fight->TargetInRange, 0);
}

TEST_F(MarksTest, CellsAndFightersOnTheScreen) {
  CellRecord& r = fight->CellRecordAt(2, 2);
  r.OnScreen = 1;
  // The right edge is exclusive: 900 is off the screen and 899 is on it. The call also stores its
  // answer in OnScreen, so the 1 set beforehand turns to 0.
  r.PixelY = 100;
  r.PixelX = 900;
  EXPECT_FALSE(fight->CellOnScreen(2, 2));
  EXPECT_EQ(r.OnScreen, 0);
  r.PixelX = 899;
  EXPECT_TRUE(fight->CellOnScreen(2, 2));
  EXPECT_EQ(r.OnScreen, 1);
  EXPECT_TRUE(PointOnScreen(-200, 799));
  EXPECT_FALSE(PointOnScreen(1000, 0));
  // Rows and columns are added: |3 - 5| + |9 - 4| = 2 + 5 = 7.
  EXPECT_EQ(CellDistance(3, 9, 5, 4), 7);

  // The merged list has to be built before it is indexed. The cases then change its records
  // directly, not those in Players or Npcs. It holds two fighters, so index 2 further down is past
  // the end and not visible.
  fight->RebuildFighterList();
  struct Case {
    int32_t index;  // merged: 0 the own man, 1 the NPC
    uint8_t dead, hidden, cloak;
    bool visible;
  } cases[] = {
      {0, 1, 0, 0, false},  // a dead own man
      {0, 0, 0, 1, true},   // the own man sees himself cloaked
      {1, 0, 0, 1, false},  // cloaked
      {1, 0, 2, 1, true},   // cloaked but hidden 2
      {1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    Human& h = fight->Fighters[size_t(c.index)];
    h.Dead = c.dead;
    h.Hidden = c.hidden;
    h.Cloak = c.cloak;
    EXPECT_EQ(fight->FighterVisible(c.index), c.visible) << c.index << " " << int(c.dead);
  }
  EXPECT_FALSE(fight->FighterVisible(2));
}

TEST_F(MarksTest, PlayersAreFoundByIdAmongTheRecordsInUse) {
  // Record 1 has the wanted id but is not in use, so the search must pass over it and go on to
  // record 2.
  fight->Players[1] = fight->Players[0];
  fight->Players[1].ManId = 77;
  fight->Players[1].InUse = 0;
  fight->Players[2].InUse = 1;
  fight->Players[2].ManId = 77;
  fight->PlayerCount = 2;
  EXPECT_EQ(fight->FindPlayerById(77), -1);  // the record in use lies past the count
  fight->PlayerCount = 3;
  EXPECT_EQ(fight->FindPlayerById(77), 2);
  EXPECT_EQ(fight->FindPlayerById(kOwnId), 0);
}

}  // namespace
