// The per-step upkeep of the player fighters: landings and what a landing on an item asks, the
// standing own fighter's opening, ready prompt, mercenary report and replayed command, the
// synchronisation with the own role and the ends of the timed item effects.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/engine/tests/sender_fixture.h"
#include "battle/stage/status_display.h"
#include "tests/support/item_defs.h"
#include "ui/ports/war_port.h"

namespace {

// The war port's answers are set by the test instead of coming from real tables. Both lookups
// answer for ownId alone: another id gets no free slot and no move range, so a wrong id passed by
// the upkeep shows up as a failed expectation.
struct WarTables final : WarPort {
  bool HeroItemSlotFree(int32_t manId) const override { return manId == ownId && slotFree; }
  std::optional<uint8_t> DuelMoveRange(int32_t value) const override {
    // The 6 comes back as MoveRange when the shoe effect ends in a kind 13 battle. That test
    // starts from 2, so the two values cannot be mistaken for each other.
    if (value == ownId) return uint8_t(6);
    return std::nullopt;
  }
  int32_t ownId = 0;
  // Starts out as full slots; a test that wants the pickup request has to set it to true first.
  bool slotFree = false;
};

// Puts the own fighter at rest on a cell with a known anchor and with the opening already done, so
// that one CheckPickups call shows one rule at a time. Tests of the opening or of the watcher's
// hold set OpeningStage or WatchHold back to 0 themselves.
class PlayerUpkeepTest : public SenderTest {
 protected:
  static constexpr uint16_t kTally = 40421, kPlainItem = 2001, kSpecial = 58028;

  void SetUp() override {
    SenderTest::SetUp();
    // The layer takes the object over; war is a plain pointer kept to change its answers later and
    // must not be deleted here.
    war = &LayerAnswer<WarPort>(std::make_unique<WarTables>());
    war->ownId = kOwnId;
    // Stage 2 is past both opening steps. With a lower stage the first calls would centre the view
    // and flood the move costs.
    fight->OpeningStage = 2;
    fight->WatchHold = 1;
    Human& own = fight->Players[0];
    own.Arrived = 1;
    CellRecord& cell = fight->CellRecordAt(own.CellY, own.CellX);
    // A fighter stands 81 left of and 91 above this anchor, less the view offset. 500 - 81 = 419
    // and 300 - 91 = 209 are the destination LandOn uses.
    cell.PixelX = 500;
    cell.PixelY = 300;
  }

  // The own fighter walks onto its cell, where the item lies, and the step runs.
  void LandOn(uint16_t item, int32_t offX = 0, int32_t offY = 0) {
    Human& own = fight->Players[0];
    // Written on every call, also with 0, so an item left by an earlier case does not stay on the
    // cell.
    fight->CellRecordAt(own.CellY, own.CellX).ItemId = item;
    // A landing is the change of Arrived from 0 to 1; a fighter that already stands would not land
    // again, so the flag is dropped for each call.
    own.Arrived = 0;
    own.DestX = 419;
    own.DestY = 209;
    // The offset is the distance still to walk: up to 10 on each axis lands in this step, and a
    // larger one leaves the fighter walking.
    own.PosX = own.WaypointX = own.DestX + offX;
    own.PosY = own.WaypointY = own.DestY + offY;  // on its last waypoint: the step keeps it
    fight->CheckPickups();
  }
  std::vector<int> SentCodes() {
    std::vector<int> codes;
    // An empty message counts as -1, which no real code equals, so it fails the comparison instead
    // of being read out of bounds. The queue is emptied by the read, so each check sees only what
    // was sent since the one before.
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
  // Fills the first count slots of bag 1 and sets both of its counters. Slots past count are not
  // wiped, so a smaller count after a larger one relies on the counters alone.
  void HoldItems(int32_t count) {
    for (int32_t i = 0; i < count; ++i) role->bags[1][size_t(i)] = {1, 0, 0, 1, 0, 0};
    role->bagLen[1] = count;
    role->bagCount[1] = count;
  }

  WarTables* war = nullptr;
};

// Each row is one landing and expects a request (228), a notice, or neither. The items weigh 21
// and 20 against a carry bonus of 20, so 2002 just fits and kPlainItem is one too heavy. For a
// tally in kind 5 the bag is the limit: 299 held pieces leave room, 300 do not.
TEST_F(PlayerUpkeepTest, ALandingOnAnItemAsksForItOrSaysWhyNot) {
  DefineTestItem({.id = kPlainItem, .weight = 21});
  DefineTestItem({.id = 2002, .weight = 20});
  DefineTestItem({.id = kSpecial, .weight = 0});
  role->carryBonus = 20;
  struct Case {
    uint8_t kind;
    int32_t map;
    uint16_t item;
    uint8_t outcomeDecided;
    int32_t held;
    std::vector<int> codes;
    std::string notice;
  };
  const Case cases[] = {
      {5, 0, kTally, 1, 0, {}, "胜败已定,无法捡拾虎符/0"},
      {5, 0, kTally, 0, 300, {}, "空间不足/0"},
      {5, 0, 33733, 0, 299, {228}, ""},
      {5, 0, 2002, 1, 300, {228}, ""},  // not a tally: the weight decides
      {1, 0, kPlainItem, 0, 0, {}, "负重不足,无法捡拾/0"},
      {1, 0, 2002, 0, 0, {228}, ""},
      {1, 0, kSpecial, 0, 0, {}, ""},
      {12, 9602, kSpecial, 0, 0, {}, "负重不足,无法捡拾/0"},
      {12, 9604, kSpecial, 0, 0, {}, ""},
      {23, 0, kPlainItem, 0, 0, {228}, ""},  // asked once; the weight adds nothing
      {11, 0, 40425, 0, 0, {228}, ""},
      {13, 0, 2002, 0, 0, {}, ""},
  };
  // The same fight serves all rows, so every input a row depends on is set again before the
  // landing.
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->OutcomeDecided = c.outcomeDecided;
    HoldItems(c.held);
    notices->lines.clear();
    LandOn(c.item);
    EXPECT_EQ(SentCodes(), c.codes) << int(c.kind) << " item " << c.item;
    EXPECT_EQ(notices->lines,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << int(c.kind) << " item " << c.item;
  }
}

// The tallies are 40421..40425 and 33731..33733, the special items 58027..58030: a tally is asked
// for in kind 11, anything else not; a special item is never asked for in kind 1 and is refused
// in kind 12 on a siege map (where no pickup is sent at all).
TEST_F(PlayerUpkeepTest, TheTallyAndSpecialItemRangesEndWhereTheySay) {
  struct Case {
    uint8_t kind;
    uint16_t item;
    bool asked, refused;
  };
  // The values come in pairs on both sides of each range end, such as 40420 and 40421 or 58030 and
  // 58031, so a bound moved by one fails here.
  const Case cases[] = {
      {11, 40420, false, false}, {11, 40421, true, false},  {11, 40425, true, false},
      {11, 40426, false, false}, {11, 33730, false, false}, {11, 33731, true, false},
      {11, 33733, true, false},  {11, 33734, false, false}, {1, 58026, true, false},
      {1, 58027, false, false},  {1, 58030, false, false},  {1, 58031, true, false},
      {12, 58026, false, false}, {12, 58027, false, true},  {12, 58030, false, true},
      {12, 58031, false, false}};
  // A siege map, which the refusals in the kind 12 rows need; on map 9604 the same kind of item is
  // passed over without a notice.
  fight->MapId = 9601;
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    notices->lines.clear();
    LandOn(c.item);
    EXPECT_EQ(SentCodes(), c.asked ? std::vector<int>{228} : std::vector<int>{})
        << int(c.kind) << " " << c.item;
    EXPECT_EQ(notices->lines.size(), c.refused ? 1u : 0u) << int(c.kind) << " " << c.item;
  }
}

TEST_F(PlayerUpkeepTest, TheWarHeroReportsItsArrivalAndTakesAnItemIntoAFreeSlot) {
  fight->BattleKind = 19;
  CellRecord& cell = fight->CellRecordAt(12, 34);
  cell.ItemTag = 7;
  // The second byte selects the report: 12 for an arrival, 4 for a pickup. The 16-bit 12 and 34
  // after it are the row and column of the own cell, so the two twelves are unrelated.
  const std::string arrived = Bytes().U8(209).U8(12).U16(12).U16(34).str();
  LandOn(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{arrived}) << "no item: the arrival alone";
  LandOn(kPlainItem);
  EXPECT_EQ(Sent(), std::vector<std::string>{arrived}) << "every hero slot full";
  war->slotFree = true;
  LandOn(kPlainItem);
  // The arrival still goes first. The pickup adds the item id before the cell and the cell's
  // ItemTag, 7, at the end.
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{
                arrived, Bytes().U8(209).U8(4).U16(kPlainItem).U16(12).U16(34).U8(7).str()}));
}

TEST_F(PlayerUpkeepTest, AWalkerLandsWithinTenPixelsAndStandsOnTheCellAnchor) {
  struct Case {
    int32_t offX, offY;
    bool lands;
  };
  // The limit holds for each axis by itself and includes 10: an offset of 10,10 lands although the
  // straight distance is about 14, while 11 on one axis alone keeps the fighter walking.
  const Case cases[] = {{10, 10, true}, {-10, 0, true}, {11, 0, false}, {0, -11, false}};
  for (const Case& c : cases) {
    fight->PlayersMoved = 0;
    fight->ResultCheckRequest = 0;
    LandOn(0, c.offX, c.offY);
    const Human& own = fight->Players[0];
    EXPECT_EQ(own.Arrived, c.lands ? 1 : 0) << c.offX << "," << c.offY;
    EXPECT_EQ(fight->PlayersMoved, c.lands ? 1 : 0);
    EXPECT_EQ(fight->ResultCheckRequest, c.lands ? 1 : 0) << "battle kind 1 checks its result";
    if (c.lands) {
      // Landing at an offset of 10 must not leave the fighter 10 pixels off, so the position is
      // taken from the cell's anchor and not from where the walk stopped.
      EXPECT_EQ(own.PosX, 500 - 81 - fight->ViewX);
      EXPECT_EQ(own.RestY, 300 - 91 - fight->ViewY);
    }
  }
  fight->BattleKind = 5;
  fight->ResultCheckRequest = 0;
  LandOn(0);
  EXPECT_EQ(fight->ResultCheckRequest, 0) << "kind 5 decides its result otherwise";
}

TEST_F(PlayerUpkeepTest, TheBattleStepLandsTheOwnFighterAndClearsTheFlagsItRaised) {
  fight->PlayerCount = 1;
  LandOn(0, 30, 0);  // still walking
  // Placed after LandOn, which has just written item 0 to this cell. Moving PosX to 419 then
  // closes the 30 pixel gap, so the landing happens inside Step.
  fight->CellRecordAt(12, 34).ItemId = 2002;
  fight->Players[0].PosX = 419;
  EXPECT_EQ(fight->Step(), 0);
  EXPECT_EQ(fight->Players[0].Arrived, 1);
  EXPECT_EQ(SentCodes(), std::vector<int>{228});
  EXPECT_EQ(fight->PlayersMoved, 0) << "cleared at the end of the logic step";
  EXPECT_EQ(fight->ResultCheckRequest, 0);
}

TEST_F(PlayerUpkeepTest, ALandingOnACellPastTheGridStopsTheWalkAndTouchesNoCell) {
  Human& own = fight->Players[0];
  // Row 255 lies outside the grid. The position equals the destination, so the walk ends at once,
  // and the landing has to do without the cell's anchor and item.
  own.CellY = 255;
  own.Arrived = 0;
  own.PosX = own.DestX = own.WaypointX = 37;
  own.PosY = own.DestY = own.WaypointY = 38;
  fight->CheckPickups();
  EXPECT_EQ(own.Arrived, 1);
  EXPECT_EQ(own.PosX, 37) << "no cell anchor to snap to";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PlayerUpkeepTest, AnotherPlayerLandsSilentlyEvenOnAnItem) {
  // Covers slots 0 to 3, so the dead player and the free slot are within the loop and are passed
  // over by their state, not by the count.
  fight->PlayerCount = 4;
  // A dead player and a free slot do not walk.
  Human& dead = fight->Players[2];
  dead.InUse = dead.Dead = 1;
  // Both are put right on their destination, where a walking player would land; Arrived staying 0
  // shows that they were skipped.
  for (Human* h : {&dead, &fight->Players[3]}) h->PosX = h->DestX = h->PosY = h->DestY = 5;
  Human& other = fight->Players[1];
  other.InUse = 1;
  other.CellY = 12;
  other.CellX = 34;
  fight->CellRecordAt(12, 34).ItemId = kPlainItem;
  other.DestX = 419;
  other.DestY = 209;
  // 450 is 31 pixels from 419, so the first call keeps the player walking; 429 below is exactly 10
  // away and lands.
  other.PosX = 450;
  other.PosY = 209;
  fight->CheckPickups();
  EXPECT_EQ(other.Arrived, 0);
  EXPECT_EQ(other.CurrentAction, 1) << "walking";
  other.PosX = 429;
  fight->CheckPickups();
  EXPECT_EQ(other.Arrived, 1);
  EXPECT_EQ(other.CurrentAction, 0);
  EXPECT_EQ(other.PosX, 419 - fight->ViewX);
  EXPECT_EQ(fight->PlayersMoved, 1);
  // Battle kind 1 asks for a result check when the own fighter lands, but not for another player's
  // landing.
  EXPECT_EQ(fight->ResultCheckRequest, 0);
  EXPECT_TRUE(Sent().empty());
  for (const Human* h : {&dead, &fight->Players[3]}) EXPECT_EQ(h->Arrived + h->CurrentAction, 0);
}

TEST_F(PlayerUpkeepTest, TheFirstStandingStepsCentreTheViewThenFloodTheMoveCosts) {
  struct Case {
    uint8_t joinMode;
    int32_t mouseX;
  };
  fight->GridSize = 100;
  // The neighbour to the right of the own cell 12,34. Entering it costs 2, so a flood from the own
  // cell must leave 2 there.
  fight->CellFlagsAt(12, 35) = {.Exists = 1, .MoveCost = 2};
  // The first step moves the pointer from 17 to 400 for a fighter, while a watcher (join mode 6)
  // keeps it at 17. The flood in the second step runs for both.
  for (const Case& c : {Case{0, 400}, Case{6, 17}}) {
    fight->JoinMode = c.joinMode;
    fight->OpeningStage = 0;
    fight->MouseX = 17;
    fight->CentreDX = 0;
    // Wiped for each case, or the 2 left by the first one would hide a missing flood in the
    // second.
    fight->FloodCellAt(12, 35).FloodCost = 0;
    fight->CheckPickups();
    EXPECT_EQ(fight->OpeningStage, 1);
    EXPECT_EQ(fight->MouseX, c.mouseX) << "join mode " << int(c.joinMode);
    EXPECT_EQ(fight->FloodCellAt(12, 35).FloodCost, 0) << "no flood in the first step";
    fight->CheckPickups();
    EXPECT_EQ(fight->OpeningStage, 2);
    EXPECT_EQ(fight->FloodCellAt(12, 35).FloodCost, 2) << "flooded from the own cell";
  }
}

TEST_F(PlayerUpkeepTest, AWatcherIsHeldOnTheOwnRecordForThreeSeconds) {
  fight->BattleKind = 5;
  fight->JoinMode = 6;
  fight->WatchHold = 0;
  fight->BattleTimer.Reset();
  // The hold comes at 3000 ms exactly: 2999 is still too early, and one more millisecond is
  // enough.
  clock.Advance(2999);
  fight->CheckPickups();
  EXPECT_EQ(fight->WatchHold, 0);
  clock.Advance(1);
  fight->CheckPickups();
  EXPECT_EQ(fight->WatchHold, 1);
  // Only a watcher, and only in the headquarters battles.
  for (const auto& [kind, joinMode] : {std::pair{5, 0}, std::pair{1, 6}}) {
    fight->BattleKind = uint8_t(kind);
    fight->JoinMode = uint8_t(joinMode);
    // The three seconds are long over by now, so a hold that stays 0 is due to the battle kind or
    // the join mode alone.
    fight->WatchHold = 0;
    fight->CheckPickups();
    EXPECT_EQ(fight->WatchHold, 0) << kind << " " << joinMode;
  }
}

TEST_F(PlayerUpkeepTest, TheReadyPromptWaitsForAReadyUnbusyPlayer) {
  struct Case {
    uint8_t gauge, armed, pending, joinMode, gaugesHeld;
    uint8_t prompt;
  };
  // The first row is ready at gauge 43 with nothing in the way. Every later row changes one input,
  // so each condition is shown to stop the prompt by itself.
  const Case cases[] = {{43, 0, 0, 0, 0, 1}, {42, 0, 0, 0, 0, 0}, {43, 1, 0, 0, 0, 0},
                        {43, 0, 5, 0, 0, 0}, {43, 0, 0, 6, 0, 0}, {43, 0, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    fight->Players[0].Gauge = c.gauge;
    fight->CommandArmed = c.armed;
    fight->PendingCommand = c.pending;
    fight->JoinMode = c.joinMode;
    BattleScreen->GaugesHeld = c.gaugesHeld;
    fight->ReadyPrompt = 0;
    fight->CheckPickups();
    EXPECT_EQ(fight->ReadyPrompt, c.prompt)
        << int(c.gauge) << " " << int(c.armed) << " " << int(c.pending) << " " << int(c.joinMode);
  }
}

TEST_F(PlayerUpkeepTest, TheReadyPromptOpensTheCommandBarOnce) {
  fight->Players[0].Gauge = 43;
  fight->CheckPickups();
  // The display tick turns the prompt into an open command bar, and CommandArmed then keeps the
  // next upkeep step from raising it again.
  StatusDisplayTick(*fight);
  EXPECT_EQ(fight->CommandArmed, 1);
  EXPECT_EQ(fight->CommandStage, 1);
  fight->CheckPickups();
  EXPECT_EQ(fight->ReadyPrompt, 0) << "the bar is open: no new prompt";
}

TEST_F(PlayerUpkeepTest, AnIdleMercenaryIsReportedEveryStepAndTakesThePrompt) {
  fight->Players[0].Gauge = 43;
  fight->Players[0].LinkedNpc = 3;
  Human& mercenary = Npc(3, Human::kMercenaryKind, 1);
  // Two steps in a row show that the report is not sent just once. The gauge of 43 would otherwise
  // raise the ready prompt, so its 0 shows that the report takes its place.
  for (int step = 0; step < 2; ++step) {
    fight->CheckPickups();
    EXPECT_EQ(SentCodes(), std::vector<int>{226}) << "step " << step;
    EXPECT_EQ(fight->ReadyPrompt, 0);
  }
  mercenary.CurrentAction = 1;
  fight->CheckPickups();
  EXPECT_TRUE(Sent().empty()) << "the mercenary acts";
  mercenary.CurrentAction = 0;
  fight->AutoMode = 1;
  fight->CheckPickups();
  EXPECT_TRUE(Sent().empty()) << "automatic control";
}

TEST_F(PlayerUpkeepTest, AReadyArmedFighterReplaysTheRepeatedAndContinuedCommand) {
  Human& own = fight->Players[0];
  fight->Commands[7].Enabled = fight->Commands[8].Enabled = 1;
  // Set again before each part, so that what one replay did to the gauge or the bar does not
  // decide the next one.
  const auto readyAndArmed = [&] {
    own.Gauge = 43;
    fight->CommandArmed = 1;
  };
  readyAndArmed();
  fight->RepeatPending = 1;
  fight->RepeatStage = 1;
  fight->RepeatCommand = 7;
  fight->CheckPickups();
  EXPECT_EQ(fight->RequestedCommand, 7);
  EXPECT_EQ(own.ActionCode, 7);
  EXPECT_EQ(SentCodes(), std::vector<int>{222}) << "the repeated command acted";
  // Cleared so that the continued command is the only one stored and the second 222 can come from
  // nothing else.
  fight->RepeatPending = 0;
  readyAndArmed();
  fight->ContinuePending = 1;
  fight->ContinueStage = 1;
  // Index 1 holds the command. The aim is stored apart from it and must be back in AimY and AimX
  // when the command acts, since there is no click to supply it.
  fight->ContinueValues[1] = 8;
  fight->ContinueAimY = 40;
  fight->ContinueAimX = 41;
  fight->CheckPickups();
  EXPECT_EQ(own.ActionCode, 8);
  EXPECT_EQ(SentCodes(), std::vector<int>{222}) << "the continued command acted";
  EXPECT_EQ(fight->AimY, 40);
  EXPECT_EQ(fight->AimX, 41);
  readyAndArmed();
  // ContinuePending is still set and the bar is armed, so the gauge, one short of 43, is the only
  // thing that holds the replay back.
  own.Gauge = 42;
  fight->CheckPickups();
  EXPECT_TRUE(Sent().empty()) << "not ready: nothing replayed";
}

TEST_F(PlayerUpkeepTest, TheOwnVitalsFollowTheRoleAndARiseWaitsOutTheHealFlash) {
  Human& own = fight->Players[0];
  struct Case {
    uint8_t kind;
    int32_t roleInner, fighterInner;
    uint8_t flash;
    int32_t inner;
    uint8_t flashAfter;
    int32_t life;
  };
  // A fall is copied at once, even during a flash: 50 becomes 30 with the flash left at 4. A rise
  // from 50 to 80 is copied and starts the flash at 1, but with a flash running it stays at 50.
  // Kinds 11 and 19 copy neither inner power nor life.
  const Case cases[] = {
      {1, 30, 50, 0, 30, 0, 700}, {1, 80, 50, 0, 80, 1, 700}, {1, 50, 50, 0, 50, 0, 700},
      {1, 80, 50, 4, 50, 4, 700}, {1, 30, 50, 4, 30, 4, 700}, {11, 80, 50, 0, 50, 0, 9},
      {19, 30, 50, 0, 50, 0, 9},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    role->qi = 700;
    role->innerForce = c.roleInner;
    own.InnerPower = c.fighterInner;
    own.HealEffect = c.flash;
    own.Life = 9;
    fight->SyncPending = 1;
    fight->CheckPickups();
    // The request is used up in every case, also when the rise was held back or the kind copies
    // nothing.
    EXPECT_EQ(fight->SyncPending, 0);
    EXPECT_EQ(own.InnerPower, c.inner) << int(c.kind) << " " << c.roleInner << " " << int(c.flash);
    EXPECT_EQ(own.HealEffect, c.flashAfter);
    EXPECT_EQ(own.Life, c.life);
  }
}

TEST_F(PlayerUpkeepTest, ConfusionHandsAReadyFighterToTheAutomaticControlOnce) {
  Human& own = fight->Players[0];
  role->conditions[3] = 5;
  // Condition 10 is the confusion. Condition 3 is there to show that the statuses are copied even
  // while the hand-over still waits for the gauge.
  role->conditions[10] = 2;
  fight->SyncPending = 1;
  fight->CheckPickups();
  EXPECT_EQ(own.Statuses[3], 5);
  EXPECT_EQ(own.Camp, 1) << "not ready";
  EXPECT_EQ(fight->SyncPending, 1) << "tried again later";
  EXPECT_TRUE(Sent().empty());
  own.Gauge = 43;
  fight->CheckPickups();
  // The old camp is kept in SavedCamp before Camp becomes 3, so it is not lost by the hand-over.
  EXPECT_EQ(own.SavedCamp, 1);
  EXPECT_EQ(own.Camp, 3);
  EXPECT_EQ(own.ActionCode, 11);
  EXPECT_EQ(fight->AutoMode, 1);
  EXPECT_EQ(SentCodes(), (std::vector<int>{214, 222}));
  fight->SyncPending = 1;
  fight->CheckPickups();
  EXPECT_TRUE(Sent().empty()) << "already automatic";
}

TEST_F(PlayerUpkeepTest, ThePillAndShoeEffectsEndAfterTheirKindsLimits) {
  struct Case {
    uint8_t kind;
    int32_t map;
    int64_t pillMs, shoesMs;
  };
  // On map 700 in kind 13 the pills end at 60000 ms and the shoes another 60000 later; in the
  // other two rows all three effects end in the same step.
  const Case cases[] = {
      {13, 9601, 30000, 30000}, {13, 700, 60000, 120000}, {11, 700, 30000, 30000}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->Players[0].MoveRange = 2;
    // The three effects start at the same moment, so their order of ending depends on the limits
    // alone.
    for (std::optional<TGTime>* timer :
         {&fight->BerserkTimer, &fight->IronTimer, &fight->ShoesTimer}) {
      timer->emplace();
      (*timer)->Reset();
      (*timer)->Text = "甲";
    }
    notices->lines.clear();
    clock.Advance(c.pillMs - 1);
    fight->CheckPickups();
    EXPECT_TRUE(notices->lines.empty()) << int(c.kind) << " " << c.map;
    clock.Advance(1);
    fight->CheckPickups();
    std::vector<std::string> ended = {"甲使用狂暴丹结束/0", "甲使用铁甲丸结束/0"};
    // With equal limits the shoes' notice belongs to this step and comes last; otherwise the shoes
    // must still be running without a notice.
    if (c.shoesMs == c.pillMs) ended.push_back("甲使用不平衡慢跑鞋结束/0");
    EXPECT_EQ(notices->lines, ended) << int(c.kind) << " " << c.map;
    EXPECT_FALSE(fight->BerserkTimer || fight->IronTimer);
    // Advances by 0 when the limits are equal; the extra step then finds the timer already gone.
    clock.Advance(c.shoesMs - c.pillMs);
    fight->CheckPickups();
    EXPECT_FALSE(fight->ShoesTimer);
    EXPECT_EQ(fight->Players[0].MoveRange, c.kind == 13 ? 6 : 2) << "the duel role's range";
  }
}

TEST_F(PlayerUpkeepTest, TheRunningShoesOfTheWallBattleEndAfterNinetySeconds) {
  fight->BattleKind = 15;
  fight->Players[0].MoveRange = 9;
  wb_NowTime = 200000;
  // The effect started 89999 ms ago, one short of the limit. The added millisecond makes it 90000,
  // which ends the effect and sets the move range to 4.
  role->timedItemEffect = {8, 200000 - 89999};
  fight->CheckPickups();
  EXPECT_EQ(fight->Players[0].MoveRange, 9);
  wb_NowTime += 1;
  fight->CheckPickups();
  EXPECT_EQ(fight->Players[0].MoveRange, 4);
  EXPECT_EQ(role->timedItemEffect.kind, 0);
  // The time is a global that outlives the fixture, so it is put back for the tests that run after
  // this one.
  wb_NowTime = 0;
}

}  // namespace
