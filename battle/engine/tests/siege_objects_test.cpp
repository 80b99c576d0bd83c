// The headquarters buildings as battle objects: a hall's health following its NPC, its fall,
// the marks under the aim and the search for the hall.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/siege_fixture.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"

namespace siege_objects_test {

struct Layout final : HousingPort {
  void SetObjectState(int32_t building, uint8_t state, int32_t) override {
    states.emplace_back(building, state);
  }
  std::vector<std::pair<int32_t, uint8_t>> states;
};

class SiegeObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    OpenField(*fight, 40);
    fight->BattleKind = 5;
    fight->MapId = 1001;
    layout = &LayerAnswer<HousingPort>(std::make_unique<Layout>());
  }
  void TearDown() override { FreeAllGlobals(); }
  // A standing building of the kind anchored at (row, column), covering rows x columns cells.
  BattleObject& Place(int32_t n, uint16_t kind, uint16_t row, uint16_t column, int32_t rows = 2,
                      int32_t columns = 2) {
    return PlaceObject(*fight, n, kind, 0, row, column, rows, columns);
  }
  // NPC 3 stands for object 4, a hall of 3 x 2 cells anchored at (12, 20) on cells of cost 30.
  Human& HallNpc(int32_t maxLife) {
    Place(4, 44005, 12, 20, 3, 2);
    for (int32_t r = 10; r <= 12; ++r)
      for (int32_t c = 19; c <= 20; ++c) fight->CellFlagsAt(r, c).MoveCost = 30;
    Human& npc = fight->Npcs[3];
    npc.InUse = 1;
    npc.NpcKind = 44005;
    npc.MaxLife = maxLife;
    npc.LinkIndex = 4;
    return npc;
  }
  TLUMEK_Fight* fight = nullptr;
  Layout* layout = nullptr;
};

TEST_F(SiegeObjectsTest, HallHealthIsTheNpcLifeIn35ths) {
  struct Case {
    int32_t maxLife, life, health;
  } cases[] = {
      {3500, 99, 1},     // 99 div 100 is 0, but the hall still stands
      {3500, 3500, 35},  // full life
      {3500, 1799, 17},
      {20, 7, 7},    // a share of 0 counts as 1
      {20, 20, 35},  // full life is 35 even with the share of 1
  };
  for (const Case& c : cases) {
    HallNpc(c.maxLife);
    fight->UpdateObjectHealth(3, c.life);
    const BattleObject& hall = fight->BattleObjects[4];
    EXPECT_EQ(hall.Health, c.health) << c.maxLife << " " << c.life;
    EXPECT_EQ(hall.State, 0);
    EXPECT_EQ(fight->OutcomeDecided, 0);
  }
  EXPECT_TRUE(layout->states.empty());
}

// NPC slot 0 and object 0 are a hall and its guard like any other.
TEST_F(SiegeObjectsTest, TheFirstNpcSlotMovesTheFirstObject) {
  Place(0, 44005, 12, 20, 3, 2);
  Human& npc = fight->Npcs[0];
  npc.InUse = 1;
  npc.NpcKind = 44005;
  npc.MaxLife = 3500;
  npc.LinkIndex = 0;
  fight->UpdateObjectHealth(0, 1799);
  EXPECT_EQ(fight->BattleObjects[0].Health, 17);
}

TEST_F(SiegeObjectsTest, HallFallsAtNoLifeAndOpensItsFootprint) {
  HallNpc(3500);
  fight->CellFlagsAt(9, 20).MoveCost = 30;  // the row above the footprint stays closed
  fight->UpdateObjectHealth(3, 0);
  const BattleObject& hall = fight->BattleObjects[4];
  EXPECT_EQ(hall.Health, 0);
  EXPECT_EQ(hall.State, 2);
  EXPECT_EQ(fight->OutcomeDecided, 1);
  EXPECT_EQ(fight->RosterChanged, 1);
  EXPECT_EQ(fight->ResultCheckRequest, 1);
  for (int32_t r = 10; r <= 12; ++r)
    for (int32_t c = 19; c <= 20; ++c) EXPECT_EQ(fight->CellFlagsAt(r, c).MoveCost, 1) << r << c;
  EXPECT_EQ(fight->CellFlagsAt(9, 20).MoveCost, 30);
  EXPECT_EQ(layout->states, (std::vector<std::pair<int32_t, uint8_t>>{{4, 2}}));
}

TEST_F(SiegeObjectsTest, OnlyALinkedHallNpcMovesAHall) {
  struct Case {
    int32_t kind, link;
  } cases[] = {{44008, 4}, {60393, 4}, {44005, -1}, {44005, 1600}};
  for (const Case& c : cases) {
    Human& npc = HallNpc(3500);
    npc.NpcKind = c.kind;
    npc.LinkIndex = c.link;
    fight->UpdateObjectHealth(3, 0);
    EXPECT_EQ(fight->BattleObjects[4].State, 0) << c.kind << " " << c.link;
    EXPECT_EQ(fight->OutcomeDecided, 0);
  }
}

TEST_F(SiegeObjectsTest, UnderAimFollowsTheAimedCellOverTheFootprint) {
  Place(0, 45001, 12, 20, 3, 2);
  Place(1, 45002, 12, 20, 3, 2).Number = 0;  // an empty slot is never marked
  struct Case {
    uint8_t kind, y, x, marked;
  } cases[] = {{5, 12, 20, 1}, {5, 10, 19, 1}, {5, 9, 20, 0},
               {5, 12, 18, 0}, {5, 13, 20, 0}, {3, 12, 20, 0}};
  for (const Case& c : cases) {
    fight->BattleObjects[0].UnderAim = 1;
    fight->BattleKind = c.kind;
    fight->AimY = c.y;
    fight->AimX = c.x;
    fight->MarkObjectsUnderAim();
    // Outside the headquarters battles the marks are left as they were.
    EXPECT_EQ(fight->BattleObjects[0].UnderAim, c.kind == 5 ? c.marked : 1)
        << int(c.kind) << " " << int(c.y) << "," << int(c.x);
    EXPECT_EQ(fight->BattleObjects[1].UnderAim, 0);
  }
}

TEST_F(SiegeObjectsTest, BuildingsUpToFiveBeyondTheHallLieNearIt) {
  TLUMEK& stage = BattleScreen.Create();
  Place(0, 45001, 15, 25);  // 5 rows and columns beyond the hall: near
  Place(1, 45001, 16, 20);  // 6 rows beyond: not near
  Place(2, 45001, 9, 21);   // before the hall's row: not near
  Place(3, 44005, 10, 20);  // the hall
  fight->MarkObjectsNearHall();
  // The first pass finds the hall only when it reaches it: the earlier objects wait a frame.
  EXPECT_EQ(fight->BattleObjects[0].NearHall, 0);
  EXPECT_EQ(stage.HallSightings, 1);
  EXPECT_EQ(stage.ObjectsPlaced, 0);
  fight->MarkObjectsNearHall();
  EXPECT_EQ(stage.HallRow, 10);
  EXPECT_EQ(stage.HallCol, 20);
  EXPECT_EQ(stage.HallSightings, 2);
  EXPECT_EQ(stage.ObjectsPlaced, 1);
  const uint8_t near[] = {1, 0, 0, 1};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fight->BattleObjects[i].NearHall, near[i]) << i;
}

TEST_F(SiegeObjectsTest, NoHallSearchOnceTheOutcomeIsDecidedOrOutsideKinds5And15) {
  TLUMEK& stage = BattleScreen.Create();
  Place(0, 44005, 10, 20);
  fight->OutcomeDecided = 1;
  fight->MarkObjectsNearHall();
  EXPECT_EQ(stage.HallSightings, 0);
  fight->OutcomeDecided = 0;
  fight->BattleKind = 11;
  fight->MarkObjectsNearHall();
  EXPECT_EQ(stage.HallSightings, 0);
  EXPECT_EQ(fight->BattleObjects[0].NearHall, 0);
}

TEST_F(SiegeObjectsTest, CoverDepthAndTowerRangeByKind) {
  struct Case {
    uint16_t kind;
    uint8_t depth;
    int32_t range;
  } cases[] = {{45001, 6, 0},  {45006, 8, 10}, {45007, 9, 10}, {45010, 7, 0},
               {45019, 10, 0}, {45020, 14, 0}, {45023, 14, 6}, {45024, 13, 6},
               {45025, 19, 8}, {45026, 19, 7}, {45027, 19, 7}, {45028, 9, 0},
               {45029, 6, 0},  {45002, 4, 0},  {46001, 4, 0},  {44003, 4, 0}};
  for (const Case& c : cases) {
    Place(7, c.kind, 10, 10);
    EXPECT_EQ(fight->ObjectCoverDepth(7), c.depth) << c.kind;
    EXPECT_EQ(TowerRange(c.kind), c.range) << c.kind;
  }
}

}  // namespace siege_objects_test
