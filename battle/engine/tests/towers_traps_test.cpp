// The headquarters towers' shots and the traps an arriving enemy springs, with the reports the
// client that thinks for the NPCs sends for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"
#include "battle/engine/tests/siege_fixture.h"
#include "ui/ports/housing_port.h"

namespace {

// The layout drawer: how often its trap animation went back to its first frame.
struct TrapLayout final : SiegeLayout {
  void ClearDrawBuildingFlag() override { ++trapFrameResets; }
  int32_t trapFrameResets = 0;
};

class TowersTrapsTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    layout = &LayerAnswer<HousingPort>(std::make_unique<TrapLayout>());
    OpenField(*fight, 120);
    fight->BattleKind = 5;
    fight->MapId = 1001;
    fight->NpcThinker = 1;
    fight->SlotCount = 250;
    SeedSharedRandom(92);
  }
  BattleObject& Object(int32_t index, uint16_t kind, uint8_t camp, uint16_t row, uint16_t column) {
    layout->Lay(index, row, column, 1, 1);
    return PlaceObject(*fight, index, kind, camp, row, column, 1, 1);
  }
  // An enemy NPC in slot 0 (merged index 1) at the cell.
  Human& Enemy(uint8_t row, uint8_t column) {
    Human& e = Npc(0, 60001, 2);
    e.CellY = row;
    e.CellX = column;
    fight->RebuildFighterList();
    return e;
  }
  // How often ChooseTowerTarget names the fighter in `tries` calls.
  double ChosenShare(int32_t tower, int32_t tries) {
    int32_t chosen = 0;
    for (int32_t k = 0; k < tries; ++k) chosen += fight->ChooseTowerTarget(tower) == 1;
    return double(chosen) / tries;
  }
  TrapLayout* layout = nullptr;
};

TEST_F(TowersTrapsTest, AShootingTowerAimsAtItsTargetsCellAndReportsOnce) {
  BattleObject& tower = Object(3, 45006, 1, 40, 40);
  Enemy(44, 38);
  for (int32_t step = 0; step < 500 && tower.FireState == 0; ++step) fight->RunTowerFire();
  ASSERT_EQ(tower.FireState, 2);
  EXPECT_EQ(fight->LastTowerTarget, 1);
  EXPECT_EQ(SentOne(), Bytes().U8(243).I32(tower.Id).U8(2).U8(44).U8(38).str());
  for (int32_t step = 0; step < 200; ++step) fight->RunTowerFire();
  EXPECT_TRUE(Sent().empty()) << "a tower under way does not shoot again";
}

TEST_F(TowersTrapsTest, TowersShootOnlyWhereAndWhenTheyMay) {
  struct Case {
    const char* what;
    uint16_t kind;
    uint8_t battleKind, thinker, state, fireState, enemyRow;
    bool shoots;
  } cases[] = {
      {"an enemy in reach", 45006, 15, 1, 0, 0, 84, true},
      {"a wall, an enemy at its foot", 45001, 5, 1, 0, 0, 85, false},
      {"battle kind 11", 45006, 11, 1, 0, 0, 84, false},
      {"another client thinks", 45006, 5, 0, 0, 0, 84, false},
      {"a shot under way", 45006, 5, 1, 0, 3, 84, false},
      {"fallen", 45006, 5, 1, 2, 0, 84, false},
      {"the enemy in the buffer rows", 45006, 5, 1, 0, 0, 88, false},
      {"the enemy one past the reach", 45023, 5, 1, 0, 0, 78, false},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->NpcThinker = c.thinker;
    BattleObject& tower = Object(0, c.kind, 1, 86, 40);
    tower.State = c.state;
    tower.FireState = c.fireState;
    Enemy(c.enemyRow, 39);
    for (int32_t step = 0; step < 300; ++step) fight->RunTowerFire();
    EXPECT_EQ(tower.FireState, c.shoots ? 2 : c.fireState) << c.what;
    EXPECT_EQ(Sent().size(), c.shoots ? 1u : 0u) << c.what;
  }
}

// Each idle tower tries with a chance of 1 in (standing towers div 10 + 8); a try that finds no
// target leaves LastTowerTarget at -1.
TEST_F(TowersTrapsTest, TheChanceToShootFallsWithTheNumberOfTowers) {
  struct Case {
    int32_t towers;
    double share;
  } cases[] = {{0, 1.0 / 8}, {25, 1.0 / 10}, {100, 1.0 / 18}};
  Object(0, 45025, 1, 40, 40);
  for (const Case& c : cases) {
    fight->TowerCount = c.towers;
    constexpr int32_t kSteps = 20000;
    int32_t tries = 0;
    for (int32_t step = 0; step < kSteps; ++step) {
      fight->LastTowerTarget = -7;
      fight->RunTowerFire();
      tries += fight->LastTowerTarget == -1;
    }
    EXPECT_NEAR(double(tries) / kSteps, c.share, 0.01) << c.towers << " towers";
  }
}

// A found target is kept at once one time in three; otherwise draws below 2 from 0..n-1
// (n = distance - 3, at least 3), from 0..3 while n <= 4 and from 0..4 while n <= 6 drop it.
TEST_F(TowersTrapsTest, AFarTargetIsKeptMoreOftenThanANearOne) {
  struct Case {
    int32_t distance;
    double kept;
  } cases[] = {
      {0, 1.0 / 3 + 2.0 / 3 * (1.0 / 3 * 2 / 4 * 3 / 5)},  // n = 3: all three draws
      {3, 1.0 / 3 + 2.0 / 3 * (1.0 / 3 * 2 / 4 * 3 / 5)},
      {7, 1.0 / 3 + 2.0 / 3 * (2.0 / 4 * 2 / 4 * 3 / 5)},  // n = 4
      {9, 1.0 / 3 + 2.0 / 3 * (4.0 / 6 * 3 / 5)},          // n = 6: no draw from 0..3
      {10, 1.0 / 3 + 2.0 / 3 * (5.0 / 7)},                 // n = 7: one draw
  };
  Object(0, 45006, 1, 40, 40);
  for (const Case& c : cases) {
    Enemy(uint8_t(39 + c.distance), 39);  // measured from the cell in front of the anchor
    EXPECT_NEAR(ChosenShare(0, 12000), c.kept, 0.015) << "distance " << c.distance;
  }
}

TEST_F(TowersTrapsTest, OnlyLivingEnemiesInReachOffTheBufferRowsAreTargets) {
  struct Case {
    const char* what;
    uint8_t row, camp, dead, inUse;
    bool target;
  } cases[] = {
      {"an enemy in reach", 80, 2, 0, 1, true},
      {"the tower's camp", 80, 1, 0, 1, false},
      {"dead", 80, 2, 1, 1, false},
      {"a free slot", 80, 2, 0, 0, false},
      {"the first buffer row", 88, 2, 0, 1, false},
      {"the safe rows", 89, 2, 0, 1, false},
      {"one past the reach", 78, 2, 0, 1, false},
  };
  Object(0, 45024, 1, 86, 40);  // reach 6 from (85, 39)
  for (const Case& c : cases) {
    Human& e = Npc(0, 60001, c.camp);
    e.CellY = c.row;
    e.CellX = 39;
    e.Dead = c.dead;
    e.InUse = c.inUse;
    fight->RebuildFighterList();
    EXPECT_EQ(ChosenShare(0, 300) > 0, c.target) << c.what;
  }
}

TEST_F(TowersTrapsTest, AnEnemyArrivingSpringsTheTrapsOfOtherCamps) {
  struct Case {
    const char* what;
    uint8_t battleKind;
    int32_t map;
    uint8_t thinker;
    uint16_t kind;
    uint8_t trapCamp, state, row;
    bool sprung, reported;
  } cases[] = {
      {"an enemy trap", 5, 1001, 1, 46001, 1, 0, 50, true, true},
      {"an own-camp trap", 5, 1001, 1, 46001, 2, 0, 50, false, false},
      {"a trap already sprung", 5, 1001, 1, 46001, 1, 1, 50, false, false},
      {"battle kind 11: no report", 11, 1001, 1, 46999, 1, 0, 50, true, false},
      {"kind 12 on a siege map: no report", 12, 9602, 1, 46001, 1, 0, 50, true, false},
      {"kind 12 elsewhere", 12, 9604, 1, 46001, 1, 0, 50, false, false},
      {"another client thinks", 5, 1001, 0, 46001, 1, 0, 50, false, false},
      {"not a trap", 5, 1001, 1, 45001, 1, 0, 50, false, false},
      {"beside the trap", 5, 1001, 1, 46001, 1, 0, 51, false, false},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    fight->NpcThinker = c.thinker;
    BattleObject& trap = Object(9, c.kind, c.trapCamp, c.row, 51);
    trap.State = c.state;
    trap.AnimFrame = 7;
    const Human& enemy = Enemy(50, 51);
    const uint32_t stamp = NextStamp();
    layout->trapFrameResets = 0;
    fight->TriggerTrapsAt(50, 51, 2);
    EXPECT_EQ(layout->trapFrameResets, c.sprung ? 1 : 0) << c.what;
    EXPECT_EQ(trap.FireState, c.sprung ? 2 : 0) << c.what;
    EXPECT_EQ(trap.AnimFrame, c.sprung ? 0 : 7) << c.what;
    const std::vector<std::string> sent = Sent();
    const std::string report =
        Bytes().U8(241).I32(trap.Id).U32(stamp).U8(Check(241)).I32(enemy.ManId).str();
    EXPECT_EQ(sent, c.reported ? std::vector<std::string>{report} : std::vector<std::string>{})
        << c.what;
  }
}

// An NPC whose step ends on an enemy trap springs it; on an own-camp trap nothing happens.
TEST_F(TowersTrapsTest, AnNpcLandingOnAnEnemyTrapSpringsIt) {
  for (const uint8_t camp : {2, 1}) {
    BattleObject& trap = Object(9, 46001, 1, 50, 51);
    Human& npc = Npc(3, 60001, camp);
    npc.CellY = 50;
    npc.CellX = 51;
    fight->LandNpc(3);
    EXPECT_EQ(trap.FireState, camp == 2 ? 2 : 0) << int(camp);
    Sent();
  }
}


// The drawing and the trap report stand a building on its anchor cell, and only on a cell a
// fighter can stand on.
TEST_F(TowersTrapsTest, AnAnchorCellIsTheBuildingsOwnStandableCell) {
  Object(4, 46001, 1, 50, 51);
  struct Case {
    const char* what;
    int32_t object, row, column;
    uint8_t exists, moveCost;
    bool anchor;
  } cases[] = {
      {"the anchor", 4, 50, 51, 1, 1, true},     {"no cell there", 4, 50, 51, 0, 1, false},
      {"a blocked cell", 4, 50, 51, 1, 99, false}, {"another row", 4, 49, 51, 1, 1, false},
      {"another column", 4, 50, 50, 1, 1, false}, {"no such object", 1501, 50, 51, 1, 1, false},
      {"a negative object", -1, 50, 51, 1, 1, false},
  };
  for (const Case& c : cases) {
    CellFlags& cell = fight->CellFlagsAt(c.row, c.column);
    cell.Exists = c.exists;
    cell.MoveCost = c.moveCost;
    EXPECT_EQ(fight->IsObjectAnchorCell(c.object, c.row, c.column), c.anchor) << c.what;
    cell.Exists = 1;
    cell.MoveCost = 1;
  }
}

}  // namespace
