/*
 * Checks two questions about an action on the battle grid: which cells it may aim at
 * (InTargetReach) and which cells it then covers (InEffectArea). Both read shape, reach and radius
 * from a fighter's record, picked by side and index: side 1 is a player, side 2 an NPC. The tests
 * write those bytes into a record, then either ask about single cells or scan the grid around (10,
 * 10) and compare the whole set. The action kind matters as much as the shape, since some kinds
 * ignore the record's bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/engine/battle_state.h"

namespace {

using CellSet = std::set<std::pair<int32_t, int32_t>>;
// The acting fighter's cell in most tests, far enough from the grid's edge that a scan of 8 cells
// each way stays at positive coordinates.
constexpr GridPoint kT{10, 10};

class AttackReachTest : public ::testing::Test {
 protected:
  Human& Own() { return fight->Players[0]; }
  void SetSkill(Human& h, int32_t shape, uint8_t reach, uint8_t reach2) {
    h.ReachShape = shape;
    h.Reach = reach;
    h.Reach2 = reach2;
  }
  // Every cell within 8 of T that the test accepts.
  template <typename Test>
  CellSet Cells(Test test) const {
    CellSet cells;
    // 2 to 18 is 10 - 8 to 10 + 8, both ends included. A cell further out is not seen, so a reach
    // above 8 cannot be told from 8 here.
    for (int32_t row = 2; row <= 18; ++row)
      for (int32_t column = 2; column <= 18; ++column)
        if (test(GridPoint{row, column})) cells.insert({row, column});
    return cells;
  }
  CellSet Aimable(int32_t kind, int32_t side = 1, int32_t index = 0) const {
    return Cells([&](GridPoint p) { return fight->InTargetReach(p, kT, kind, side, index); });
  }
  // `o` is the aimed cell. InEffectArea takes it third, after the cell asked about and the
  // fighter's cell.
  CellSet Covered(GridPoint o, int32_t kind, int32_t side = 1, int32_t index = 0) const {
    return Cells([&](GridPoint p) { return fight->InEffectArea(p, kT, o, kind, side, index); });
  }
  // The three flags pick the groups of the 3 by 3 block separately: the four straight neighbours,
  // the four diagonal ones and the middle.
  static CellSet Around(GridPoint c, bool orthogonal, bool diagonal, bool centre) {
    CellSet cells;
    for (int32_t dr = -1; dr <= 1; ++dr)
      for (int32_t dc = -1; dc <= 1; ++dc) {
        const bool isCentre = dr == 0 && dc == 0, isDiagonal = dr != 0 && dc != 0;
        if (isCentre ? centre : isDiagonal ? diagonal : orthogonal)
          cells.insert({c.row + dr, c.column + dc});
      }
    return cells;
  }
  std::unique_ptr<TLUMEK_Fight> fight = std::make_unique<TLUMEK_Fight>();
};

TEST_F(AttackReachTest, NormalAttackAimsAtTheSquareAroundAndCoversTheAimOnly) {
  SetSkill(Own(), 0, 9, 9);  // the record's bytes do not matter for kind 2
  EXPECT_EQ(Aimable(2), Around(kT, true, true, false)) << "the eight cells around, not the own";
  EXPECT_FALSE(fight->InTargetReach({8, 10}, kT, 2, 1, 0));
  // For kind 2 the one covered cell is the second argument, (10, 10), and not the third, (11, 11).
  EXPECT_EQ(Covered({11, 11}, 2), (CellSet{{10, 10}}));
}

TEST_F(AttackReachTest, KindsWithoutReachAnswerFalse) {
  SetSkill(Own(), 0, 5, 5);
  for (int32_t kind : {1, 7, 21, 0})
    EXPECT_TRUE(Aimable(kind).empty() && Covered(kT, kind).empty()) << kind;
}

// Shape 7 refuses (13, 10) even at reach 5, as the shape table below shows, yet kind 271 accepts
// it at reach 3. (11, 12) is in too, as 1 + 2 = 3 steps, while (14, 10) is 4 away.
TEST_F(AttackReachTest, VariantKindKeepsTheReachButNotTheShape) {
  SetSkill(Own(), 7, 3, 2);
  for (GridPoint p : {GridPoint{13, 10}, GridPoint{11, 12}}) {
    EXPECT_TRUE(fight->InTargetReach(p, kT, 271, 1, 0));
    EXPECT_TRUE(fight->InEffectArea(p, kT, p, 271, 1, 0));
  }
  EXPECT_FALSE(fight->InTargetReach({14, 10}, kT, 271, 1, 0));
  EXPECT_EQ(fight->ReachOf(1, 271, 0), 3);
}

// Shape 0 adds row and column distance: (12, 11) is 3 and in, (12, 12) is 4 and out. Shape 1 wants
// a straight line, shape 3 takes only the diagonal through (13, 13). Shape 13 refuses even a
// neighbour at reach 9.
TEST_F(AttackReachTest, ShapeTableOfTheAim) {
  struct Case {
    int32_t shape, reach;
    GridPoint p;
    bool in;
  } cases[] = {
      {7, 5, {12, 12}, true},  {7, 5, {13, 10}, false},  {7, 5, {14, 10}, false},
      {7, 1, {11, 10}, true},  {7, 1, {11, 11}, false},  {1, 4, {10, 14}, true},
      {1, 4, {11, 11}, false}, {3, 3, {13, 13}, true},   {3, 3, {7, 13}, false},
      {9, 6, {16, 16}, true},  {9, 6, {14, 6}, true},    {9, 6, {15, 5}, false},
      {6, 4, {8, 11}, true},   {6, 4, {11, 11}, true},   {6, 4, {9, 9}, true},
      {6, 5, {12, 12}, true},  {6, 5, {10, 13}, false},  {0, 3, {12, 11}, true},
      {0, 3, {12, 12}, false}, {13, 9, {11, 10}, false},
  };
  for (const Case& c : cases) {
    SetSkill(Own(), c.shape, uint8_t(c.reach), 0);
    EXPECT_EQ(fight->InTargetReach(c.p, kT, 3, 1, 0), c.in)
        << "shape " << c.shape << " reach " << c.reach << " at " << c.p.row << "," << c.p.column;
  }
}

// With reach 6 the diagonal toward (16, 16) runs its full length, while the one toward (14, 6)
// ends at 6 / 2 + 1 = 4.
TEST_F(AttackReachTest, CrossDiagonalStopsAtHalfTheReachPlusOne) {
  SetSkill(Own(), 9, 6, 0);
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_TRUE(fight->InTargetReach({10 + i, 10 + i}, kT, 3, 1, 0)) << i;
    EXPECT_EQ(fight->InTargetReach({10 + i, 10 - i}, kT, 3, 1, 0), i <= 4) << i;
  }
}

TEST_F(AttackReachTest, AreaShapesAroundTheAim) {
  const GridPoint o{12, 10};
  SetSkill(Own(), 11, 5, 0);
  EXPECT_EQ(Covered(o, 3), Around(o, false, true, true));
  SetSkill(Own(), 8, 5, 0);
  EXPECT_EQ(Covered(o, 3), (CellSet{{12, 10}}));
  // For shape 8 the radius works as a switch: 0 covers the aim alone, and 3 still gives just the 3
  // by 3 block.
  SetSkill(Own(), 8, 5, 3);
  EXPECT_EQ(Covered(o, 3), Around(o, true, true, true));
  SetSkill(Own(), 1, 5, 0);
  // The line starts beside the fighter, not at the aim, and runs through the aim to the full reach
  // of 5.
  EXPECT_EQ(Covered({10, 12}, 3), (CellSet{{10, 11}, {10, 12}, {10, 13}, {10, 14}, {10, 15}}));
  SetSkill(Own(), 4, 3, 1);  // the area is cut by the reach from T
  // (14, 10) touches the aim but lies 4 from T, so the reach of 3 drops it. (12, 9) is within
  // reach but 2 steps from the aim, beyond the radius of 1.
  EXPECT_EQ(Covered({13, 10}, 3), (CellSet{{12, 10}, {13, 10}}));
}

// Shape 1 alone would refuse the diagonal cell (11, 11). (9, 11) is next to the NPC but three
// columns from the aim, so only the neighbour rule can cover it.
TEST_F(AttackReachTest, NpcAreaSkillAlwaysHasItsNeighbours) {
  Human& npc = fight->Npcs[3];
  SetSkill(npc, 1, 4, 1);
  EXPECT_TRUE(fight->InTargetReach({11, 11}, kT, 3, 2, 3));
  EXPECT_TRUE(fight->InEffectArea({9, 11}, kT, {10, 14}, 3, 2, 3));
  npc.NpcKind = 38179;  // a mercenary does not
  EXPECT_FALSE(fight->InTargetReach({11, 11}, kT, 3, 2, 3));
  npc.NpcKind = 0;
  npc.ReachShape = 5;  // nor an NPC whose area is around the aim
  EXPECT_FALSE(fight->InEffectArea({9, 11}, kT, {10, 14}, 3, 2, 3));
}

// The centre comes from the record's target cell, (20, 5), although both cells passed in are (10,
// 10). It holds even for kind 1, which otherwise covers nothing.
TEST_F(AttackReachTest, SeaMonsterCoversAroundItsTarget) {
  Human& npc = fight->Npcs[0];
  npc.NpcKind = 50003;
  npc.TargetCellY = 20;
  npc.TargetCellX = 5;
  for (int32_t kind : {1, 2, 3})
    EXPECT_TRUE(fight->InEffectArea({21, 6}, kT, kT, kind, 2, 0) &&
                !fight->InEffectArea({21, 7}, kT, kT, kind, 2, 0))
        << kind;
}

// Side 4 shares the NPC records with side 2, but only for the reach: NPC 5 has radius 3, read as 3
// through side 2 and as 0 through side 4.
TEST_F(AttackReachTest, SideFourReadsTheNpcReachButNoRadius) {
  SetSkill(fight->Npcs[5], 0, 6, 3);
  EXPECT_EQ(fight->ReachOf(4, 4, 5), 6);
  EXPECT_EQ(fight->AreaRadiusOf(4, 4, 5), 0);
  EXPECT_EQ(fight->AreaRadiusOf(2, 4, 5), 3);
  EXPECT_EQ(fight->ReachOf(3, 4, 5), 0);
  EXPECT_EQ(fight->ReachOf(1, 4, 250), 0);
}

}  // namespace
