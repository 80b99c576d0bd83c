// What drawing a fighter changes in the battle: the weapon in the man's hand is noted once, the
// guardian 40022 stands ready, hidden fighters and players without a man are left alone, and
// only a visible player's man runs his timed effects.
#include <gtest/gtest.h>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kOwnId = 10001;

// SetUp puts one player and the NPC 40022 in the records, and RebuildFighterList merges them with
// players first: the own man is merged index 0 and the NPC index 1. DrawFighter takes such a
// merged index as its second argument.
class FighterDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().SetRoleId(kOwnId);
    ManManager.Create(kOwnId).AddOwnMan();
    screen = &BattleScreen.Create();
    state = &BattleState.Create();
    state->BattleKind = 1;
    Human& own = state->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kOwnId;
    own.Look = 3;
    Human& npc = state->Npcs[0];
    npc.InUse = 1;
    npc.NpcKind = 40022;
    npc.ManId = 100000000 + 40022;
    npc.Look = 7;
    state->PlayerCount = 1;
    state->NpcCount = 1;
    state->RebuildFighterList();
  }
  void TearDown() override { FreeAllGlobals(); }
  TLUMEK* screen = nullptr;
  TLUMEK_Fight* state = nullptr;
};

TEST_F(FighterDrawTest, TheWeaponInHandIsNotedOnceAndKeptInTheRecord) {
  GetOwnMan()->equipEffects[2].item = 612;
  screen->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->Players[0].WeaponItem, 612);
  EXPECT_EQ(state->LookChanged, 1);
  state->LookChanged = 0;
  // The rebuild fills the merged list from the records again, so the second draw sees 612 as
  // already noted because Players[0] kept it.
  state->RebuildFighterList();
  screen->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->LookChanged, 0) << "the same weapon again";
}

TEST_F(FighterDrawTest, HiddenFightersAndMissingMenChangeNothing) {
  GetOwnMan()->equipEffects[2].item = 612;
  // This edits the merged entry, not the record, so no rebuild may come between it and the draw.
  state->Fighters[0].Hidden = 1;
  screen->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->Players[0].WeaponItem, 0);
  state->Fighters[0].Hidden = 0;
  state->Fighters[0].ManId = 777;  // no such man
  screen->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->Players[0].WeaponItem, 0);
  // Two fighters are listed, so 2 and -1 lie just outside at either end; the test asks only that
  // the calls return.
  screen->DrawFighter(0, 2, 0, 0, 400, 300);  // past the merged list
  screen->DrawFighter(0, -1, 0, 0, 400, 300);
}

TEST_F(FighterDrawTest, TheGuardian40022StandsReadyInItsOwnRecord) {
  screen->DrawFighter(1, 1, 0, 0, 400, 300);
  EXPECT_EQ(state->Npcs[0].CurrentAction, 1);
  EXPECT_EQ(state->Fighters[1].CurrentAction, 1);
}

TEST_F(FighterDrawTest, OnlyVisiblePlayersRunTheirMansTimedEffects) {
  ManManager->effectSheets[2].frames = 5;
  ManManager->effectSheets[2].frameMs = -1;  // a frame every step
  const int32_t otherId = 10002;
  Twb_Man* other = ManManager->GetMan(ManManager->AddMan(otherId));
  other->timedEffects[2].active = 1;
  Human& h = state->Players[1];
  h.InUse = 1;
  h.ManId = h.NpcKind = otherId;
  h.Look = 3;
  // With two players the other man takes merged index 1 and the NPC moves to 2.
  state->PlayerCount = 2;
  struct Case {
    uint8_t dead, cloak;
    int16_t frame;
  };
  // Cloak is not a plain flag: 1 stops the effects, 2 lets them run.
  for (const Case c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 2, 1}}) {
    // One draw steps the frame from 0 to 1; without the reset the steps of earlier cases would add
    // up.
    other->timedEffects[2].frame = 0;
    h.Dead = c.dead;
    h.Cloak = c.cloak;
    state->RebuildFighterList();
    screen->DrawFighter(0, 1, 0, 0, 400, 300);
    EXPECT_EQ(other->timedEffects[2].frame, c.frame) << int(c.dead) << " " << int(c.cloak);
  }
}

}  // namespace
