// The battle's result: which rule gives which code, the opening guard, the wait before the one
// report and which report goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// Two kinds so that a rule can name an NPC that is not on the field: SetUp places only a kGuard,
// so a rule for kBoss has nobody to match.
constexpr int32_t kBoss = 60001, kGuard = 60002;

// Starts each test with the own fighter alone in camp 1 against one living guard of camp 2, 6 s
// into the battle. The tests then change rules or fighters, evaluate, and compare the code kept in
// the battle with the messages sent. The codes build on each other: leaving early turns 1 into 101
// and 22 into 222, and a result report adds 1000, so 22 becomes 1022 and 222 becomes 1222.
class BattleResultTest : public SenderTest {
 protected:
  void SetUp() override {
    // Has to come first, because the lines below write to the battle and move the clock that the
    // base fixture supplies.
    SenderTest::SetUp();
    ManManager.Create(kOwnId).AddOwnMan();
    Human& own = fight->Players[0];
    own.Life = 100;
    own.Arrived = 1;
    fight->CampCount1 = 1;  // alone in camp 1: a solo battle
    fight->CampCount2 = 0;
    Enemy(0, kGuard);
    // Both stopwatches start before the clock moves, so each reads 6000 ms when a test begins.
    // Time limits are judged against that: 5 s has passed, while 6 s has not, since the limit must
    // be exceeded.
    fight->BattleTimer.Reset();
    fight->ResultTimer.Reset();
    clock.Advance(6000);  // past the opening guard
  }
  // Puts a living NPC of camp 2 in the slot. The fighter list is rebuilt after the life is set, so
  // that the rules count the newcomer as standing.
  Human& Enemy(size_t slot, int32_t kind) {
    Human& n = Npc(slot, kind, 2);
    n.Life = 50;
    fight->RebuildFighterList();
    return n;
  }
  // Writes the dead state directly and rebuilds the list. It asks for no result check, so a test
  // must evaluate by itself or set the request flag.
  void Kill(Human& h) {
    h.Dead = 1;
    h.Life = 0;
    fight->RebuildFighterList();
  }
  // Evaluates as the logic step does; answers the codes of the messages it sent.
  std::vector<int> Evaluate() {
    fight->UpdateResult();
    std::vector<int> codes;
    // The first byte of a message is its code. The cast matters because 229 and 230 lie above 127
    // and would come out negative where char is signed. Sent() has to hand over each message once,
    // or the "reported once" checks would see the old report again.
    for (const std::string& m : Sent()) codes.push_back(uint8_t(m.at(0)));
    return codes;
  }
  std::vector<int> EvaluateAfter(int64_t ms) {
    clock.Advance(ms);
    return Evaluate();
  }
  Human& Own() { return fight->Players[0]; }
  // Adds a living ally in camp 1. With CampCount1 at 2 the battle is no longer solo, so a report
  // goes as 230 instead of 229, and the own death alone no longer fells the camp.
  void SecondPlayer() {
    Human& p = fight->Players[1];
    p.InUse = 1;
    p.Camp = 1;
    p.Life = 100;
    p.ManId = p.NpcKind = 4001;
    fight->PlayerCount = 2;
    fight->CampCount1 = 2;
    fight->RebuildFighterList();
  }

  using Nothing = std::vector<int>;
};

TEST_F(BattleResultTest, TheFirstFiveSecondsEvaluateNothingUnlessForced) {
  fight->CampRules[1].KillNpcKind = kGuard;
  Kill(fight->Npcs[0]);
  struct Case {
    int64_t sinceStart;
    bool forced;
    uint16_t code;
  };
  // At exactly 5000 ms the guard still holds unless the evaluation is forced; 5001 ms is the first
  // moment an unforced one gets through.
  for (const Case& c : {Case{5000, false, 0}, Case{5000, true, 22}, Case{5001, false, 22}}) {
    // Clears the 22 the forced case leaves behind, so that the next case has to reach its code
    // anew.
    fight->SetResultCode(0);
    fight->BattleTimer.Reset();
    clock.Advance(c.sinceStart);
    fight->ForceResult = c.forced;
    EXPECT_EQ(Evaluate(), Nothing{});
    EXPECT_EQ(fight->ResultCode(), c.code) << c.sinceStart << " forced " << c.forced;
    // The force flag is used up by the evaluation, so a test that wants a second forced one must
    // set it again.
    EXPECT_EQ(fight->ForceResult, 0);
  }
}

// A request of the battle's first 5 s is not lost when the step clears its flags.
TEST_F(BattleResultTest, ACheckAskedForInTheFirstFiveSecondsRunsWhenTheyAreOver) {
  fight->CampRules[1].KillNpcKind = kGuard;
  fight->BattleTimer.Reset();
  clock.Advance(1000);
  Kill(fight->Npcs[0]);
  // This stands in for the request a death would raise. LogicStep clears it, so the check has to
  // survive in ResultCheckHeld until the guard ends.
  fight->ResultCheckRequest = 1;
  for (int step = 0; step < 200; ++step) {  // 4 s more: still inside the guard
    fight->LogicStep();
    clock.Advance(20);
  }
  EXPECT_EQ(fight->ResultCode(), 0) << "nothing is judged inside the guard";
  // The loop's steps ran from 1000 to 4980 ms and left the clock at exactly 5000. One more
  // millisecond makes 5001, just past the guard.
  clock.Advance(1);
  fight->LogicStep();
  EXPECT_EQ(fight->ResultCode(), 22) << "the held check runs at the first step after it";
  EXPECT_EQ(fight->ResultCheckHeld, 0);
}

// One evaluation of a running battle (kind 1 unless the case changes it, two camp-1 players, so
// no report yet): the code the rules give.
TEST_F(BattleResultTest, EachRuleGivesItsCode) {
  struct Case {
    const char* name;
    std::function<void()> set;
    uint16_t code;
  };
  const Case cases[] = {
      {"nothing holds", [] {}, 0},
      {"record 1's NPC kind killed",
       [this] {
         fight->CampRules[1].KillNpcKind = kGuard;
         Kill(fight->Npcs[0]);
       },
       22},
      {"record 0's NPC kind killed",
       [this] {
         fight->CampRules[0].KillNpcKind = kGuard;
         Kill(fight->Npcs[0]);
       },
       11},
      {"kind-0 rules do nothing for an NPC of kind 0",
       [this] {
         // The living guard keeps camp 2 standing and no kBoss exists, so the only possible match
         // is an unset kill rule with the dead NPC of kind 0. Treating that as a kill would end
         // the battle.
         fight->CampRules[1].KillNpcKind = kBoss;
         Kill(Enemy(1, 0));
       },
       0},
      {"the NPC kill rules are off in battle kind 28",
       [this] {
         fight->BattleKind = 28;
         fight->CampRules[1].KillNpcKind = kGuard;
         Kill(fight->Npcs[0]);
       },
       0},
      {"record 0's time passed", [this] { fight->CampRules[0].TimeLimitSec = 5; },
       11},
      {"record 1's time passed", [this] { fight->CampRules[1].TimeLimitSec = 5; },
       22},
      {"record 1's time not yet passed",
       [this] { fight->CampRules[1].TimeLimitSec = 6; }, 0},
      {"standing on record 1's goal cell",
       [this] {
         // X is the column and Y the row, here the cell the own fighter occupies.
         fight->CampRules[1].RuleGoalX = 34;
         fight->CampRules[1].RuleGoalY = 12;
       },
       22},
      {"walking over record 0's goal cell",
       [this] {
         fight->CampRules[0].RuleGoalX = 34;
         fight->CampRules[0].RuleGoalY = 12;
         // The cell is the right one, but a fighter still on his way has not reached it; the goal
         // counts only on arrival.
         Own().Arrived = 0;
       },
       0},
      {"record 1's NPC weakened while its hurt flash runs",
       [this] {
         fight->CampRules[1].WeakenNpcKind = kGuard;
         // The limit equals the guard's life of 50, so a life at the limit already counts as
         // weakened.
         fight->CampRules[1].WeakenLife = 50;
         fight->Npcs[0].HurtEffect = 3;
       },
       22},
      {"weakened without the hurt flash",
       [this] {
         fight->CampRules[1].WeakenNpcKind = kGuard;
         fight->CampRules[1].WeakenLife = 50;
       },
       0},
      {"the own death with LoseOnOwnDeath",
       [this] {
         // The ally still stands, so the camp has not fallen: the code is 1 for the own death, not
         // 11.
         fight->CampRules[0].LoseOnOwnDeath = 1;
         Kill(Own());
       },
       1},
      {"battle kind 25: the own death leaves early",
       [this] {
         fight->BattleKind = 25;
         fight->CampRules[0].LoseOnOwnDeath = 1;
         Kill(Own());
       },
       101},
      {"the own camp fell",
       [this] {
         Kill(Own());
         Kill(fight->Players[1]);
       },
       11},
      {"own camp 3 and dead",
       [this] {
         // The ally shares camp 3 and is alive, yet the own death is enough here, unlike in camp
         // 1, where the code would stay 0.
         Own().Camp = fight->Players[1].Camp = 3;
         Kill(Own());
       },
       11},
      {"not counted: the own side fell",
       [this] {
         // Nobody dies: hidden fighters are left out of the count, and a side with nobody counted
         // has fallen. The rebuild is needed for the list to take in the change.
         Own().Hidden = fight->Players[1].Hidden = 1;
         fight->RebuildFighterList();
       },
       11},
      {"on map 16013 the standing own fighter holds its camp",
       [this] {
         fight->MapId = 16013;
         Own().Hidden = fight->Players[1].Hidden = 1;
         fight->RebuildFighterList();
       },
       0},
      {"on map 16014 the standing own fighter holds camp 2",
       [this] {
         fight->MapId = 16014;
         Own().Camp = fight->Players[1].Camp = 2;
         // The guard moves to camp 1 to stay an enemy. Left in camp 2, he would keep the own side
         // standing and the case would prove nothing about the map.
         fight->Npcs[0].Camp = 1;
         Own().Hidden = fight->Players[1].Hidden = 1;
         fight->RebuildFighterList();
       },
       0},
      {"camp 2 not counted off those maps: the own side fell",
       [this] {
         Own().Camp = fight->Players[1].Camp = 2;
         fight->Npcs[0].Camp = 1;
         Own().Hidden = fight->Players[1].Hidden = 1;
         fight->RebuildFighterList();
       },
       11},
      {"the other camp fell without the elimination rule",
       [this] { Kill(fight->Npcs[0]); }, 0},
      {"the other camp fell, elimination rule set",
       [this] {
         fight->CampRules[1].EliminationRule = 1;
         Kill(fight->Npcs[0]);
       },
       22},
      {"elimination is off in battle kind 20",
       [this] {
         fight->BattleKind = 20;
         fight->CampRules[1].EliminationRule = 1;
         Kill(fight->Npcs[0]);
       },
       0},
      {"battle kinds 11, 13, 15 count nobody: neither fall nor elimination",
       [this] {
         fight->BattleKind = 13;
         fight->CampRules[1].EliminationRule = 1;
         // Everyone is dead on both sides and the elimination rule is set, so either count would
         // give a code if this kind used it.
         Kill(Own());
         Kill(fight->Players[1]);
         Kill(fight->Npcs[0]);
       },
       0},
      {"watching the camp-2 side die out",
       [this] {
         fight->JoinMode = 6;
         Own().Camp = fight->Players[1].Camp = 0;
         Kill(fight->Npcs[0]);
       },
       3},
      {"mode 1: the own life at 1",
       [this] {
         fight->CampRules[0].RuleMode = 1;
         Own().Life = 1;
       },
       1},
      {"mode 1: an enemy at 1 life is out, no elimination rule needed",
       [this] {
         fight->CampRules[0].RuleMode = 1;
         // In mode 1 a fighter at 1 life is out without being dead, so the list must be rebuilt
         // after the change.
         fight->Npcs[0].Life = 1;
         fight->RebuildFighterList();
       },
       22},
      {"mode 1: the own life at 1 after the leave click",
       [this] {
         fight->CampRules[0].RuleMode = 1;
         Own().Life = 1;
         fight->LeaveEarly = 1;
       },
       101},
      {"mode 1: the other side out after the leave click",
       [this] {
         fight->CampRules[0].RuleMode = 1;
         fight->Npcs[0].Life = 1;
         fight->LeaveEarly = 1;
         fight->RebuildFighterList();
       },
       222},
      {"mode 1 keeps the elimination rule's kinds: none in battle kind 27",
       [this] {
         fight->BattleKind = 27;
         fight->CampRules[0].RuleMode = 1;
         fight->Npcs[0].Life = 1;
         fight->RebuildFighterList();
       },
       0},
      {"mode 1 keeps the record rules' kinds: none in battle kind 28",
       [this] {
         fight->BattleKind = 28;
         fight->CampRules[0].RuleMode = 1;
         // One second is long past at 6 s, so this limit would give 22 in a kind that uses the
         // record rules.
         fight->CampRules[1].TimeLimitSec = 1;
       },
       0},
      {"mode 1's fall rule runs in battle kind 28 too",
       [this] {
         fight->BattleKind = 28;
         fight->CampRules[0].RuleMode = 1;
         Own().Life = fight->Players[1].Life = 1;
         fight->RebuildFighterList();
       },
       11},
      {"mode 1 is off in battle kind 22",
       [this] {
         fight->BattleKind = 22;
         fight->CampRules[0].RuleMode = 1;
         Own().Life = 1;
       },
       0},
      {"mode 2 keeps only the watcher rule",
       [this] {
         fight->CampRules[0].RuleMode = 2;
         // Under mode 0 these settings would end the battle, by the own death or by the fall of
         // the camp; mode 2 ignores both.
         fight->CampRules[0].LoseOnOwnDeath = 1;
         Kill(Own());
         Kill(fight->Players[1]);
       },
       0},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once, so the loop first closes that battle. Each case
    // then gets a fresh one, and the framework's own TearDown closes the last.
    TearDown();
    SetUp();
    SecondPlayer();
    c.set();
    fight->ForceResult = 1;
    EXPECT_EQ(Evaluate(), Nothing{}) << c.name;
    EXPECT_EQ(fight->ResultCode(), c.code) << c.name;
  }
}

TEST_F(BattleResultTest, ASoloKillIsReportedAs229AfterFifteenSecondsOrASecondAfterLeaving) {
  struct Case {
    bool leaveClick;
    int64_t wait;
    uint16_t waiting, reported;
  };
  // The wait counts from the evaluation that found the result, not from SetUp: otherwise 6000 +
  // 15000 ms would already be over the limit. The click falls in the same millisecond as the
  // result, so its 1000 ms run from both. In either case the report goes one millisecond after the
  // wait.
  for (const Case& c : {Case{false, 15000, 22, 1022}, Case{true, 1000, 222, 1222}}) {
    TearDown();
    SetUp();
    fight->CampRules[1].KillNpcKind = kGuard;
    Kill(fight->Npcs[0]);
    EXPECT_EQ(Evaluate(), Nothing{});
    EXPECT_EQ(fight->ResultCode(), 22);
    if (c.leaveClick) {
      fight->LeaveEarly = fight->ForceResult = 1;  // the result strip's click
      EXPECT_EQ(Evaluate(), Nothing{});
    }
    EXPECT_EQ(EvaluateAfter(c.wait), Nothing{}) << c.wait;
    EXPECT_EQ(fight->ResultCode(), c.waiting);
    EXPECT_EQ(EvaluateAfter(1), std::vector<int>{229});
    EXPECT_EQ(fight->ResultCode(), c.reported);
    EXPECT_EQ(EvaluateAfter(20000), Nothing{}) << "reported once";
    EXPECT_EQ(fight->ResultCode(), c.reported);
  }
}

TEST_F(BattleResultTest, ResultsReportedAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> set;
    uint16_t code;
    int message;
  };
  // The clock stays at 6 s throughout, well short of the 15 s wait, so a message here shows that
  // the wait was skipped. Battle kind 29 sends 230 even in a solo battle, while a forced end picks
  // 229 or 230 by whether the battle is solo.
  const Case cases[] = {
      {"battle kind 29, own death with LoseOnOwnDeath: leave",
       [this] {
         fight->BattleKind = 29;
         fight->CampRules[0].LoseOnOwnDeath = 1;
         Kill(Own());
       },
       1033, 230},
      {"forced end, solo", [this] { fight->SetResultCode(6); }, 1006, 229},
      {"forced end with a second player",
       [this] {
         SecondPlayer();
         fight->SetResultCode(6);
       },
       1006, 230},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.set();
    fight->ForceResult = 1;
    EXPECT_EQ(Evaluate(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(fight->ResultCode(), c.code) << c.name;
  }
}

TEST_F(BattleResultTest, AWatcherReportsTheEndWith230AfterFifteenSeconds) {
  fight->JoinMode = 6;
  // A watcher belongs to no camp, and camp 0 does not count as solo, which is why the report is
  // 230.
  Own().Camp = 0;
  fight->CampCount1 = 0;
  Kill(fight->Npcs[0]);
  EXPECT_EQ(Evaluate(), Nothing{});
  EXPECT_EQ(fight->ResultCode(), 3);
  EXPECT_EQ(EvaluateAfter(15000), Nothing{});
  EXPECT_EQ(EvaluateAfter(1), std::vector<int>{230});
  EXPECT_EQ(fight->ResultCode(), 1003);
}

TEST_F(BattleResultTest, TwoPlayersWinBy230AndLoseWithoutAReport) {
  SecondPlayer();
  fight->CampRules[1].EliminationRule = 1;
  Kill(fight->Npcs[0]);
  EXPECT_EQ(EvaluateAfter(0), Nothing{});
  EXPECT_EQ(EvaluateAfter(15001), std::vector<int>{230});
  EXPECT_EQ(fight->ResultCode(), 1022);

  // The losing half needs a new battle, because the first one ends with the final code 1022.
  TearDown();
  SetUp();
  SecondPlayer();
  fight->CampRules[1].EliminationRule = 1;
  Kill(Own());
  Kill(fight->Players[1]);
  EXPECT_EQ(Evaluate(), Nothing{});
  EXPECT_EQ(fight->ResultCode(), 11);
  EXPECT_EQ(EvaluateAfter(60000), Nothing{}) << "the server ends a lost battle";
  EXPECT_EQ(fight->ResultCode(), 11);
}

// A waiting result the exclusions hold back stays unreported.
TEST_F(BattleResultTest, KindsAndMapsThatHoldTheReportBack) {
  // The wait is over in each case, so the code tells the outcome: above 1000 the report went,
  // otherwise it was held. Kind 13 shows both, holding 222 after an early leave but reporting 22
  // as 1022.
  struct Case {
    uint8_t kind;
    uint16_t ownMap;
    uint16_t code;
    bool leaveEarly;
    uint16_t after;  // the code after the wait
  };
  const Case cases[] = {
      {13, 0, 22, true, 222},      {13, 0, 22, false, 1022},    {14, 0, 22, false, 22},
      {20, 0, 22, true, 222},      {27, 0, 22, false, 22},      {1, 0, 22, true, 1222},
      {19, 17128, 22, false, 22},  {19, 17340, 22, false, 22},  {19, 17130, 22, false, 1022},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SecondPlayer();
    // The map comes from the own man, not from the battle's MapId. In battle kind 19, 17128 and
    // 17340 hold the report back and 17130 lets it go.
    if (Twb_Man* man = GetOwnMan()) man->map = c.ownMap;
    fight->BattleKind = c.kind;
    fight->SetResultCode(c.code);
    fight->ResultTimer.Reset();
    fight->LeaveEarly = c.leaveEarly;
    fight->ForceResult = 1;
    // This first pass, with no time elapsed, takes in the early leave and turns 22 into 222. The
    // second pass then meets a wait that has run out.
    Evaluate();
    const std::vector<int> sent = EvaluateAfter(15001);
    EXPECT_EQ(fight->ResultCode(), c.after) << int(c.kind) << " map " << c.ownMap;
    EXPECT_EQ(sent, c.after > 1000 ? std::vector<int>{230} : Nothing{}) << int(c.kind);
  }
}

TEST_F(BattleResultTest, AReturningFighterOfAnotherCampWithdrawsAWaitingResult) {
  fight->CampRules[1].KillNpcKind = kGuard;
  Kill(fight->Npcs[0]);
  Evaluate();
  // The argument is the returning fighter's camp; the own fighter is in camp 1.
  fight->ResetResultWait(1);
  EXPECT_EQ(fight->ResultCode(), 22) << "the own camp withdraws nothing";
  // Ten seconds of the first wait are used up. If the reset did not start a new one, the
  // evaluation 15000 ms later would stand at 25000 and report.
  clock.Advance(10000);
  fight->ResetResultWait(2);
  EXPECT_EQ(fight->ResultCode(), 0);
  EXPECT_EQ(fight->LastResult, 0);
  EXPECT_EQ(fight->ResultTimer.ElapsedMs(), 0u)
      << "the stopwatch restarts (the own action's time reads it)";
  EXPECT_EQ(Evaluate(), Nothing{});
  EXPECT_EQ(fight->ResultCode(), 22) << "the dead NPC still decides: a new wait";
  EXPECT_EQ(EvaluateAfter(15000), Nothing{}) << "the first wait would have ended";
  EXPECT_EQ(EvaluateAfter(1), std::vector<int>{229});
  fight->ResetResultWait(2);
  EXPECT_EQ(fight->ResultCode(), 1022) << "a reported result is final";
}

TEST_F(BattleResultTest, TheRaceRunnerFinishesOnHisCampsCellOnce) {
  struct Case {
    uint8_t camp, column, row;
    bool runner;
    uint16_t code;
  };
  // Camp 1 finishes in row 26 and camp 2 in row 83, both in column 66. The third case stands on
  // the other camp's cell, and the last on the right cell without being the runner. Battle kind 11
  // does not judge fallen camps, so a code 11 can only come from the finish.
  const Case cases[] = {{1, 66, 26, true, 11},
                        {2, 66, 83, true, 11},
                        {1, 66, 83, true, 0},
                        {1, 66, 26, false, 0}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    fight->BattleKind = 11;
    Own().Camp = c.camp;
    Own().CellX = c.column;
    Own().CellY = c.row;
    fight->RaceRunnerId = c.runner ? kOwnId : kOwnId + 1;
    fight->ForceResult = 1;
    // Called directly instead of through Evaluate, because the whole message is compared below and
    // not just its first byte.
    fight->UpdateResult();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(fight->ResultCode(), c.code) << int(c.camp) << " " << int(c.row);
    EXPECT_EQ(sent.size(), c.code ? 1u : 0u) << int(c.row);
    if (sent.empty()) continue;
    EXPECT_EQ(sent[0], std::string("\x9B\x11")) << "race finish";
    // The evaluation above used up the flag. With it set again and the runner still on the cell, a
    // second finish message would go out if nothing remembered the first.
    fight->ForceResult = 1;
    fight->UpdateResult();
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "sent once though evaluated again";
  }
}

TEST_F(BattleResultTest, SoloMeansTheOwnFighterAloneInItsCampAndNobodyElse) {
  struct Case {
    uint8_t camp, c1, c2, other;
    bool solo;
  };
  // The count that matters is that of the own camp: CampCount1, CampCount2, or CampCountOther for
  // camp 3. It must be 1 and the other two 0. The guard from SetUp is in camp 2 throughout, so
  // NPCs do not spoil a solo battle.
  const Case cases[] = {{1, 1, 0, 0, true},  {1, 2, 0, 0, false}, {1, 1, 1, 0, false},
                        {2, 0, 1, 0, true},  {2, 0, 1, 1, false}, {3, 0, 0, 1, true},
                        {3, 1, 0, 1, false}, {0, 1, 0, 0, false}};
  // Each case writes the camp and all three counts, so nothing carries over and no fresh battle is
  // needed.
  for (const Case& c : cases) {
    Own().Camp = c.camp;
    fight->CampCount1 = c.c1;
    fight->CampCount2 = c.c2;
    fight->CampCountOther = c.other;
    EXPECT_EQ(fight->IsSoloBattle(), c.solo) << int(c.camp) << int(c.c1) << int(c.c2) << int(c.other);
  }
}

}  // namespace
