// A fighter whose life fell below 1 dies once: its command, cell and marks go, the step is told
// to re-mark and to look at the result; a dead master takes his mercenary with him.
#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/battle_answers.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/shell_port.h"

namespace {

struct RoleExp final : ShellPort {
  ChatRole OwnRoleState() const override {
    // The experience is the one value the death check needs from here; the rest of the role keeps
    // its defaults.
    ChatRole role;
    role.totalCombatExp = exp;
    return role;
  }
  int64_t exp = 0;
};

class FighterDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBattleAnswers();
    // Layered over the installed battle answers, so it must come after them.
    role = &LayerAnswer<ShellPort>(std::make_unique<RoleExp>());
    fight = &BattleState.Create();
    OpenField(*fight);
    BattleScreen.Create();
    fight->PlayerCount = 2;
    fight->NpcCount = 3;
    Place(own(), 4000, 1, 5);
    Place(fight->Players[1], 4001, 2, 7);
    // The ids are 100000300, 100100300 and 100200300, on cells 10, 11 and 12, so no two fighters
    // share a cell.
    for (int32_t i = 0; i < 3; ++i) Place(npc(i), 100000000 + 100000 * i + 300, 2, 10 + i);
  }
  void TearDown() override { FreeAllGlobals(); }
  void Place(Human& h, int32_t id, uint8_t camp, uint8_t cell) {
    h.InUse = 1;
    h.ManId = id;
    h.Camp = camp;
    h.Life = h.MaxLife = 100;
    h.CellX = h.CellY = cell;
    // Enters the fighter in the count of its camp on that cell; a death has to take it out again.
    fight->AddOccupancy(1, cell, cell, camp, 0);
  }
  Human& own() { return fight->Players[0]; }
  Human& npc(int32_t i) { return fight->Npcs[size_t(i)]; }
  // Reads the count for the fighter's own camp in its present cell, so the camp and cell must
  // still be those it was placed with.
  uint16_t Occupancy(const Human& h) const {
    return fight->CellRecordAt(h.CellY, h.CellX).CampOccupancy[h.Camp];
  }
  void ClearFlags() {
    fight->ForceResult = fight->RosterChanged = fight->ResultCheckRequest = 0;
    fight->PlayersMoved = fight->NpcsMoved = 0;
  }

  FakeClock clock;
  RoleExp* role = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(FighterDeathTest, TheOwnDeathDropsTheArmedCommand) {
  fight->PendingCommand = 1;
  fight->CommandArmed = 1;
  fight->CommandStage = 2;
  own().Gauge = 60;
  own().CurrentAction = 3;
  own().HoldsTally = 1;
  own().Statuses[5] = 35;
  own().Life = -12;
  // The port takes the side first and then the index, here player 0. The engine's own CheckDeath,
  // used in the other tests, takes the index first.
  Reach<BattlePort>().CheckDeath(1, 0);
  EXPECT_EQ(own().Dead, 1);
  // The overshoot of -12 is not kept: a dead fighter's life is exactly 0.
  EXPECT_EQ(own().Life, 0);
  EXPECT_EQ(own().Gauge, 0);
  EXPECT_EQ(own().CurrentAction, 0);
  EXPECT_EQ(own().HoldsTally, 0);
  EXPECT_EQ(own().Statuses[5], 35) << "a player's statuses wait for the server";
  EXPECT_EQ(fight->PendingCommand + fight->CommandArmed + fight->CommandStage, 0);
  EXPECT_EQ(Occupancy(own()), 0) << "the cell is free again";
  EXPECT_EQ(fight->PlayersMoved, 1) << "the next step re-marks the ranges";
  EXPECT_EQ(fight->NpcsMoved, 0);
  EXPECT_EQ(fight->ForceResult + fight->RosterChanged + fight->ResultCheckRequest, 3);
}

TEST_F(FighterDeathTest, OnlyAFreshDeathCounts) {
  struct Case {
    const char* what;
    // Side 1 is the players and side 2 the NPCs; any other side must be ignored even though the
    // index fits.
    int32_t side, index;
    void (*prepare)(Human&);
  } cases[] = {
      {"alive", 2, 0, [](Human& h) { h.Life = 1; }},
      {"a free slot", 2, 0, [](Human& h) { h.InUse = 0, h.Life = 0; }},
      {"already dead", 2, 0, [](Human& h) { h.Dead = 1, h.Life = 0; }},
      {"another side", 3, 0, [](Human& h) { h.Life = 0; }},
      {"out of range", 2, 250, [](Human&) {}},
      {"negative", 1, -1, [](Human&) {}},
  };
  for (const Case& c : cases) {
    Human& h = npc(0);
    // Undoes what the row before did to the slot, such as Dead or a cleared InUse.
    h = Human{};
    Place(h, 100000300, 2, 10);
    c.prepare(h);
    // Taken after the row's preparation, so the comparison sees only what the check itself
    // changes.
    const std::string before = DescribeBattleState(*fight);
    ClearFlags();
    fight->CheckDeath(c.index, c.side);
    EXPECT_EQ(DescribeBattleState(*fight), before) << c.what;
    EXPECT_EQ(fight->ForceResult + fight->RosterChanged + fight->NpcsMoved, 0) << c.what;
  }
}

TEST_F(FighterDeathTest, AMercenaryFallsWithItsMasterAtItsOwnCheck) {
  Human& master = fight->Players[1];
  // The link is an index into the NPCs, not a man id.
  master.LinkedNpc = 1;
  npc(1).NpcKind = Human::kMercenaryKind;
  master.Life = 0;
  fight->CheckDeath(1, 1);
  // The master's death only brings the mercenary's life to 0. The mercenary is not dead until its
  // own slot is checked, so the step must check the NPCs as well.
  EXPECT_EQ(npc(1).Life, 0);
  EXPECT_EQ(npc(1).Dead, 0);
  fight->CheckDeath(1, 2);
  EXPECT_EQ(npc(1).Dead, 1);
  // Another linked NPC keeps its life.
  Human& own0 = own();
  // This linked NPC has no mercenary kind, and that alone decides that it outlives its master.
  own0.LinkedNpc = 2;
  own0.Life = 0;
  fight->CheckDeath(0, 1);
  EXPECT_EQ(npc(2).Life, 100);
}

TEST_F(FighterDeathTest, AnEscortedNpcsDeathLosesTheBattleOutsideTheObjectiveKinds) {
  struct Case {
    uint8_t kind;
    int32_t npcKind, owner;
    uint16_t result;
  } cases[] = {
      {3, 39036, 4000, 11}, {1, 42102, 4000, 11}, {5, 39036, 4000, 0},
      {15, 39035, 4000, 0}, {3, 39036, 4001, 0},  {3, 39038, 4000, 0},
  };
  for (const Case& c : cases) {
    fight->SetResultCode(0);
    fight->BattleKind = c.kind;
    Human& h = npc(0);
    // The row before left the slot dead, and a dead fighter is skipped.
    h.Dead = 0;
    h.InUse = 1;
    h.NpcKind = c.npcKind;
    h.LinkId = c.owner;
    h.Life = 0;
    fight->CheckDeath(0, 2);
    EXPECT_EQ(fight->ResultCode(), c.result) << int(c.kind) << " " << c.npcKind;
  }
}

TEST_F(FighterDeathTest, ADeadNpcLetsGoOfItsStatusesCellAndTarget) {
  Human& h = npc(2);
  // Unlike a player's, an NPC's statuses are cleared here at once.
  h.Statuses.fill(4);
  h.TargetIndex = 3;
  h.HurtEffect = 5;
  h.Life = -1;
  fight->CheckDeath(2, 2);
  EXPECT_EQ(h.Statuses, decltype(h.Statuses){});
  // No target is -1, because 0 is a valid index.
  EXPECT_EQ(h.TargetIndex, -1);
  EXPECT_EQ(h.HurtEffect, 0);
  EXPECT_EQ(Occupancy(h), 0);
  EXPECT_EQ(fight->NpcsMoved, 1);
  EXPECT_EQ(fight->PlayersMoved, 0);
  EXPECT_EQ(h.TrailMark, 0) << "only the counted and arena battles mark the fall";
}

TEST_F(FighterDeathTest, TheCountedBattleMarksTheFallAndCountsDown) {
  fight->BattleKind = 29;
  // The living count is kept on the battle screen and set by hand here; the death takes one off, 3
  // to 2.
  BattleScreen->LivingNpcs = 3;
  npc(0).Life = 0;
  fight->CheckDeath(0, 2);
  EXPECT_EQ(npc(0).TrailMark, 2);
  EXPECT_EQ(BattleScreen->LivingNpcs, 2);
}

TEST_F(FighterDeathTest, ASeasonedRoleRemembersItsLastOwnerlessEnemyKill) {
  struct Case {
    int64_t exp;
    uint8_t camp;
    int32_t linkId;
    bool kept;
  } cases[] = {
      {501, 2, 0, true},
      {500, 2, 0, false},
      {501, 1, 0, false},           // the own camp
      {501, 2, 4000, false},        // a mercenary or linked NPC
      {(1LL << 32) + 5, 2, 0, false},  // the lower 32 bits count
  };
  for (const Case& c : cases) {
    role->exp = c.exp;
    // Cleared for each row, or a kill kept by the first would stand in the later ones.
    fight->LastKillKind = 0;
    Human& h = npc(0);
    h.Dead = 0;
    h.Life = 0;
    h.Camp = c.camp;
    h.LinkId = c.linkId;
    h.NpcKind = 38100;
    h.Name = "Bandit";
    fight->CheckDeath(0, 2);
    EXPECT_EQ(fight->LastKillKind, c.kept ? 38100 : 0) << c.exp << " " << int(c.camp);
    // The name is checked just for a kept kill; it is not cleared between rows and may still hold
    // an earlier one.
    if (c.kept) EXPECT_EQ(fight->LastKillName, "Bandit");
  }
}

}  // namespace
