// The action gauges: the statuses' delays, the carried milliseconds, the hold below readiness
// during an action, and when nothing grows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/engine/tests/sender_fixture.h"

namespace {

// Time moves only through the fixture's clock, so each gain can be worked out exactly from the
// step, the delay and the milliseconds passed.
class ActionGaugesTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    Commute->connected = true;
    // The own fighter's step is 30 ms unless a test changes it, which makes an idle point cost 30
    // + 10 = 40 ms. The timer restarts here so that a test's first advance is all that counts.
    fight->Players[0].GaugeStepMs = 30;
    fight->Players[0].GaugeTimer.Reset();
  }
  Human& Own() { return fight->Players[0]; }
  // The points the fighter gains from 0 when `ms` pass before one growth.
  int32_t GainAfter(Human& h, int32_t ms) {
    h.Gauge = 0;
    // A carry left by an earlier measurement would lengthen this one, and the one-millisecond
    // difference ExpectDelay relies on would be lost.
    h.GaugeCarryMs = 0;
    h.GaugeTimer.Reset();
    clock.Advance(ms);
    fight->AdvanceGauges();
    return h.Gauge;
  }
  // The delay per point is exactly `d` when 40 points take 40 x (step + d) ms and one ms less
  // gives 39 (the gauge stays below the 42 an action holds it at).
  void ExpectDelay(Human& h, int32_t d, const std::string& label) {
    // For a step of 30 and a delay of 10 the span is 1,600 ms: 1,600 div 40 is 40, and 1,599 div
    // 40 is 39. A delay one higher would fail the first check, one lower the second.
    const int32_t span = 40 * (h.GaugeStepMs + d);
    EXPECT_EQ(GainAfter(h, span), 40) << label;
    EXPECT_EQ(GainAfter(h, span - 1), 39) << label;
  }
};

// A growth needs strictly more than one point's time. After the first growth 10 ms are carried; 30
// more make 40, which equals the cost and gives nothing, and the next millisecond makes 41 and
// gives the point.
TEST_F(ActionGaugesTest, IdleOwnFighterGainsAPointPerStepAndDelayAndCarriesTheRestOfTheStep) {
  clock.Advance(1000);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 25);        // 1000 div (30 + 10)
  EXPECT_EQ(Own().GaugeCarryMs, 10);  // 1000 mod 30
  clock.Advance(30);                  // 30 + 10 carried: the delayed step is not yet over
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 25);
  clock.Advance(1);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 26);
}

// Sealed, a point costs 30 + 1,400 = 1,430 ms. The first growth comes too early and must leave the
// timer running: 1,000 + 430 only equals the cost, and 1,431 passes it. If a growth without a
// point restarted the timer, a frequently updated gauge would never fill.
TEST_F(ActionGaugesTest, SealedOwnFighterLetsTheTimeAddUpUntilAPointIsWhole) {
  Own().Statuses[6] = 1;
  clock.Advance(1000);
  fight->AdvanceGauges();
  clock.Advance(430);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 0) << "1,430 ms make no point yet";
  clock.Advance(1);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 1);
}

// Each row sets the statuses on a cleared fighter and measures the delay that wins. The rows with
// two statuses fix the precedence: sealing beats poison, frostbite 60 beats paralysis with 210,
// but paralysis beats frostbite 30 with 200 instead of 150. So paralysis ranks between the severe
// and the mild frostbite, and reordering the rules would show here.
TEST_F(ActionGaugesTest, OwnFighterStatusesDecideTheDelayFirstRuleFirst) {
  struct Case {
    std::string label;
    std::function<void(Human&)> set;
    int32_t delay;
  };
  // Index and value are captured by copy because the returned function is called long after this
  // one has ended.
  const auto status = [](size_t i, int16_t v) { return [=](Human& h) { h.Statuses[i] = v; }; };
  // Poison costs 100 plus a tenth of its size, rounded down and held at 200: 35 gives 103, 109
  // gives 110, and 1,500 stops at 200. The sign does not matter, so -35 also gives 103. The
  // frostbite rows sit on both sides of the steps at 25, 50, 100 and 150.
  const Case cases[] = {
      {"idle", [](Human&) {}, 10},
      {"poisoned 35", status(5, 35), 103},
      {"poisoned 109", status(5, 109), 110},
      {"poisoned 1,500", status(5, 1500), 200},
      {"poisoned -35", status(5, -35), 103},
      {"frostbite 51", status(21, 51), 210},
      {"frostbite 100", status(21, 100), 210},
      {"frostbite 101", status(21, 101), 300},
      {"frostbite 150", status(21, 150), 300},
      {"frostbite 151", status(21, 151), 450},
      {"frostbite 50", status(21, 50), 150},
      {"frostbite 26", status(21, 26), 150},
      {"frostbite 25", status(21, 25), 90},
      {"frostbite 1", status(21, 1), 90},
      {"sealed", status(6, 1), 1400},
      {"unconscious", status(9, 1), 800},
      {"paralysed", status(3, 1), 200},
      {"ice poison", status(19, 1), 200},
      {"grave wound 151", status(23, 151), 150},
      {"grave wound 150", status(23, 150), 10},
      {"poison at the heart", status(26, 1), 90},
      {"resting", [](Human& h) { h.ActionCode = 9; }, 40},
      {"using an art", [](Human& h) { h.CurrentAction = 3; }, 20},
      {"sealed and poisoned", [](Human& h) { h.Statuses[6] = h.Statuses[5] = 1; }, 1400},
      {"frostbite 60 and paralysed", [](Human& h) { h.Statuses[21] = 60, h.Statuses[3] = 1; },
       210},
      {"paralysed and frostbite 30", [](Human& h) { h.Statuses[21] = 30, h.Statuses[3] = 1; },
       200},
  };
  for (const Case& c : cases) {
    Human& own = Own();
    // The same fighter serves every row, so a stronger status left from the row before would hide
    // the one being measured.
    own.Statuses.fill(0);
    own.ActionCode = own.CurrentAction = 0;
    c.set(own);
    ExpectDelay(own, c.delay, c.label);
  }
}

// Kinds 11 and 15 take their delay from RaceSlow, where 200 gives 40; kind 13 with RaceSlow 0
// gives no delay, and kind 19 ignores RaceSlow altogether. The seal would give 1,400 in each row
// if the status rules still ran.
TEST_F(ActionGaugesTest, RaceSlowDownAndWarModeReplaceTheStatusRules) {
  struct Case {
    uint8_t kind;
    int32_t raceSlow;
    int32_t delay;
  };
  for (const Case c : {Case{11, 200, 40}, Case{13, 0, 0}, Case{15, 200, 40}, Case{19, 200, 0}}) {
    Human& own = Own();
    fight->BattleKind = c.kind;
    own.Statuses.fill(0);
    own.Statuses[6] = 1;  // sealed: these kinds ignore it
    own.RaceSlow = c.raceSlow;
    const std::string label = "kind " + std::to_string(c.kind);
    ExpectDelay(own, c.delay, label);
    // In the kinds checked, growing the gauge also writes RaceSlow into Statuses[5], over the 0
    // set above. Kind 19 is left out because its row promises nothing about that status.
    if (c.kind != 19) {
      EXPECT_EQ(own.Statuses[5], c.raceSlow) << label << ": the poison shows it";
    }
  }
}

// The seal is set to prove that gathering overrides it: a point costs 31 ms instead of 1,430. The
// override goes by ManId, not by the place in Players, so with another man in place 0 the seal
// counts again.
TEST_F(ActionGaugesTest, AutomaticQiGatheringOfTheOwnManFillsAtOneMillisecondDelay) {
  Own().Statuses[6] = 1;
  fight->AutoQiGathering = 1;
  ExpectDelay(Own(), 1, "own man");
  Own().ManId = kOwnId + 1;
  ExpectDelay(Own(), 1400, "another man in the own place");
}

// A visible mercenary takes sealing, unconsciousness, poison and rest from its master, and its own
// seal counts for nothing. A hidden one goes by its own statuses at the NPC rates, hence 400
// rather than the master's 1,400. Poison 35 costs a plain NPC 93, ten less than a player.
TEST_F(ActionGaugesTest, NpcsAndMercenariesTakeTheirOwnRates) {
  fight->PlayerCount = 2;
  Human& master = fight->Players[1];
  master.InUse = 1;
  struct Case {
    std::string label;
    int32_t kind;
    uint8_t hidden;
    std::function<void(Human& npc, Human& master)> set;
    int32_t delay;
  };
  const Case cases[] = {
      {"idle NPC", 60001, 0, [](Human&, Human&) {}, 0},
      {"sealed NPC", 60001, 0, [](Human& n, Human&) { n.Statuses[6] = 1; }, 1000},
      {"unconscious NPC", 60001, 0, [](Human& n, Human&) { n.Statuses[9] = 1; }, 400},
      {"paralysed NPC", 60001, 0, [](Human& n, Human&) { n.Statuses[3] = 1; }, 600},
      {"poisoned NPC", 60001, 0, [](Human& n, Human&) { n.Statuses[5] = 35; }, 93},
      {"NPC with a lingering poison", 60001, 0, [](Human& n, Human&) { n.Statuses[11] = 1; }, 0},
      {"resting NPC", 60001, 0, [](Human& n, Human&) { n.ActionCode = 9; }, 40},
      {"striking NPC", 60001, 0, [](Human& n, Human&) { n.CurrentAction = 2; }, 20},
      {"master unconscious", Human::kMercenaryKind, 0,
       [](Human&, Human& m) { m.Statuses[9] = 1; }, 800},
      {"master sealed", Human::kMercenaryKind, 0, [](Human&, Human& m) { m.Statuses[6] = 1; },
       1400},
      {"master poisoned", Human::kMercenaryKind, 0, [](Human&, Human& m) { m.Statuses[5] = 35; },
       103},
      {"mercenary's own poison", Human::kMercenaryKind, 0,
       [](Human& n, Human&) { n.Statuses[20] = 1; }, 90},
      {"mercenary's poison at the heart", Human::kMercenaryKind, 0,
       [](Human& n, Human&) { n.Statuses[26] = 1; }, 0},
      {"mercenary sealed itself", Human::kMercenaryKind, 0,
       [](Human& n, Human&) { n.Statuses[6] = 1; }, 0},
      {"master resting", Human::kMercenaryKind, 0, [](Human&, Human& m) { m.ActionCode = 9; },
       40},
      {"hidden mercenary, master sealed", Human::kMercenaryKind, 1,
       [](Human& n, Human& m) { m.Statuses[6] = 1, n.Statuses[9] = 1; }, 400},
  };
  for (const Case& c : cases) {
    Human& npc = Npc(3, c.kind, 2);
    npc.Statuses.fill(0);
    master.Statuses.fill(0);
    npc.ActionCode = npc.CurrentAction = master.ActionCode = 0;
    npc.Hidden = c.hidden;
    // The master stands at index 1 of Players, so the link must name that place for his statuses
    // to be read.
    npc.LinkIndex = 1;
    npc.GaugeStepMs = 50;
    c.set(npc, master);
    ExpectDelay(npc, c.delay, c.label);
  }
}

TEST_F(ActionGaugesTest, AFighterInTheMiddleOfAnActionIsHeldBelowReadiness) {
  struct Case {
    uint8_t gauge, action;
    uint8_t after;
  };
  // Idle, 1,000 ms are worth 25 points: 40 becomes 65, and 250 stops at 255 instead of wrapping
  // round the byte. During an action the result is 42, whether the gauge started above or below
  // it.
  for (const Case c : {Case{255, 1, 42}, Case{40, 1, 42}, Case{40, 0, 65}, Case{250, 0, 255}}) {
    Own().Gauge = c.gauge;
    Own().CurrentAction = c.action;
    // The carry is not cleared between the rows. It stays below 30 ms, and even 1,029 div 40 is
    // 25, so the idle results do not depend on it.
    Own().GaugeTimer.Reset();
    clock.Advance(1000);
    fight->AdvanceGauges();
    EXPECT_EQ(Own().Gauge, c.after) << int(c.gauge) << " acting " << int(c.action);
  }
}

TEST_F(ActionGaugesTest, NothingGrowsWhileOfflineHeldByATalkLineOrForOtherPlayers) {
  fight->PlayerCount = 2;
  Human& other = fight->Players[1];
  other.InUse = 1;
  other.GaugeStepMs = 30;
  other.GaugeTimer.Reset();
  Human& npc = Npc(0, 60001, 2);
  npc.GaugeStepMs = 30;
  npc.GaugeTimer.Reset();
  Commute->connected = false;
  // The clock moves only once for all three growths. The last can give 1,000 div 40 = 25 and 1,000
  // div 30 = 33 only if the offline and the held growth left the timers alone.
  clock.Advance(1000);
  fight->AdvanceGauges();
  Commute->connected = true;
  BattleScreen->GaugesHeld = 1;
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge + npc.Gauge, 0);
  BattleScreen->GaugesHeld = 0;
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 25) << "the held time was not lost";
  EXPECT_EQ(npc.Gauge, 33);
  EXPECT_EQ(npc.GaugeCarryMs, 0) << "NPCs carry nothing over";
  EXPECT_EQ(other.Gauge, 0);
}

// Unlike a held gauge, a dead or stopped fighter's timer is restarted by the growth. Afterwards
// 100 ms give 100 div 40 = 2 and 100 div 30 = 3; had the first second been kept, they would be 27
// and 36.
TEST_F(ActionGaugesTest, DeadOrStoppedFightersGainNothingAndBuildNoTimeUp) {
  Human& npc = Npc(0, 60001, 2);
  npc.Dead = 1;
  npc.GaugeStepMs = 30;
  npc.GaugeTimer.Reset();
  Own().GaugeStepMs = 0;
  clock.Advance(1000);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge + npc.Gauge, 0);
  Own().GaugeStepMs = 30;
  npc.Dead = 0;
  clock.Advance(100);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 2) << "only the 100 ms since the last growth count";
  EXPECT_EQ(npc.Gauge, 3);
}

// A malformed step from the server: a negative one grows nothing, even where it cancels the delay
// (a point of 0 ms) instead of dividing by it.
TEST_F(ActionGaugesTest, ANegativeStepGrowsNothing) {
  Human& npc = Npc(0, 60001, 2);
  // Starting at 20 instead of 0 lets a loss of points show as well as a gain.
  npc.Gauge = Own().Gauge = 20;
  npc.GaugeStepMs = -5;
  npc.GaugeTimer.Reset();
  Own().GaugeStepMs = -10;  // idle delay 10
  clock.Advance(1000);
  fight->AdvanceGauges();
  EXPECT_EQ(Own().Gauge, 20);
  EXPECT_EQ(npc.Gauge, 20);
}

}  // namespace
