// What the battle answers through its ports while a battle runs: the fighters the chat names,
// the gauges the control bar shows, the item rules' reads, the server's timed states, the rising
// gain, the own mercenary's mode and the scene's set-up of the state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "battle/engine/battle_answers.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_stage_answers.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"

namespace {

// Layer over BattlePort that records the NPC index of each profile rebuild and does no rebuilding
// itself. The other port calls still reach the installed battle answers, which is why the tests
// can read those through the same port.
struct AiLog final : BattlePort {
  void SetupAiProfile(int32_t npcIndex) override { rebuilt.push_back(npcIndex); }
  std::vector<int32_t> rebuilt;
};

class BattleSeamsTest : public ::testing::Test {
 protected:
  // The real answers are installed first and the log is layered over them, so SetupAiProfile ends
  // in the log. The own fighter always sits in slot 0, here with id 4000 in camp 1; the tests tell
  // friend from foe by that camp.
  void SetUp() override {
    InstallBattleAnswers();
    InstallBattleStageAnswers();
    ai = &LayerAnswer<BattlePort>(std::make_unique<AiLog>());
    fight = &BattleState.Create();
    Human& own = Player(0, 4000, 1);
    own.Name = "Own";
    // Set by hand, because no test here runs the counting. Three covers slots 0 to 2, the highest
    // that the tests fill with a player.
    fight->PlayerCount = 3;
  }
  void TearDown() override { FreeAllGlobals(); }
  // Marks the slot as used and returns it for further fields. It neither clears old values nor
  // raises PlayerCount, so a slot past 2 would also need a larger count.
  Human& Player(size_t slot, int32_t id, uint8_t camp) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = id;
    h.Camp = camp;
    return h;
  }

  FakeClock clock;
  // Not owned: the log was moved into the layer, and this pointer is void once TearDown has freed
  // the globals.
  AiLog* ai = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

// The second argument limits the search to the own camp: 5000 stands in camp 2, so it is found
// with false and refused with true. The ownCamp of the answer is the asking fighter's camp (1),
// not that of the fighter found (2).
TEST_F(BattleSeamsTest, TheChatNamesAFighterByHisRecord) {
  Player(1, 5000, 2).Name = "Foe";
  Player(2, 5001, 1).Name = "Friend";
  BattlePort& battle = Reach<BattlePort>();
  ASSERT_TRUE(battle.FighterOf(5000, false));
  EXPECT_EQ(battle.FighterOf(5000, false)->name, "Foe");
  EXPECT_EQ(battle.FighterOf(5000, false)->ownCamp, 1);
  EXPECT_FALSE(battle.FighterOf(5000, true)) << "another camp";
  EXPECT_EQ(battle.FighterOf(5001, true)->name, "Friend");
  EXPECT_FALSE(battle.FighterOf(6000, false));
}

TEST_F(BattleSeamsTest, TheGaugesOfTheClassBattles) {
  Human& own = fight->Players[0];
  own.Life = 300;
  own.MaxLife = 1200;
  own.InnerPower = 640;
  struct Case {
    uint8_t kind;
    BattleGauges gauges;
  };
  // Kind 11 shows the fighter's real life and inner power against a fixed inner maximum of 1000.
  // Kind 15 brings life to a scale of 1000, 300 * 1000 / 1200 = 250, and shows the inner gauge
  // full although the fighter has 640. Kind 1 shows no gauges, and all its values are 0.
  const Case cases[] = {{11, {true, 300, 1200, 640, 1000}},
                        {15, {true, 250, 1000, 1000, 1000}},
                        {1, {false, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    const BattleGauges g = Reach<BattlePort>().BattleGaugeValues();
    EXPECT_EQ(g.shown, c.gauges.shown) << int(c.kind);
    EXPECT_EQ(g.qi, c.gauges.qi) << int(c.kind);
    EXPECT_EQ(g.qiMax, c.gauges.qiMax) << int(c.kind);
    EXPECT_EQ(g.inner, c.gauges.inner) << int(c.kind);
    EXPECT_EQ(g.innerMax, c.gauges.innerMax) << int(c.kind);
  }
}

TEST_F(BattleSeamsTest, TheItemRulesReadTheOwnFighter) {
  BattlePort& battle = Reach<BattlePort>();
  fight->Players[0].InnerPower = 77;
  EXPECT_EQ(battle.OwnInnerForce(), 77);
  EXPECT_FALSE(battle.AttributeWeaponEffectRunning());
  // One running entry is enough, at whatever index; the answer was false while the whole array was
  // zero.
  fight->Players[0].WeaponEffect[3] = 1;
  EXPECT_TRUE(battle.AttributeWeaponEffectRunning());
  battle.SetClayFigure(58604);
  EXPECT_EQ(battle.ClayFigureCounter(), 58604);
  fight->AreaShiftX = 5;  // the area's shift is not the view's
  fight->ViewX = -40;
  fight->ViewY = 12;
  EXPECT_EQ(Reach<BattleStagePort>().BattleOffsetX(), -40);
  EXPECT_EQ(Reach<BattleStagePort>().BattleOffsetY(), 12);
}

TEST_F(BattleSeamsTest, TheRolesChangedValuesReachTheOwnFighterAtTheNextPass) {
  // Cleared first, so that the 1 below can come from nothing but the port call. The call just
  // raises the mark and copies no values itself.
  fight->SyncPending = 0;
  Reach<BattlePort>().SetRoleValuesChanged();
  EXPECT_EQ(fight->SyncPending, 1);
}

TEST_F(BattleSeamsTest, AChangedSkillOrWeaponRebuildsTheCommandsSkills) {
  Twb_Role& role = wb_Role1.Create();
  role.martialSlots[8] = 1400;  // the poison slot
  // The second member is the level and the fourth the skill id. The slot alone gives the id; the
  // level 50 seen below comes from this entry.
  role.skills[role.skillCount++] = {0, 50, 0, 1400};
  Reach<BattleStagePort>().BuildCommandSkills();
  ASSERT_EQ(fight->Commands[5].SkillCount, 1);
  EXPECT_EQ(fight->Commands[5].Skills[0].SkillId, 1400);
  EXPECT_EQ(fight->Commands[5].Skills[0].Level, 50);
  // The skill stays in the role's list and just leaves its slot, which is enough to empty command
  // 5: a command follows the slot, not what the role knows.
  role.martialSlots[8] = 0;
  Reach<BattleStagePort>().BuildCommandSkills();
  EXPECT_EQ(fight->Commands[5].SkillCount, 0);
}

TEST_F(BattleSeamsTest, AChangedArtRebuildsTheCommandSkills) {
  wb_Role1.Create().martialSlots[5] = 1701;
  // Stale counts, to show that the rebuild overwrites a list instead of adding to it: 3 becomes 7
  // and 2 becomes 0.
  fight->Commands[17].SkillCount = 3;
  fight->Commands[3].SkillCount = 2;
  Reach<BattleStagePort>().BuildCommandSkills();
  EXPECT_EQ(fight->Commands[17].SkillCount, 7) << "the inner-power list, from slot 5";
  EXPECT_EQ(fight->Commands[17].Skills[0].SkillId, 1701);
  EXPECT_EQ(fight->Commands[3].SkillCount, 0) << "an empty slot lists nothing";
  BattleState.Free();
  Reach<BattleStagePort>().BuildCommandSkills();  // no battle: nothing to rebuild
}

TEST_F(BattleSeamsTest, TheSafeZoneTestsOfItemUseReadTheOwnRow) {
  BattlePort& battle = Reach<BattlePort>();
  // Row and column differ so that the checks tell them apart: both answers give CellY, 151,
  // although one of them is named after a column. Without a battle both give 0.
  fight->Players[0].CellY = 151;
  fight->Players[0].CellX = 20;
  EXPECT_EQ(battle.OwnSafeZoneValue(), 151);
  EXPECT_EQ(battle.OwnSideColumn(), 151);
  BattleState.Free();
  EXPECT_EQ(battle.OwnSafeZoneValue(), 0);
  EXPECT_EQ(battle.OwnSideColumn(), 0);
}

TEST_F(BattleSeamsTest, TheTimedBattleStateRunsFiveMinutes) {
  Twb_Role& role = wb_Role1.Create();
  Reach<BattlePort>().StartBattleTimerState();
  EXPECT_EQ(role.battleTimerState.flag, 1);
  // Five minutes are 5 * 60 = 300 seconds. Ending the state clears the flag and leaves 1 in value.
  EXPECT_EQ(role.battleTimerState.seconds, 300);
  Reach<BattlePort>().EndBattleTimerState();
  EXPECT_EQ(role.battleTimerState.flag, 0);
  EXPECT_EQ(role.battleTimerState.value, 1);
}

TEST_F(BattleSeamsTest, ARisingGainTakesTheFirstIdleSlot) {
  Human& friendly = Player(2, 5001, 1);
  // A step other than 0 marks a rising number as still running, so the new gain goes to index 1
  // and starts there at step 1.
  friendly.RiseStep[0] = 7;
  Reach<BattleStagePort>().ShowRisingGain(5001, 35);
  EXPECT_EQ(friendly.RiseStep[1], 1);
  EXPECT_EQ(friendly.RiseValue[1], 35);
  Human& npc = fight->Npcs[4];
  npc.InUse = 1;
  // An NPC's id is 100000000 + slot * 100000 + kind; slot 4 with kind 38000 gives 100438000. The
  // gain finds its NPC by this id.
  npc.ManId = 100000000 + 4 * 100000 + 38000;
  Reach<BattleStagePort>().ShowRisingGain(npc.ManId, 9);
  EXPECT_EQ(npc.RiseValue[0], 9);
  Reach<BattleStagePort>().ShowRisingGain(100000000 + 5 * 100000 + 38000, 9);  // no such NPC
  Reach<BattleStagePort>().ShowRisingGain(999, 9);
}

TEST_F(BattleSeamsTest, TheOwnMercenaryTakesTheModeAndItsProfileIsBuiltAgain) {
  // Makes slot 5 the last one counted, so the mercenary is found at the very end of the range.
  fight->NpcCount = 6;
  for (const size_t slot : {2u, 5u}) {
    Human& npc = fight->Npcs[slot];
    npc.InUse = 1;
    npc.NpcKind = Human::kMercenaryKind;
    npc.LinkId = slot == 5 ? 4000 : 4100;  // slot 2 serves another master
  }
  Reach<BattleStagePort>().SetOwnMercenaryBehaviour(3);
  EXPECT_EQ(fight->Npcs[5].AiBehaviour, 3);
  EXPECT_EQ(fight->Npcs[2].AiBehaviour, 0);
  // The profile is rebuilt once, and by slot index, not by fighter id. Slot 2 is a mercenary too,
  // but its LinkId 4100 is not the own id 4000.
  EXPECT_EQ(ai->rebuilt, (std::vector<int32_t>{5}));
}

TEST_F(BattleSeamsTest, TheScenesSetUpIsWrittenIntoTheState) {
  BattleStateSetup setup;
  setup.EventBattle = 7;
  setup.OwnCamp = 2;
  setup.BattleKind = 3;
  setup.MapId = 21208;
  setup.KindValue = 5;
  setup.RandomBase = 250;
  setup.WinnerCamp = 1;
  setup.CampRules[1].KillNpcKind = 60001;
  // The id follows the NPC scheme for slot 0: 100000000 + 0 * 100000 + 60001.
  setup.Roster.push_back({100060001, 60001, 0, "Bandit", 0, 1});
  setup.GroundItems.push_back({10, 20, 45013});
  Reach<BattlePort>().TLUMEK_Fight_SetUp(setup);
  EXPECT_EQ(fight->EventBattle, 7);
  // The own camp is not kept as a field of its own here but goes straight to the fighter in slot
  // 0.
  EXPECT_EQ(fight->Players[0].Camp, 2);
  EXPECT_EQ(fight->MapId, 21208);
  EXPECT_EQ(fight->NpcThinker, 1);
  EXPECT_EQ(fight->RandomBase, 250);
  EXPECT_EQ(fight->CampRules[0].RuleMode, 1);
  EXPECT_EQ(fight->CampRules[1].KillNpcKind, 60001);
  EXPECT_EQ(fight->RosterCount, 1);
  EXPECT_EQ(fight->Roster[0].Name, "Bandit");
  EXPECT_EQ(fight->CellRecordAt(10, 20).ItemId, 45013);
}

TEST_F(BattleSeamsTest, TheLimitsRecordsDecodeIntoTheCampRules) {
  LimitRecordPair records{};
  // Numbers of several bytes come low byte first: 0x61, 0xEA is 0xEA61 = 60001, 0x2C, 0x01 is
  // 0x012C = 300, and 0xF0, 0xD8, 0xFF, 0xFF is 0xFFFFD8F0, which read as signed is -10000.
  records[0] = {1, 1, 0x61, 0xEA, 4, 0x2C, 0x01, 8, 9, 7, 0x62, 0xEA, 0xF0, 0xD8, 0xFF, 0xFF, 1};
  fight->TakeCampRules(records, 1);
  const CampRule& rule = fight->CampRules[0];
  EXPECT_EQ(rule.LoseOnOwnDeath, 1);
  EXPECT_EQ(rule.KillNpcKind, 60001);
  EXPECT_EQ(rule.TimeLimitSec, 300);
  EXPECT_EQ(rule.EliminationRule, 1);
  EXPECT_EQ(rule.RuleGoalX, 8);
  EXPECT_EQ(rule.RuleGoalY, 9);
  EXPECT_EQ(rule.WeakenNpcKind, 60002);
  EXPECT_EQ(rule.WeakenLife, -10000) << "signed, bytes 12..15";
  EXPECT_EQ(rule.RuleMode, 1);
  EXPECT_EQ(fight->CampRules[1], CampRule{}) << "one record read";
}

}  // namespace

namespace {

// The item pictures ask whether the own fighter is ready, arm a medicine and drop it again by
// the windows' close buttons.
TEST_F(BattleSeamsTest, AnItemUsedInBattleIsArmedAndTheCloseButtonDropsIt) {
  ItemTable.Create().Add(ItemDef().SetId(20001).SetKind(18));
  fight->GridSize = 30;
  Human& own = fight->Players[0];
  own.Arrived = 1;
  own.CellY = own.CellX = 10;
  BattlePort& battle = Reach<BattlePort>();
  BattleStagePort& stage = Reach<BattleStagePort>();
  // 42 is the last gauge value that is not ready and 43 the first that is. Using the item at 42
  // arms nothing, so the refusal leaves no pending command behind.
  own.Gauge = 42;
  EXPECT_FALSE(battle.OwnFighterReady());
  stage.UseItemInBattle(20001, 3, 1);
  EXPECT_FALSE(stage.CommandPending());
  own.Gauge = 43;
  ASSERT_TRUE(battle.OwnFighterReady());
  stage.UseItemInBattle(20001, 3, 1);
  EXPECT_TRUE(stage.CommandPending());
  EXPECT_EQ(own.UseItemId, 20001);
  // Dropping the command also sets ReadyPrompt to 1, so the player is asked for a command again.
  stage.CancelBattleCommand();
  EXPECT_FALSE(stage.CommandPending());
  EXPECT_EQ(fight->ReadyPrompt, 1);
}

TEST_F(BattleSeamsTest, TheSummonsAndTheClayFiguresWeapon) {
  BattlePort& battle = Reach<BattlePort>();
  // Noting the summon item starts the escape countdown at 1.
  battle.NoteSummonItem(48007);
  EXPECT_EQ(fight->EscapeCountdown, 1);
  // A fresh role wears no weapon, which the two checks of the clay figures rest on.
  wb_Role1.Create();
  EXPECT_TRUE(battle.BattleItemFitsWeapon(58603));   // bare hands
  EXPECT_FALSE(battle.BattleItemFitsWeapon(58612));  // needs weapon kind 12
  fight->Players[0].CurrentAction = 2;
  EXPECT_TRUE(battle.BattleBusy());
  fight->CommandArmed = 1;
  EXPECT_TRUE(battle.ItemTurnOpen());
}

}  // namespace
