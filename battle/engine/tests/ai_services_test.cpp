// The AI's small services: a fled horse leaving at its exit cell, the rest reported for the
// mercenary's master, and a field click taking the fight back from the mercenary's auto mode.
#include <gtest/gtest.h>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace {

constexpr int32_t kHorse = 40118, kMercenary = 38179;

class AiServicesTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 30);
  }
};

// Leaving needs both an exit cell and no master. It frees the slot, marks the horse as fled, sets
// ForceResult and gives one notice with the horse's name; a horse that stays causes none of these.
TEST_F(AiServicesTest, AFleeingHorseLeavesOnlyFromAnExitCellAndWithoutMaster) {
  struct Case {
    const char* name;
    uint8_t exitCell;
    int32_t master;
    bool leaves;
  };
  const Case cases[] = {
      {"wild horse on an exit cell", 1, 0, true},
      {"wild horse elsewhere", 0, 0, false},
      {"a captured horse never leaves", 1, 4000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole fixture is rebuilt for each row, since the first row's notice and ForceResult
    // would otherwise still be there when the next row expects none.
    TearDown();
    SetUp();
    Human& horse = Npc(2, kHorse, 2);
    horse.Name = "Horse";
    horse.HorseFleeing = 1;
    horse.LinkId = c.master;
    horse.CellY = 4;
    horse.CellX = 6;
    fight->CellFlagsAt(4, 6).ExitCell = c.exitCell;
    fight->CheckHorseFled(2);
    EXPECT_EQ(horse.InUse, c.leaves ? 0 : 1);
    EXPECT_EQ(horse.HorseFled, c.leaves ? 1 : 0);
    EXPECT_EQ(fight->ForceResult, c.leaves ? 1 : 0);
    EXPECT_EQ(notices->lines,
              c.leaves ? std::vector<std::string>{"Horse逃跑/0"} : std::vector<std::string>{});
  }
}

// Row and column start at 5 and keep that value when no cell is found, so a caller may rely on
// them only when found is 1.
TEST_F(AiServicesTest, AFleeingHorsesStepIsItsExitCellOnlyWhenThatCellIsOnTheField) {
  struct Case {
    const char* name;
    int32_t row, column;
    uint8_t found;
  };
  const Case cases[] = {{"exit cell on the field", 9, 3, 1}, {"no exit cell was found", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& horse = Npc(2, kHorse, 2);
    horse.HorseFleeing = 1;
    // This loop keeps one fixture, so the flag is cleared by hand.
    horse.HorseFled = 0;
    horse.FleeCellY = c.row;
    horse.FleeCellX = c.column;
    fight->CellFlagsAt(9, 3).ExitCell = 1;
    uint8_t found = 0, row = 5, column = 5;
    fight->TakeHorseFleeCell(2, found, row, column);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(row, c.found ? c.row : 5);
    EXPECT_EQ(column, c.found ? c.column : 5);
  }
}

// The mercenary's rest sends one message and empties the gauges of both master and mercenary,
// while the master's own ActionCode stays 0.
TEST_F(AiServicesTest, AMercenarysRestIsItsMastersAndEmptiesBothGauges) {
  Human& own = fight->Players[0];
  Human& merc = Npc(1, kMercenary, 1);
  own.Gauge = merc.Gauge = 200;
  fight->AiRest(1);
  // Reading the messages also takes them out, which is why the siege piece's check further down
  // can expect an empty list.
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(own.Gauge, 0);
  EXPECT_EQ(merc.Gauge, 0);
  EXPECT_EQ(own.ActionCode, 0);
  // A siege piece never rests: nothing is reported and its gauge stays.
  Human& siege = Npc(2, 44001, 2);
  siege.Gauge = 200;
  fight->AiRest(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(siege.Gauge, 200);
}

// The auto mode ends only when the linked NPC is a mercenary and Statuses[10] of the master is 0.
// In the other rows it stays on and no notice appears.
TEST_F(AiServicesTest, AFieldClickEndsTheAutoModeOnlyForAClearHeadedMastersMercenary) {
  struct Case {
    const char* name;
    int16_t confusion;
    int32_t linkedKind;
    uint8_t autoAfter;
  };
  const Case cases[] = {
      {"mercenary linked", 0, kMercenary, 0},
      {"confused master", 5, kMercenary, 1},
      {"linked NPC is no mercenary", 0, 38100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Npc(3, c.linkedKind, 1);
    fight->Players[0].LinkedNpc = 3;
    fight->Players[0].Statuses[10] = c.confusion;
    fight->AutoMode = 1;
    fight->CancelAutoModeForMercenary();
    EXPECT_EQ(fight->AutoMode, c.autoAfter);
    EXPECT_EQ(notices->lines, c.autoAfter ? std::vector<std::string>{}
                                          : std::vector<std::string>{"自动功能取消/0"});
  }
}

TEST_F(AiServicesTest, ATurnGoesOnOnlyPastEachGate) {
  // An NPC that always acts (battle kind 29, kind 60991) and, low on life in stance 3, rests:
  // a turn that passes every gate reports one rest.
  struct Case {
    const char* name;
    uint8_t gauge, thinker, ruleMode, controlled;
    int32_t life;
    size_t sent;
  };
  // Each failing row changes one input of a passing one. Gauge 43 acts and 42 does not, 42 being
  // the value an unfinished action holds a gauge at. Rule mode 1 asks for more than 1 life, so
  // life 2 passes and life 1 stops the turn.
  const Case cases[] = {
      {"every gate passed", 43, 1, 0, 0, 2, 1},   {"gauge 42", 42, 1, 0, 0, 2, 0},
      {"not the thinker", 43, 0, 0, 0, 2, 0},     {"steered by the player", 43, 1, 0, 1, 2, 0},
      {"life rule at 1 life", 43, 1, 1, 0, 1, 0}, {"life rule above 1 life", 43, 1, 1, 0, 2, 1},
      {"unknown rule mode", 43, 1, 2, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    fight->BattleKind = 29;
    fight->NpcThinker = c.thinker;
    fight->CampRules[0].RuleMode = c.ruleMode;
    Human& n = Npc(4, 60991, 2);
    n.Gauge = c.gauge;
    n.Life = c.life;
    // Life 2 of 100 is low enough for stance 3 to choose rest, the one result this test can count.
    n.MaxLife = 100;
    n.AiBehaviour = 3;
    n.PlayerControlled = c.controlled;
    fight->AiDecide(4);
    EXPECT_EQ(Sent().size(), c.sent);
    // Resting empties the gauge; a turn stopped at a gate must leave it untouched, or the NPC
    // would lose its readiness for nothing.
    EXPECT_EQ(n.Gauge, c.sent ? 0 : c.gauge);
  }
}

// Linking swaps who is on the field: the master is hidden, and the mercenary appears on his cell
// with his move range. Taking control back reverses it.
TEST_F(AiServicesTest, TheOwnMercenaryTakesTheFieldFromItsMasterAndGivesItBack) {
  Human& own = fight->Players[0];
  own.MoveRange = 4;
  Human& merc = Npc(6, kMercenary, 1);
  merc.LinkId = own.ManId;
  fight->LinkMercenary(6);
  EXPECT_EQ(own.LinkedNpc, 6);
  EXPECT_EQ(merc.LinkIndex, 0);
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(merc.Hidden, 0);
  EXPECT_EQ(merc.MoveRange, 4);
  EXPECT_EQ(merc.CellY, own.CellY);
  EXPECT_EQ(merc.CellX, own.CellX);

  // The mercenary gets a cell and a gauge of its own here, so the checks below can tell that the
  // master takes over these values and not his old ones.
  merc.CellY = 7;
  merc.CellX = 8;
  merc.Gauge = 77;
  fight->ControlOwnMercenary(6);
  EXPECT_EQ(own.Hidden, 0);
  EXPECT_EQ(merc.Hidden, 1);
  EXPECT_EQ(own.CellY, 7);
  EXPECT_EQ(own.CellX, 8);
  EXPECT_EQ(own.Gauge, 77);
  // Both ends of the link are cleared, and LinkId too, so neither side still points at the other.
  EXPECT_EQ(own.LinkedNpc, -1);
  EXPECT_EQ(merc.LinkIndex, -1);
  EXPECT_EQ(merc.LinkId, 0);
}

// The link is made in both directions as for the own mercenary, but it stays hidden and the own
// fighter stays visible: only the own mercenary takes its master's place on the field.
TEST_F(AiServicesTest, AnotherPlayersMercenaryStaysOffTheFieldOnThisClient) {
  Human& other = fight->Players[1];
  other.InUse = 1;
  other.ManId = other.NpcKind = 5000;
  fight->PlayerCount = 2;
  Human& merc = Npc(6, kMercenary, 1);
  merc.LinkId = 5000;
  fight->LinkMercenary(6);
  EXPECT_EQ(other.LinkedNpc, 6);
  EXPECT_EQ(merc.LinkIndex, 1);
  EXPECT_EQ(merc.Hidden, 1);
  EXPECT_EQ(fight->Players[0].Hidden, 0);
}

TEST_F(AiServicesTest, SomeBattlesFixWhoActs) {
  struct Case {
    uint8_t battleKind;
    int32_t map, kind;
    bool acts;
  };
  // Battle kind 29 lets 60991 act but not 38100, and in kind 14 on map 1739900 kind 38779 does not
  // act.
  const Case cases[] = {
      {29, 0, 60991, true}, {29, 0, 38100, false}, {14, 1739900, 38779, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    Npc(2, c.kind, 2);
    // The same answer on every draw: these rows do not draw.
    for (int trial = 0; trial < 20; ++trial) EXPECT_EQ(fight->AiShouldAct(2), c.acts);
  }
}

}  // namespace
