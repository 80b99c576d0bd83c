// The headquarters layout's objects set up as battle objects with the field: their records,
// the hall's link, the towers counted, the growing halls and the cost of the cells they cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"

namespace battle_objects_setup_test {

struct Layout final : HousingPort {
  std::vector<ZoneObject> ZoneObjects() const override { return objects; }
  bool HallGrows(uint16_t kind) const override { return kind == grows; }
  std::vector<ZoneObject> objects;
  uint16_t grows = 0;
};

class BattleObjectsSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    OpenField(*fight, 120);
    fight->BattleKind = 5;
    fight->MapId = 1001;
    fight->Players[0].Camp = 1;
    layout = &LayerAnswer<HousingPort>(std::make_unique<Layout>());
  }
  void TearDown() override { FreeAllGlobals(); }
  // A layout object of the kind and number anchored at (row, column), rows x columns cells.
  void Add(uint16_t kind, uint16_t number, uint16_t row, uint16_t column, int32_t rows,
           int32_t columns, uint8_t state = 0) {
    layout->objects.push_back({kind, number, state, row, column, rows, columns});
  }
  uint8_t Cost(int32_t row, int32_t column) const {
    return fight->CellFlagsAt(row, column).MoveCost;
  }
  TLUMEK_Fight* fight = nullptr;
  Layout* layout = nullptr;
};

// An own gate opens the two columns beside its anchor column; another camp's gate opens none.
TEST_F(BattleObjectsSetupTest, AnOwnGateOpensTheColumnsOneAndTwoFromItsAnchor) {
  struct Case {
    uint8_t ownCamp;
    uint8_t costs[4];  // columns Col, Col - 1, Col - 2, Col - 3
  } cases[] = {{1, {30, 1, 1, 30}}, {2, {30, 30, 30, 30}}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    fight->Players[0].Camp = c.ownCamp;
    Add(45019, 1, 20, 40, 2, 4);
    fight->SetupBattleObjects();
    for (int32_t b = 0; b < 4; ++b) {
      EXPECT_EQ(Cost(20, 40 - b), c.costs[b]) << "camp " << int(c.ownCamp) << " column " << b;
      EXPECT_EQ(Cost(19, 40 - b), c.costs[b]) << "camp " << int(c.ownCamp) << " column " << b;
    }
    EXPECT_EQ(Cost(18, 40), 1) << "the row before the footprint";
    EXPECT_EQ(Cost(20, 36), 1) << "the column before the footprint";
  }
}

TEST_F(BattleObjectsSetupTest, TheFootprintCostFollowsTheKindTheSafeZoneAndTheState) {
  struct Case {
    uint16_t kind;
    uint16_t row;
    uint8_t state, cost;
  } cases[] = {
      {44003, 30, 0, 30},
      {41395, 30, 0, 30},
      {45001, 30, 0, 30},
      {45028, 30, 0, 30},
      {45010, 30, 0, 30},
      {45010, 95, 0, 1},  // safe zone from row 90 in battle kind 5
      {45028, 95, 0, 30},
      {44003, 30, 2, 1},
      {45023, 30, 2, 1},
      {46001, 30, 0, 7},  // a trap: the field's own cost, until the NPC table's cost is read
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    for (int32_t r = c.row - 1; r <= c.row; ++r) fight->CellFlagsAt(r, 50).MoveCost = 7;
    Add(c.kind, 1, c.row, 50, 2, 1, c.state);
    fight->SetupBattleObjects();
    EXPECT_EQ(Cost(c.row, 50), c.cost) << c.kind << " row " << c.row;
    EXPECT_EQ(Cost(c.row - 1, 50), c.cost) << c.kind << " row " << c.row;
  }
}

TEST_F(BattleObjectsSetupTest, RecordsTakeTheLayoutAndTheStandingTowersAreCounted) {
  fight->ObjectCount = 9;
  Add(45006, 3, 10, 12, 2, 3);
  Add(0, 0, 0, 0, 0, 0);  // an empty slot
  Add(45025, 5, 30, 30, 1, 1, 2);
  Add(45023, 6, 40, 40, 1, 1);
  fight->SetupBattleObjects();
  EXPECT_EQ(fight->ObjectCount, 4);
  EXPECT_EQ(fight->TowerCount, 2) << "the destroyed tower is not counted";
  const BattleObject& tower = fight->BattleObjects[0];
  EXPECT_EQ(tower.InUse, 1);
  EXPECT_EQ(tower.Kind, 45006);
  EXPECT_EQ(tower.Number, 3);
  EXPECT_EQ(tower.Id, 200000003);
  EXPECT_EQ(tower.Health, 35);
  EXPECT_EQ(tower.Camp, 1);
  EXPECT_EQ(tower.Row, 10);
  EXPECT_EQ(tower.Col, 12);
  EXPECT_EQ(tower.Rows, 2);
  EXPECT_EQ(tower.Cols, 3);
  EXPECT_EQ(tower.CoverDepth, 8);
  EXPECT_LT(tower.Variant, 3);
  EXPECT_EQ(fight->BattleObjects[1].InUse, 0);
  EXPECT_EQ(fight->BattleObjects[3].Id, 200300006);
}

// The hall takes the first NPC of a hall kind; both carry the id of the object index the server
// named. Without such an NPC below NpcCount, or with that index off the table, nothing is linked.
TEST_F(BattleObjectsSetupTest, AHallLinksTheFirstHallNpcUnderTheServersIndex) {
  struct Case {
    uint16_t npcKind;
    int32_t linkedIndex;
    size_t slot;
    bool linked;
  } cases[] = {{44009, 7, 2, true},
               {41391, 0, 2, true},
               {44008, 7, 2, false},
               {44009, 1501, 2, false},
               {44009, 7, 3, false}};  // the first slot past NpcCount
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    fight->NpcCount = 3;
    fight->Npcs[0].NpcKind = 38179;
    fight->Npcs[0].LinkIndex = -1;
    fight->Npcs[c.slot].NpcKind = c.npcKind;
    fight->Npcs[c.slot].LinkIndex = -1;
    fight->LinkedObjectIndex = c.linkedIndex;
    Add(45001, 2, 10, 10, 1, 1);
    Add(44005, 4, 20, 20, 2, 2);
    fight->SetupBattleObjects();
    const BattleObject& hall = fight->BattleObjects[1];
    const Human& npc = fight->Npcs[c.slot];
    const std::string label = std::to_string(c.npcKind) + " " + std::to_string(c.linkedIndex) +
                              " slot " + std::to_string(c.slot);
    EXPECT_EQ(fight->Npcs[0].LinkIndex, -1) << label;
    if (c.linked) {
      EXPECT_EQ(hall.Id, 200000004 + c.linkedIndex * 100000) << label;
      EXPECT_EQ(npc.LinkId, hall.Id) << label;
      EXPECT_EQ(npc.LinkIndex, c.linkedIndex) << label;
      EXPECT_EQ(fight->LinkedNpcKind, c.npcKind) << label;
    } else {
      EXPECT_EQ(hall.Id, 200100004) << label;
      EXPECT_EQ(npc.LinkIndex, -1) << label;
    }
  }
}

TEST_F(BattleObjectsSetupTest, HallsGrowOnlyByTheirFlagInBattleKindsFiveAndFifteen) {
  struct Case {
    uint8_t battleKind;
    uint16_t kind, grows;
    bool grown;
  } cases[] = {{5, 44005, 44005, true},
               {15, 44007, 44007, true},
               {11, 44005, 44005, false},
               {5, 44005, 44007, false},
               {5, 44006, 44006, false}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    fight->BattleKind = c.battleKind;
    layout->grows = c.grows;
    Add(c.kind, 1, 20, 30, 2, 3);
    fight->SetupBattleObjects();
    const BattleObject& o = fight->BattleObjects[0];
    const int32_t g = c.grown ? 1 : 0;
    const std::string label = std::to_string(c.battleKind) + " " + std::to_string(c.kind);
    EXPECT_EQ(o.Row, 20 + g) << label;
    EXPECT_EQ(o.Col, 30 + g) << label;
    EXPECT_EQ(o.Rows, 2 + g) << label;
    EXPECT_EQ(o.Cols, 3 + g) << label;
    EXPECT_EQ(Cost(21, 31), c.grown ? 30 : 1) << label;
    EXPECT_EQ(Cost(19, 28), 30) << label;
    EXPECT_EQ(Cost(18, 28), 1) << label;
  }
}

// Watching, the records keep what the battle messages wrote; the layout gives their cells.
TEST_F(BattleObjectsSetupTest, AWatcherKeepsTheReceivedRecordsAndCount) {
  fight->JoinMode = 5;
  fight->ObjectCount = 1;
  BattleObject& o = fight->BattleObjects[0];
  o.InUse = 1;
  o.Kind = 45001;
  o.Id = 200000009;
  o.Camp = 2;
  o.Health = 12;
  Add(45029, 4, 20, 20, 1, 1);
  Add(45001, 5, 30, 30, 1, 1);
  fight->SetupBattleObjects();
  EXPECT_EQ(fight->ObjectCount, 1);
  EXPECT_EQ(o.Kind, 45001);
  EXPECT_EQ(o.Id, 200000009);
  EXPECT_EQ(o.Camp, 2);
  EXPECT_EQ(o.Health, 12);
  EXPECT_EQ(o.Row, 20);
  EXPECT_EQ(Cost(20, 20), 30);
  EXPECT_EQ(fight->BattleObjects[1].InUse, 0);
  EXPECT_EQ(Cost(30, 30), 1);
}

// Anchors off the field block nothing and are logged; extents past the field stop at its edge.
TEST_F(BattleObjectsSetupTest, AnchorsOffTheFieldBlockNothingAndAreLogged) {
  TempDir logs;
  OpenClientLogs(logs.Path());
  Add(45001, 1, 300, 10, 60, 2);
  Add(45001, 2, 10, 251, 2, 5);
  Add(45001, 3, 2, 3, 1000000000, 1000000000);
  fight->SetupBattleObjects();
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("layout object 0 anchored off the field at (300, 10)"), std::string::npos);
  EXPECT_NE(log.find("layout object 1 anchored off the field at (10, 251)"), std::string::npos);
  for (int32_t row = 0; row <= 120; ++row) EXPECT_EQ(Cost(row, 10), 1) << row;
  EXPECT_EQ(Cost(9, 120), 1);
  EXPECT_EQ(Cost(0, 0), 30);
  EXPECT_EQ(Cost(2, 3), 30);
  EXPECT_EQ(Cost(3, 3), 1);
}

}  // namespace battle_objects_setup_test
