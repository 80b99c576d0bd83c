// The animation clock: whole 75 ms frames, the action show's phases at each cycle end with the
// skill label and the hit reports, the flashes and the cursor blink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"
#include "world/skills/kf_manager.h"

namespace {

// Drives AdvanceAnimation on a hand-moved clock, so each test decides how many frames pass.
// Messages land in the base fixture's queue and are read back as codes, 223 being the hit report.
class AnimationClockTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    // Names are keyed by the skill id without its last two digits: 101901 is found under 1019. The
    // tests that expect a label depend on this one entry.
    SkillData().Names = {{1019, "某剑法"}};
    fight->MoveTimer.Reset();
  }
  Human& Own() { return fight->Players[0]; }
  // The clock moves first, so the call sees the whole `ms` as elapsed. With `ms` 0 and `forced`
  // set, it shows what a call does when no frame is due.
  void Tick(int32_t ms, bool forced = false) {
    clock.Advance(ms);
    fight->AdvanceAnimation(forced);
  }
  // The codes of the messages queued since the last call.
  std::vector<int> SentCodes() {
    std::vector<int> codes;
    // An empty message becomes -1 instead of being skipped, so it still breaks a comparison with
    // the expected codes, and m[0] is not taken from an empty string.
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
  // One action cycle is 8 frames, 600 ms. Starting from tick 0, one Tick(kCycleMs) lands exactly
  // on the cycle end, where the phases change.
  static constexpr int32_t kCycleMs = 8 * 75;
};

// 400 ms hold 5 whole frames (375 ms), and the 25 ms left over are dropped. Were they kept, the
// next 75 ms would make 100 and give a sixth frame. A frame needs more than 75 ms, hence the extra
// 1 ms. MaxFramesPerTick keeps the largest step, 5, while AnimFrameCount adds up to 6.
TEST_F(AnimationClockTest, TheClockCatchesUpWholeFramesAfterAStall) {
  Tick(400);
  EXPECT_EQ(Own().AnimTick, 5);
  EXPECT_EQ(Own().AnimFrame, 5);
  EXPECT_EQ(fight->MaxFramesPerTick, 5);
  EXPECT_EQ(fight->AnimFrameCount, 5);
  Tick(75);
  EXPECT_EQ(Own().AnimTick, 5) << "75 ms are not yet over a frame";
  Tick(1);
  EXPECT_EQ(Own().AnimTick, 6);
  EXPECT_EQ(fight->MaxFramesPerTick, 5);
  EXPECT_EQ(fight->AnimFrameCount, 6);
}

TEST_F(AnimationClockTest, AnEarlyForcedCallAdvancesNoFrameButRunsTheFlashes) {
  Human& npc = Npc(2, 60001, 2);
  Own().HurtEffect = 1;
  npc.HealEffect = 12;
  // Tick 7 in phase 1 is one frame short of the cycle end, so a frame counted by mistake would
  // show up as a phase change too.
  Own().AnimTick = 7;
  Own().ActionPhase = 1;
  Tick(20);
  EXPECT_EQ(Own().HurtEffect, 1) << "an unforced call waits for the frame";
  Tick(0, true);
  EXPECT_EQ(Own().AnimTick, 7);
  EXPECT_EQ(Own().ActionPhase, 1);
  EXPECT_EQ(Own().HurtEffect, 2);
  EXPECT_EQ(npc.HealEffect, 0) << "a flash ends at 13";
  // 20 + 60 ms would be over a frame if the forced call had left the start time alone. Counted
  // from that call, only 60 ms have passed.
  Tick(60);
  EXPECT_EQ(Own().AnimTick, 7) << "the forced call restarted the clock";
}

// Walks one action through its phases: 1 to 2 at the first cycle end, with label and report, then
// 3 to 4, then 4 to idle with the action's fields cleared. Phase 2 does not end by time, so the
// test sets 3 itself.
TEST_F(AnimationClockTest, TheOwnSpecialAttackRunsItsPhasesAndReportsItsHitOnce) {
  Human& own = Own();
  own.PosX = 100;
  own.PosY = 200;
  own.CurrentAction = 3;
  own.ActionPhase = 1;
  own.AttackSkill = 101901;
  own.AttackSkillLevel = 7;
  own.AimCellX = own.TargetCellY = own.TargetCellX2 = 5;
  own.Reach = own.Reach2 = 3;
  Tick(kCycleMs);
  EXPECT_EQ(own.ActionPhase, 2);
  EXPECT_EQ(own.SkillLabelStep, 1);
  EXPECT_EQ(own.SkillLabelId, 101901);
  EXPECT_EQ(own.SkillLabel, "某剑法");
  // The label is centred by its length: three characters at 14 pixels each take off 42, giving 100
  // + 152 - 42 = 210.
  EXPECT_EQ(own.SkillLabelX, 100 + 152 - 7 * 6);
  EXPECT_EQ(own.SkillLabelY, 232);
  EXPECT_EQ(SentCodes(), std::vector<int>{223});
  Tick(kCycleMs);
  EXPECT_EQ(own.ActionPhase, 2) << "the effect show moves it on, not the clock";
  own.ActionPhase = 3;
  Tick(kCycleMs);
  EXPECT_EQ(own.ActionPhase, 4);
  EXPECT_EQ(own.CurrentAction, 3);
  Tick(kCycleMs);
  EXPECT_EQ(own.ActionPhase + own.CurrentAction + own.AttackSkill + own.AttackSkillLevel, 0);
  EXPECT_EQ(own.AimCellX + own.TargetCellY + own.TargetCellX2 + own.Reach + own.Reach2, 0);
  // The queue was emptied after the first cycle, so an empty list here means the later phases sent
  // no second report.
  EXPECT_TRUE(SentCodes().empty());
}

// An NPC's label takes off 15 pixels per character, a player's 14, and the own fighter starts one
// pixel further left than the rest. An empty text takes off nothing, so x stays at 252 or 253. In
// battle kind 15 the text is the same whatever the skill.
TEST_F(AnimationClockTest, SkillLabelsByFighterAndBattle) {
  struct Case {
    std::string label;
    uint8_t battleKind;
    bool npc;
    int32_t player;  // 0 the own fighter
    uint8_t action;
    int32_t skill;
    std::string text;
    int32_t x;
  };
  const Case cases[] = {
      {"own", 1, false, 0, 2, 101901, "某剑法", 252 - 42},
      {"other player", 1, false, 1, 2, 101901, "某剑法", 253 - 42},
      {"NPC", 1, true, 0, 2, 101901, "某剑法", 253 - 45},
      {"talisman thrown", 1, false, 0, 4, 360705, "生死符", 252 - 42},
      {"talisman as a strike", 1, false, 0, 2, 360705, "", 252},
      {"second talisman NPC", 1, true, 0, 4, 361601, "生死符", 253 - 45},
      {"NPC's nameless skill", 1, true, 0, 2, 385901, "", 253},
      {"unknown skill", 1, false, 0, 2, 999901, "", 252},
      {"bomb battle", 15, true, 0, 2, 385801, "丢置炸弹", 253 - 60},
      {"bomb battle player", 15, false, 1, 2, 101901, "丢置炸弹", 253 - 56},
  };
  // Player 1 is animated only when the count includes it; with a count of 1 its cases would get no
  // label.
  fight->PlayerCount = 2;
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    Human& h = c.npc ? Npc(1, 60001, 2) : fight->Players[size_t(c.player)];
    // A fresh record brings SkillLabelStep back to 0. The own fighter's record serves several
    // cases, and a label still running from the one before would block the new one. It also wipes
    // what Npc() stored, so InUse is set again.
    h = Human{};
    h.InUse = 1;
    h.PosX = 100;
    h.PosY = 10;
    h.ActionPhase = 1;
    h.CurrentAction = c.action;
    h.AttackSkill = c.skill;
    Tick(kCycleMs);
    EXPECT_EQ(h.SkillLabel, c.text) << c.label;
    EXPECT_EQ(h.SkillLabelX, c.x) << c.label;
    EXPECT_EQ(h.SkillLabelStep, 1) << c.label;
    h.InUse = 0;
  }
}

// A step other than 0 means a label is still showing. The cycle end then leaves both text and step
// alone, although skill 101901 has a name of its own.
TEST_F(AnimationClockTest, ARunningLabelIsNotReplaced) {
  Own().ActionPhase = 1;
  Own().AttackSkill = 101901;
  Own().SkillLabelStep = 12;
  Own().SkillLabel = "旧";
  Tick(kCycleMs);
  EXPECT_EQ(Own().SkillLabel, "旧");
  EXPECT_EQ(Own().SkillLabelStep, 12);
}

// In battle kind 1 only action 3 reports, and only at the end of phase 1. Kind 11 also reports a
// plain strike, in phase 1 or 3, unless HitSent is already set. In kind 12 action 5 reports on map
// 9602 but not on 9600.
TEST_F(AnimationClockTest, TheOwnHitReportByBattleKind) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t action, phase, hitSent;
    bool sent;
  };
  const Case cases[] = {
      {1, 0, 3, 1, 0, true},       {1, 0, 3, 3, 0, false},     {1, 0, 2, 1, 0, false},
      {11, 0, 2, 1, 0, true},      {11, 0, 2, 3, 0, true},     {11, 0, 2, 1, 1, false},
      {13, 0, 6, 3, 0, true},      {13, 0, 1, 1, 0, false},    {12, 9602, 5, 1, 0, true},
      {12, 9600, 5, 1, 0, false},  {12, 9600, 3, 1, 0, true},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    // Set anew for each case, because a report held back by an earlier HitSent would look like a
    // battle kind that does not report.
    fight->HitSent = c.hitSent;
    Own().CurrentAction = c.action;
    Own().ActionPhase = c.phase;
    Tick(kCycleMs);
    EXPECT_EQ(SentCodes(), c.sent ? std::vector<int>{223} : std::vector<int>{})
        << "kind " << int(c.kind) << " map " << c.map << " action " << int(c.action)
        << " phase " << int(c.phase) << " held " << int(c.hitSent);
  }
}

// The report needs all three: NpcThinker set, action 3, and a kind other than 44003. The phase
// moves from 1 to 2 in each case, so the animation does not depend on who reports.
TEST_F(AnimationClockTest, AnNpcReportsItsSpecialAttackOnlyWhenThisClientThinksForIt) {
  Human& own = Own();
  own.CellY = own.CellX = 10;
  struct Case {
    uint8_t thinker;
    int32_t kind;
    uint8_t action;
    bool sent;
  };
  const Case cases[] = {
      {1, 60001, 3, true}, {0, 60001, 3, false}, {1, 60001, 2, false}, {1, 44003, 3, false}};
  for (const Case& c : cases) {
    fight->NpcThinker = c.thinker;
    Human& npc = Npc(4, c.kind, 2);
    npc.CellY = npc.CellX = 11;
    npc.AimCellY = npc.AimCellX = npc.TargetCellY = npc.TargetCellX = 10;
    npc.CurrentAction = c.action;
    npc.ActionPhase = 1;
    fight->RebuildFighterList();  // the report names the own fighter on the aimed cell
    Tick(kCycleMs);
    EXPECT_EQ(npc.ActionPhase, 2);
    EXPECT_EQ(SentCodes(), c.sent ? std::vector<int>{223} : std::vector<int>{})
        << "thinker " << int(c.thinker) << " kind " << c.kind << " action " << int(c.action);
  }
}

// At the end of phase 4 both records drop action, skill and target cell. The skill level differs:
// the NPC loses it, the other player keeps 3. Reach stays 2 on both, hence the sum of 4.
TEST_F(AnimationClockTest, OtherPlayersAndNpcsEndTheirActionsWithoutTheOwnExtras) {
  fight->PlayerCount = 2;
  Human& other = fight->Players[1];
  other.InUse = 1;
  Human& npc = Npc(0, 60001, 2);
  for (Human* h : {&other, &npc}) {
    h->ActionPhase = 4;
    h->CurrentAction = 2;
    h->AttackSkill = 101901;
    h->AttackSkillLevel = 3;
    h->Reach = 2;
    h->TargetCellX = 9;
  }
  Tick(kCycleMs);
  EXPECT_EQ(other.ActionPhase + other.CurrentAction + other.AttackSkill + other.TargetCellX, 0);
  EXPECT_EQ(other.AttackSkillLevel, 3);
  EXPECT_EQ(npc.ActionPhase + npc.CurrentAction + npc.AttackSkill + npc.AttackSkillLevel, 0);
  EXPECT_EQ(other.Reach + npc.Reach, 4) << "only the own reach is cleared";
}

TEST_F(AnimationClockTest, TheCursorBlinksForThreeTicks) {
  fight->CursorBlink = 1;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    // 76 ms is the smallest step that gives a frame, so each pass moves the blink by one: 1, 2, 3,
    // then 0, where it stays.
    Tick(76);
    seen.push_back(fight->CursorBlink);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 0, 0}));
}

TEST_F(AnimationClockTest, OnlyPlayersWithinTheCountAnimate) {
  // The first record past the count is marked as in use, so only PlayerCount can keep it from
  // being animated.
  Human& beyond = fight->Players[size_t(fight->PlayerCount)];
  beyond.InUse = 1;
  beyond.HurtEffect = 1;
  Tick(400);
  EXPECT_EQ(beyond.AnimTick, 0);
  EXPECT_EQ(beyond.HurtEffect, 1);
}

}  // namespace
