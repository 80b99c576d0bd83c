// The NPCs' share of the step: a walker lands within 10 pixels of its goal, standing NPCs are
// offered about 40 turns a step, and an NPC faces its target or the nearest enemy.
#include <gtest/gtest.h>

#include <memory>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"

namespace {

// Stands in for the shell so that a test can switch the server's saving state on, which withholds
// turns from the NPCs.
struct Saving final : ShellPort {
  bool ServerSaving() const override { return saving; }
  bool saving = false;
};

class NpcTurnsTest : public ::testing::Test {
 protected:
  // The talk timer is reset before the clock moves on 2000 ms, so tests start well after the last
  // spoken line. Just after a line FacingTarget looks at the chosen target only, and the
  // nearest-enemy checks would fail.
  void SetUp() override {
    saving = &LayerAnswer<ShellPort>(std::make_unique<Saving>());
    Commute.Create().connected = true;
    BattleScreen.Create();
    fight = &BattleState.Create();
    OpenField(*fight);
    fight->TalkTimer.Reset();
    clock.Advance(2000);
  }
  void TearDown() override { FreeAllGlobals(); }
  // Sets only the fields below, so statuses or targets from an earlier use of the slot remain.
  // NpcCount grows to cover the slot and never shrinks.
  Human& Npc(int32_t slot, uint8_t camp = 2, uint8_t row = 5, uint8_t column = 5) {
    Human& h = fight->Npcs[size_t(slot)];
    h.InUse = 1;
    h.Camp = camp;
    h.Life = 100;
    h.Arrived = 1;
    h.CellY = row;
    h.CellX = column;
    h.NpcKind = 38100;
    fight->NpcCount = uint8_t(std::max<int32_t>(fight->NpcCount, slot + 1));
    return h;
  }
  int32_t Offered() const {
    int32_t offered = 0;
    for (int32_t i = 0; i < fight->NpcCount; ++i) offered += fight->AiTurnOffered(i) ? 1 : 0;
    return offered;
  }

  FakeClock clock;
  Saving* saving = nullptr;
  // Points into the global BattleState, so it is dead once TearDown has freed the globals.
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(NpcTurnsTest, AWalkerLandsWithinTenPixelsOfItsGoal) {
  // The walker is off by this much on both axes at once. Landing at 10 and 10 shows that the limit
  // holds for each axis, not for their sum of 20.
  for (const int32_t off : {10, 11}) {
    Human& n = Npc(0, 2, 7, 9);
    n.Arrived = 0;
    n.CurrentAction = 1;
    n.JumpKind = 1;
    n.DestX = 400;
    n.DestY = 300;
    n.PosX = 400 + off;
    n.PosY = 300 - off;
    n.WaypointX = n.PosX;  // on its last waypoint: the step keeps it
    n.WaypointY = n.PosY;
    fight->NpcsMoved = 0;
    fight->RunNpcAi();
    const bool landed = off <= 10;
    EXPECT_EQ(n.Arrived, landed ? 1 : 0) << off;
    EXPECT_EQ(fight->NpcsMoved, landed ? 1 : 0) << off;
    if (!landed) continue;
    // Landing puts the walker on the anchor of its cell (7, 9), so the expected position is worked
    // out from the cell and not from DestX and DestY.
    const CellRecord& cell = fight->CellRecordAt(7, 9);
    EXPECT_EQ(n.PosX, cell.PixelX - 81 - fight->ViewX);
    EXPECT_EQ(n.PosY, cell.PixelY - 91 - fight->ViewY);
    EXPECT_EQ(n.RestX, n.PosX);
    EXPECT_EQ(n.CurrentAction, 0);
    EXPECT_EQ(n.JumpKind, 0);
  }
}

TEST_F(NpcTurnsTest, ADeadOrFreeWalkerDoesNotLand) {
  for (const bool dead : {true, false}) {
    Human& n = Npc(0);
    n.Arrived = 0;
    n.Dead = dead ? 1 : 0;
    n.InUse = dead ? 1 : 0;
    // Position and goal are equal, so only the dead or free state can keep this walker from
    // landing.
    n.PosX = n.DestX = 300;  // at its goal
    n.PosY = n.DestY = 200;
    fight->RunNpcAi();
    EXPECT_EQ(n.Arrived, 0) << (dead ? "dead" : "free");
  }
}

TEST_F(NpcTurnsTest, NothingMovesWhileTheDialogueHoldsTheGauges) {
  Human& n = Npc(0);
  n.Arrived = 0;
  BattleScreen->GaugesHeld = 1;
  fight->RunNpcAi();
  EXPECT_EQ(n.Arrived, 0);
}

TEST_F(NpcTurnsTest, ThirtyNpcsAllThinkTwoHundredAboutOneInFive) {
  for (int32_t i = 0; i < 30; ++i) Npc(i);
  EXPECT_EQ(Offered(), 30);
  for (int32_t i = 30; i < 200; ++i) Npc(i);
  SeedSharedRandom(91);
  int32_t total = 0;
  for (int32_t step = 0; step < 50; ++step) total += Offered();
  // One in five of 200 is 40 turns a step. A single step varies by chance, so the mean of 50 steps
  // is compared, and the fixed seed makes the draws repeatable.
  EXPECT_NEAR(total / 50.0, 40.0, 4.0);
}

TEST_F(NpcTurnsTest, BlockedNpcsAndABlockedBattleGetNoTurn) {
  struct Case {
    const char* what;
    void (*block)(TLUMEK_Fight&, Human&, Saving&);
  } cases[] = {
      {"paralysis", [](TLUMEK_Fight&, Human& n, Saving&) { n.Statuses[3] = 1; }},
      {"sealed", [](TLUMEK_Fight&, Human& n, Saving&) { n.Statuses[6] = 4; }},
      {"unconscious", [](TLUMEK_Fight&, Human& n, Saving&) { n.Statuses[9] = -1; }},
      {"kind 44011", [](TLUMEK_Fight&, Human& n, Saving&) { n.NpcKind = 44011; }},
      {"kind 44020", [](TLUMEK_Fight&, Human& n, Saving&) { n.NpcKind = 44020; }},
      {"60236 at 1", [](TLUMEK_Fight&, Human& n, Saving&) { n.NpcKind = 60236, n.Life = 1; }},
      {"overlay", [](TLUMEK_Fight& f, Human&, Saving&) { f.GmOverlay = 1; }},
      {"end notice", [](TLUMEK_Fight& f, Human&, Saving&) { f.EndNoticed = 1; }},
      {"saving", [](TLUMEK_Fight&, Human&, Saving& s) { s.saving = true; }},
      {"offline", [](TLUMEK_Fight&, Human&, Saving&) { Commute->connected = false; }},
  };
  for (const Case& c : cases) {
    Human& n = Npc(0);
    // A lone NPC is not thinned out by chance, so this first offer shows that the refusal below
    // comes from the block just applied.
    EXPECT_TRUE(fight->AiTurnOffered(0)) << c.what;
    c.block(*fight, n, *saving);
    EXPECT_FALSE(fight->AiTurnOffered(0)) << c.what;
    // Npc() would leave the statuses set, so the slot is wiped whole. The battle-wide switches are
    // put back too, or the next case would start out blocked.
    n = Human{};
    fight->GmOverlay = fight->EndNoticed = 0;
    saving->saving = false;
    Commute->connected = true;
  }
  Human& fragile = Npc(0);
  fragile.NpcKind = 60237;
  fragile.Life = 2;
  EXPECT_TRUE(fight->AiTurnOffered(0));
}

TEST_F(NpcTurnsTest, AnNpcFacesItsTargetOrANearerEnemy) {
  // The merged fighter list puts the players first, so with three of them NPC slot 1 has index 3 +
  // 1 = 4.
  fight->PlayerCount = 3;
  auto player = [&](size_t slot, uint8_t camp, uint8_t row, uint8_t column) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.Camp = camp;
    h.CellY = row;
    h.CellX = column;
  };
  player(0, 1, 10, 14);  // 4 away
  player(1, 1, 13, 10);  // 3 away
  player(2, 2, 10, 11);  // 1 away, same camp as the NPC
  Human& n = Npc(0, 2, 10, 10);
  Npc(1, 1, 10, 12);  // an enemy NPC 2 away: merged 4
  Npc(2, 1, 10, 21);  // 11 away: out of reach
  // With this NPC out, the camp 1 players at 4 and 3 are the enemies within reach, so index 1 must
  // win. The list has to be rebuilt after each change of InUse.
  fight->Npcs[1].InUse = 0;
  fight->RebuildFighterList();
  n.TargetKind = 1;
  n.TargetIndex = -1;
  EXPECT_EQ(fight->FacingTarget(0), 1) << "the enemy at 3 before the one at 4";
  fight->Npcs[1].InUse = 1;
  fight->RebuildFighterList();
  n.TargetIndex = 4;
  EXPECT_EQ(fight->FacingTarget(0), 4) << "the target at 2 is kept";
  // The target is now player 0 at distance 4, while NPC slot 1 stands at 2, so the answer is index
  // 4 and not the target's 0.
  n.TargetIndex = 0;
  EXPECT_EQ(fight->FacingTarget(0), 4) << "a nearer enemy takes over from the target at 4";
  n.TargetKind = 3;
  EXPECT_EQ(fight->FacingTarget(0), -1) << "an object target is no fighter";
  n.TargetKind = 1;
  // This undoes the 2000 ms of SetUp: the enemy at 2 is still there, yet the target at 4 is
  // returned.
  fight->TalkTimer.Reset();
  EXPECT_EQ(fight->FacingTarget(0), 0) << "just after a line only the target counts";
}

}  // namespace
