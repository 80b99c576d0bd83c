// The battle command sender's attacks: the action record, its own rules and the wait between two
// own attacks, and the hit reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/frame_rate.h"
#include "battle/engine/tests/sender_fixture.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/item_defs.h"

namespace {

class AttacksTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    FrameRateMeter& meter = FrameRate.Create();
    for (uint32_t i = 0; i < 50; ++i) meter.CountTick(i);
    meter.CountTick(1000);
    Human& own = fight->Players[0];
    own.CurrentAction = 2;
    own.ActionPhase = 1;
    own.AttackSkill = 120103;
    own.ReachShape = 0x1F5;
    own.AimCellY = 14;
    own.AimCellX = 35;
    own.TargetCellY2 = 0xA1;
    own.TargetCellX2 = 0xB2;
    own.UseItemId = 16001;
    own.UseItemValue = 0x0203;
    own.UseItemKind = 4;
    own.AttackSkillLevel = 0x0506;
  }
  // One own attack that goes and, a millisecond later, one held for the wait; answers the wait.
  int32_t AttackTwiceWithinTheWait() {
    fight->LastShownSkill = fight->Players[0].AttackSkill;
    const int32_t wait = fight->ActionWaitMs();
    SendBattleCommand(215, 0, 0);
    EXPECT_EQ(Sent().size(), 1u);
    clock.Advance(1);
    SendBattleCommand(215, 0, 0);
    return wait;
  }
  // The own action record as sent with the next stamp.
  std::string OwnRecord(const Human& own) const {
    return Bytes()
        .U8(215)
        .I32(own.ManId)
        .U8(own.CurrentAction)
        .U8(own.ActionPhase)
        .I32(own.AttackSkill)
        .U8(uint8_t(own.ReachShape))
        .U8(own.AimCellY)
        .U8(own.AimCellX)
        .U8(own.TargetCellY2 ^ masks.secondY)
        .U8(own.TargetCellX2 ^ masks.secondX)
        .U8(own.Direction)
        .U16(own.UseItemId)
        .U16(own.UseItemValue)
        .U8(own.UseItemKind)
        .U32(NextStamp())
        .U16(own.AttackSkillLevel)
        .U8(Check(215))
        .str();
  }
};

TEST_F(AttacksTest, TheActionRecordHasItsTwentyEightBytes) {
  const std::string expected = OwnRecord(fight->Players[0]);
  SendBattleCommand(215, 0, 0);
  const std::string sent = SentOne();
  EXPECT_EQ(sent.size(), 1u + 28u);
  EXPECT_EQ(sent, expected);
  // The chosen cell, kept plain by the engine, leaves under the battle's second-cell mask.
  ASSERT_NE(masks.secondY | masks.secondX, 0);
  EXPECT_EQ(uint8_t(sent[14]), 0xA1 ^ masks.secondY);
  EXPECT_EQ(uint8_t(sent[15]), 0xB2 ^ masks.secondX);
  EXPECT_EQ(fight->Players[0].CurrentAction, 2) << "the remembered action is back";
}

TEST_F(AttacksTest, TheRaceBattleSendsOnlyTheBombWithTheTurn) {
  fight->BattleKind = 15;
  Human& own = fight->Players[0];
  SendBattleCommand(215, 0, 0);
  own.AttackSkill = 800901;
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "no turn";
  own.TurnGranted = 1;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(SentOne(), Bytes().U8(0x9B).U8(0x26).U8(14).U8(35).str());
  EXPECT_EQ(own.TurnGranted, 0);
  own.TurnGranted = 1;
  own.CellY = 95;  // the safe rows
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices->lines, std::vector<std::string>{"安全区域范围攻击无效/0"});
}

TEST_F(AttacksTest, TheWarModeAttacksByItsOwnRequest) {
  fight->BattleKind = 19;
  Human& own = fight->Players[0];
  own.AttackSkill = 410901;
  own.TargetCellY = 16;
  own.TargetCellX = 37;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(SentOne(),
            Bytes().U8(0xD1).U8(0x07).I32(kOwnId).U16(4109).U16(14).U16(35).U16(16).U16(37).str());
  for (const uint8_t code : {216, 223}) SendBattleCommand(code, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "no hit report in the war mode";
}

// The war mode drops an action without a skill, or a plain attack, with a cancelling field
// click (the marks go) and its HUD then arms nothing; a plain attack ordered while a command
// runs keeps its HUD armed.
TEST_F(AttacksTest, TheWarModeCancelsAnActionWithoutSkillAndTellsItsHud) {
  fight->BattleKind = 19;
  fight->GridSize = 60;
  WarHudState& hud = WarHud.Create();
  Human& own = fight->Players[0];
  struct Case {
    const char* what;
    int32_t skill;
    uint8_t busy, action, mode;
    bool marksKept;
  };
  const Case cases[] = {
      {"no skill, no command running", 0, 0, 2, WarHudState::kNormal, false},
      {"no skill, a command running, a plain attack", 0, 1, 3, WarHudState::kAttackArmed, true},
      {"no skill, a command running, another action", 0, 1, 2, WarHudState::kNormal, false},
      {"the plain attack", 801201, 0, 2, WarHudState::kNormal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own.AttackSkill = c.skill;
    own.CurrentAction = c.action;
    fight->CommandInProgress = c.busy;
    hud.ClickMode = WarHudState::kSkillArmed;
    fight->CellRecordAt(5, 6).RangeMark = 1;
    SendBattleCommand(215, 0, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(own.AttackSkill, 801201);
    EXPECT_EQ(hud.ClickMode, c.mode);
    EXPECT_EQ(fight->CellRecordAt(5, 6).RangeMark, c.marksKept ? 1 : 0);
  }
}

TEST_F(AttacksTest, APillUsedInAnAttackStartsItsTimerOnce) {
  Human& own = fight->Players[0];
  own.UseItemId = 28203;
  role->itemUse.trainingPillFlag = 1;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(notices->lines,
            (std::vector<std::string>{"「练功丹」药效开始/0", "开始,自动使用「练功丹」/0"}));
  EXPECT_TRUE(role->itemUse.pillTimers[1].running);
  EXPECT_EQ(role->itemUse.pillTimers[1].seconds, 7200);
  notices->lines.clear();
  clock.Advance(60000);
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(notices->lines.empty()) << "the timer runs already";
}

TEST_F(AttacksTest, ActionItemsThatChangeTheAction) {
  Human& own = fight->Players[0];
  own.UseItemId = 28267;
  SendBattleCommand(215, 0, 0);
  const std::string sent = SentOne();
  ASSERT_EQ(sent.size(), 29u);
  EXPECT_EQ(uint8_t(sent[5]), 6) << "a help action";
  EXPECT_EQ(Bytes().I32(801001).str(), sent.substr(7, 4));
  EXPECT_EQ(fight->PendingCommand, 12);
  own.UseItemId = 58179;
  own.AttackSkill = 120103;
  fight->FigureItem = 58604;
  clock.Advance(60000);
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(own.UseItemId, 0) << "the block is cleared";
  EXPECT_EQ(own.UseItemValue, 0);
  EXPECT_EQ(fight->FigureItem, 58604) << "a running clay figure stays";
}

TEST_F(AttacksTest, NpcActionsTheGatesAndTheMercenary) {
  Human& gate = Npc(3, 44003, 2);
  gate.CurrentAction = 2;
  SendBattleCommand(215, 1, 3);
  EXPECT_TRUE(Sent().empty()) << "a gate reports nothing";
  Human& npc = Npc(4, 60001, 2);
  npc.CurrentAction = 2;
  npc.AttackSkill = 120100;
  npc.TargetCellY = 20;
  npc.TargetCellX = 21;
  SendBattleCommand(215, 1, 4);
  std::string sent = SentOne();
  ASSERT_EQ(sent.size(), 29u);
  EXPECT_EQ(sent.substr(7, 4), Bytes().I32(120101).str()) << "grade 0 raised by 1";
  EXPECT_EQ(sent.substr(14, 2), "\x14\x15") << "plain second cell";
  Human& mercenary = Npc(5, Human::kMercenaryKind, 1);
  mercenary.LinkIndex = 0;
  mercenary.CurrentAction = 2;
  mercenary.TargetCellY = 20;
  mercenary.TargetCellX = 21;
  SendBattleCommand(215, 1, 5);
  EXPECT_TRUE(Sent().empty()) << "outside a match battle";
  InMatchBattle();
  fight->Players[0].TurnGranted = 1;
  SendBattleCommand(215, 1, 5);
  sent = SentOne();
  ASSERT_EQ(sent.size(), 29u);
  EXPECT_EQ(sent.substr(1, 4), Bytes().I32(kOwnId).str()) << "under its master's id";
  EXPECT_EQ(uint8_t(sent[14]), 20 ^ masks.secondY);
  EXPECT_EQ(uint8_t(sent[15]), 21 ^ masks.secondX);
  EXPECT_EQ(fight->Players[0].TurnGranted, 0);
}

TEST_F(AttacksTest, AnOwnAttackWithinTheWaitLeavesWhenItEndsWithItsHitReportAfterIt) {
  Human& own = fight->Players[0];
  const int32_t wait = AttackTwiceWithinTheWait();
  ASSERT_GT(wait, 0);
  const int32_t hitMoment = fight->ShowTimeMs * 3 / 4;  // the second attack's hit
  clock.Advance(hitMoment);
  SendBattleCommand(216, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "held";
  clock.Advance(wait - hitMoment - 2);  // one millisecond before the wait ends
  SendHeldBattleAction();
  EXPECT_TRUE(Sent().empty());
  clock.Advance(1);
  const std::string second = OwnRecord(own);  // stamped as it leaves
  fight->Step();                              // the battle's step sends what is due
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], second);
  ASSERT_EQ(sent[1].size(), 1u + 10u);
  EXPECT_EQ(uint8_t(sent[1][0]), 216);
  const auto sequence = [](const std::string& m, size_t at) {
    return StampSequence(uint32_t(ReadLong(m.substr(at, 4))), kBase);
  };
  EXPECT_GT(sequence(sent[1], 6), sequence(sent[0], 22)) << "the hit report's stamp is later";
}

// An attack held when its battle ends never goes, not even into the next battle.
TEST_F(AttacksTest, AnAttackHeldWhenItsBattleEndsNeverGoes) {
  AttackTwiceWithinTheWait();
  SendBattleCommand(216, 0, 0);
  TLUMEK_Fight::Destroy();
  fight = TLUMEK_Fight::Create(1);
  ASSERT_NE(fight, nullptr);
  clock.Advance(100000);
  fight->Step();
  SendBattleCommand(226, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, char(226))});
}

// A held attack that a later one replaces never goes, nor do its hit reports; the wait still
// counts from the attack that went before it.
TEST_F(AttacksTest, AHeldAttackReplacedByALaterOne) {
  Human& own = fight->Players[0];
  const int32_t wait = AttackTwiceWithinTheWait();
  ASSERT_GT(wait, 2);
  SendBattleCommand(223, 0, 0);  // the replaced attack's hit report
  clock.Advance(1);
  own.AimCellX = 36;
  SendBattleCommand(215, 0, 0);
  clock.Advance(wait - 3);
  SendHeldBattleAction();
  EXPECT_TRUE(Sent().empty());
  clock.Advance(1);
  const std::string third = OwnRecord(own);
  SendHeldBattleAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{third}) << "at the first attack's wait, alone";

  // While one is held, an attack of a skill that needs no wait goes at once, alone.
  clock.Advance(1);
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "held";
  own.AttackSkill = 120203;
  const std::string other = OwnRecord(own);
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{other});
  clock.Advance(2 * wait);
  SendHeldBattleAction();
  EXPECT_TRUE(Sent().empty()) << "the replaced attack never goes";
}

// The own hit report goes no earlier than three quarters into its own skill's show, also when
// the skill follows another whose show was longer.
TEST_F(AttacksTest, AnOwnHitReportIsTimedByItsOwnSkillsShow) {
  Human& own = fight->Players[0];
  own.AttackSkill = 100702;  // a long show
  fight->LastShownSkill = own.AttackSkill;
  SendBattleCommand(215, 0, 0);
  ASSERT_EQ(Sent().size(), 1u);
  ASSERT_GT(fight->ShowTimeMs, 1000);
  SendBattleCommand(216, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "too early for the long show";
  clock.Advance(fight->ShowTimeMs * 3 / 4);
  SendBattleCommand(216, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);

  clock.Advance(fight->ShowTimeMs + 1000);
  own.AttackSkill = 120103;  // a 300 ms show, not shown before: no wait
  SendBattleCommand(215, 0, 0);
  SendBattleCommand(216, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(uint8_t(sent[1][0]), 216);
}

TEST_F(AttacksTest, AHitReportWithoutTargets) {
  Human& npc = Npc(4, 60001, 2);
  npc.CurrentAction = 2;
  SendBattleCommand(216, 1, 4);
  SendBattleCommand(223, 1, 4);
  EXPECT_TRUE(Sent().empty()) << "an NPC's report without targets";
  const uint32_t stamp = NextStamp();
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(SentOne(), Bytes()
                           .U8(223)
                           .U32(uint32_t(kOwnId) ^ masks.id)
                           .U8(0 ^ masks.count)
                           .U32(stamp)
                           .U8(Check(223))
                           .str());
  for (const uint8_t kind : {15, 19}) {
    fight->BattleKind = kind;
    SendBattleCommand(223, 0, 0);
  }
  EXPECT_TRUE(Sent().empty());
}

// An attack (and the own special actions) names the other camps in the marked area, a help
// action the own camp (never its gates and guards); battle kind 26 takes either camp for both.
// Gates are never named; a large NPC marked as a target counts outside the area too; inner power
// and the like report nobody.
TEST_F(AttacksTest, AHitReportNamesTheActionsSideInTheMarkedArea) {
  Human& own = fight->Players[0];
  fight->PlayerCount = 2;
  Human& friendOnAim = fight->Players[1];
  friendOnAim = own;
  friendOnAim.ManId = 4001;
  Human& enemy = Npc(4, 60001, 2);
  Human& gate = Npc(5, 44005, 2);
  Human& elsewhere = Npc(6, 60002, 2);
  Human& guard = Npc(7, 44001, 1);
  Human& large = Npc(8, 60003, 2);
  for (Human* h : {&friendOnAim, &enemy, &gate, &guard}) {
    h->CellY = own.AimCellY;
    h->CellX = own.AimCellX;
  }
  elsewhere.CellY = elsewhere.CellX = large.CellY = large.CellX = 100;
  large.SizeKind = 1;
  large.MarkB = 1;
  fight->CellRecordAt(own.AimCellY, own.AimCellX).EffectMark = 1;
  fight->RebuildFighterList();
  const auto report = [&](std::vector<int32_t> targets) {
    Bytes b;
    b.U8(223).U32(uint32_t(kOwnId) ^ masks.id).U8(uint8_t(targets.size()) ^ masks.count);
    for (const int32_t id : targets) b.U32(uint32_t(id) ^ masks.id);
    return b.U32(NextStamp()).U8(Check(223)).str();
  };
  struct Case {
    uint8_t battleKind, action;
    std::vector<int32_t> targets;
  };
  const Case cases[] = {{1, 2, {enemy.ManId, large.ManId}},
                        {1, 19, {enemy.ManId, large.ManId}},
                        {1, 6, {friendOnAim.ManId}},
                        {1, 17, {}},
                        {26, 2, {friendOnAim.ManId, enemy.ManId, guard.ManId, large.ManId}},
                        {26, 6, {friendOnAim.ManId, enemy.ManId, large.ManId}}};
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    own.CurrentAction = c.action;
    const std::string expected = report(c.targets);
    SendBattleCommand(223, 0, 0);
    EXPECT_EQ(SentOne(), expected) << int(c.battleKind) << " " << int(c.action);
  }
  // A help item for one fighter names one, and is used up.
  fight->BattleKind = 1;
  own.CurrentAction = 6;
  own.UseItemId = 28055;
  std::string expected = report({friendOnAim.ManId});
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(SentOne(), expected);
  EXPECT_EQ(own.UseItemId, 0);
  // A dead fighter's report names nobody.
  own.CurrentAction = 2;
  own.Dead = 1;
  expected = report({});
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(SentOne(), expected);
}

// The arena maps of battle kind 14 count the own fighter's actions.
TEST_F(AttacksTest, OwnAttacksAreCountedOnTheArenaMaps) {
  struct Case {
    uint8_t kind;
    int32_t map, counted;
  };
  const Case cases[] = {{14, 380201, 1}, {14, 380999, 1}, {14, 380401, 0}, {13, 380201, 0}};
  Human& own = fight->Players[0];
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    own.ActionCount = 0;
    clock.Advance(60000);
    SendBattleCommand(215, 0, 0);
    Sent();
    EXPECT_EQ(own.ActionCount, c.counted) << int(c.kind) << " " << c.map;
  }
}

// The count is one byte: a report names at most 255 targets, the first found, and its count
// says so.
TEST_F(AttacksTest, AHitReportNamesAtMost255Targets) {
  Human& own = fight->Players[0];
  fight->BattleKind = 26;  // every camp is a target
  for (size_t k = 0; k < fight->Npcs.size(); ++k) {
    Human& npc = Npc(k, 60001, 2);
    npc.CellY = own.AimCellY;
    npc.CellX = own.AimCellX;
  }
  fight->PlayerCount = 20;
  for (size_t k = 1; k < 20; ++k) {
    fight->Players[k] = own;
    fight->Players[k].ManId = int32_t(4000 + k);
    fight->Players[k].CellY = own.AimCellY;
    fight->Players[k].CellX = own.AimCellX;
  }
  fight->CellRecordAt(own.AimCellY, own.AimCellX).EffectMark = 1;
  fight->RebuildFighterList();
  Bytes expected;
  expected.U8(223).U32(uint32_t(kOwnId) ^ masks.id).U8(255 ^ masks.count);
  for (size_t k = 1; k < 20; ++k) expected.U32(uint32_t(4000 + k) ^ masks.id);
  for (size_t k = 0; k < 255 - 19; ++k) expected.U32(uint32_t(fight->Npcs[k].ManId) ^ masks.id);
  expected.U32(NextStamp()).U8(Check(223));
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(SentOne(), expected.str());
}

}  // namespace
