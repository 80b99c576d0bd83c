// Messages 213 (gauge speeds and move ranges), 214 (camps) and 216 (life changes).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/battle_picture.h"
#include "battle/protocol/battle_fields.h"
#include "battle/protocol/tests/fighter_message_fixture.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/temp_dir.h"
#include "world/men/man.h"

namespace speed_life_messages_test {

using SpeedLifeMessagesTest = FighterMessageTest;

// Builds the payload of message 213: a 16-bit record count, then six bytes a record, the id in
// four and the speed and range in one each. Two records make 2 + 6 + 6 = 14 bytes, the layout the
// cut lengths below rely on. A speed or range over 255 would be narrowed to its low byte.
Bytes Speeds(std::initializer_list<std::array<int32_t, 3>> records) {
  Bytes b;
  b.U16(uint16_t(records.size()));
  for (const auto& r : records) b.I32(r[0]).U8(uint8_t(r[1])).U8(uint8_t(r[2]));
  return b;
}

TEST_F(SpeedLifeMessagesTest, APlayersSpeedFollowsTheBattleKind) {
  // `kindRole` and `team` go into the fighter before the message; the other four are expected
  // after it. A `stepCopy` of 0 means the battle kind left the copy alone.
  struct Case {
    uint8_t kind, kindRole, team;
    int32_t step, range, maxLife, stepCopy;
  };
  // Each row gets the same message, speed 33 and range 7, so any other result comes from the
  // battle kind. Kind 5 replaces both for role 1 but not for role 2; kind 11 sets the speed to 20
  // and picks the range by team, 6 for team 14, 4 for team 3 and 8 for team 30; kind 15 also
  // raises the maximum life to 1000.
  const Case cases[] = {
      {3, 0, 0, 33, 7, 500, 0},    {5, 1, 0, 45, 6, 500, 45},  {5, 2, 0, 33, 7, 500, 0},
      {11, 0, 14, 20, 6, 500, 20}, {11, 0, 3, 20, 4, 500, 20}, {11, 0, 30, 20, 8, 500, 20},
      {15, 0, 0, 20, 4, 1000, 20}, {13, 0, 0, 33, 2, 500, 0},  // unlisted hero: unchanged
  };
  for (const Case& c : cases) {
    Human& h = Player(1, 20002, 2);
    // Life stands above the maximum on purpose: the expected 500 shows that message 213, unlike
    // 216, does not lift the maximum to the life.
    h.Life = 3000;
    h.MaxLife = 500;
    h.MoveRange = 2;
    h.KindStepCopy = 0;
    h.KindRole = c.kindRole;
    h.ClassId = c.team;
    h.GaugeCarryMs = 9;
    fight->BattleKind = c.kind;
    HandleBattleMessage(213, Speeds({{20002, 33, 7}}));
    const int label = c.kind * 100 + c.team;
    EXPECT_EQ(h.GaugeStepMs, c.step) << label;
    EXPECT_EQ(h.MoveRange, c.range) << label;
    EXPECT_EQ(h.MaxLife, c.maxLife) << label;
    EXPECT_EQ(h.KindStepCopy, c.stepCopy) << label;
    // The saved step holds the message's own 33 even where the battle kind made the running step
    // 20 or 45.
    EXPECT_EQ(h.SavedGaugeStepMs, 33) << label;
    EXPECT_EQ(h.GaugeCarryMs, 0) << label;
    // An assertion rather than an expectation, because the next line dereferences the timer.
    ASSERT_TRUE(h.CountdownImage && h.EffectObjectA && h.EffectObjectB) << label;
    EXPECT_EQ(h.EffectObjectA->RunSeconds, 5);
  }
}

TEST_F(SpeedLifeMessagesTest, TheRostersGiveTeamsAndAHeroHisValues) {
  // The entries are matched by fighter id, not by position: entry 4 serves the player in slot 1,
  // and entry 30 the one in slot 2. The second value becomes the team; for kind 13 the third
  // becomes `TeamByte`.
  SceneCtrl->kind11Teams[4] = {20002, 15, 0};
  SceneCtrl->kind13Teams[30] = {20003, 22, 7};
  Human& runner = Player(1, 20002, 1);
  Human& hero = Player(2, 20003, 1);
  fight->BattleKind = 11;
  HandleBattleMessage(213, Speeds({{20002, 33, 7}}));
  EXPECT_EQ(runner.ClassId, 15);
  EXPECT_EQ(runner.MoveRange, 6);
  fight->BattleKind = 13;
  HandleBattleMessage(213, Speeds({{20003, 33, 7}}));
  EXPECT_EQ(hero.ClassId, 22);
  EXPECT_EQ(hero.TeamByte, 7);
  // A listed hero gets step 20, range 6 and life 1500 in place of the message's 33 and 7, where
  // the unlisted hero of the first test kept his old range and life.
  EXPECT_EQ(hero.GaugeStepMs, 20);
  EXPECT_EQ(hero.MoveRange, 6);
  EXPECT_EQ(hero.MaxLife, 1500);
}

TEST_F(SpeedLifeMessagesTest, TheOwnFightersRangeIsHalvedUnderTheCharmAndItsGaugeGathers) {
  Human& own = fight->Players[0];
  fakes->halving = true;
  HandleBattleMessage(213, Speeds({{kOwnId, 30, 5}}));
  // The full range 5 is handed on to be kept while the fighter moves with 5 / 2 = 2.
  EXPECT_EQ(fakes->kept, 5);
  EXPECT_EQ(own.MoveRange, 2);
  fight->AutoQiGathering = 1;
  // Halving 1 would give 0, so the range stops at 1. With gathering on, the gauge runs at step 1
  // and the message's 30 is put aside in `AutoQiSavedStep`.
  HandleBattleMessage(213, Speeds({{kOwnId, 30, 1}}));
  EXPECT_EQ(own.MoveRange, 1);
  EXPECT_EQ(own.GaugeStepMs, 1);
  EXPECT_EQ(fight->AutoQiSavedStep, 30);
  // A range travels as an unsigned byte, so -1 can't come from a message; finding it unchanged
  // proves nothing was kept for the other fighter.
  fakes->kept = -1;
  Human& other = Player(1, 20002, 1);
  HandleBattleMessage(213, Speeds({{20002, 30, 5}}));
  EXPECT_EQ(other.MoveRange, 5) << "only the own fighter";
  EXPECT_EQ(fakes->kept, -1);
}

TEST_F(SpeedLifeMessagesTest, TheTimersAreRenewedAndTheOldOnesReleased) {
  Human& h = Player(1, 20002, 1);
  HandleBattleMessage(213, Speeds({{20002, 30, 5}}));
  // A weak pointer watches the timer without owning it, so it expires only if the second message
  // drops the last owner.
  std::weak_ptr<KTime> oldFirearm = h.EffectObjectA;
  const TKImage* image = h.CountdownImage.get();
  HandleBattleMessage(213, Speeds({{20002, 30, 5}}));
  EXPECT_TRUE(oldFirearm.expired());
  EXPECT_EQ(h.CountdownImage.get(), image) << "the picture is made once";
}

TEST_F(SpeedLifeMessagesTest, NpcKindsFixTheirSpeedRangeAndLife) {
  // `owner` goes into the NPC's `LinkId`; `profiled` tells whether the message must load an AI
  // profile for the slot.
  struct Case {
    uint8_t battleKind;
    int32_t npcKind, mapId, owner;
    int32_t step, range, reach, maxLife;
    bool profiled;
  };
  // Rows often come in pairs that differ in one input: kind 60718 is slowed to step 1 where 60724
  // keeps 33, and map 19002 loads a profile where 19004 does not. Only battle kind 13 changes the
  // reach here, and kind 60236 linked to player 20002 gets a maximum life of 12345 where 60237
  // linked to 20003 keeps 800.
  const Case cases[] = {
      {14, 60718, 0, 0, 1, 7, 0, 800, false},       {14, 60724, 0, 0, 33, 7, 0, 800, false},
      {24, 60695, 0, 0, 1, 7, 0, 800, false},       {15, 44016, 0, 0, 33, 7, 0, 100000, false},
      {29, 60991, 0, 0, 24, 7, 0, 800, false},      {13, 58130, 0, 0, 33, 6, 6, 800, false},
      {13, 58070, 0, 0, 33, 5, 6, 800, false},      {13, 58090, 0, 0, 33, 5, 5, 800, false},
      {3, 41000, 19002, 0, 33, 7, 0, 800, true},    {3, 41000, 19004, 0, 33, 7, 0, 800, false},
      {3, 60236, 0, 20002, 33, 7, 0, 12345, false}, {3, 60237, 0, 20003, 33, 7, 0, 800, false},
  };
  for (const Case& c : cases) {
    profiles->slots.clear();
    Human& npc = Npc(6, c.npcKind);
    npc.Reach = 0;
    npc.LinkId = c.owner;
    fight->BattleKind = c.battleKind;
    fight->MapId = c.mapId;
    HandleBattleMessage(213, Speeds({{npc.ManId, 33, 7}}));
    EXPECT_EQ(npc.GaugeStepMs, c.step) << c.npcKind;
    EXPECT_EQ(npc.MoveRange, c.range) << c.npcKind;
    EXPECT_EQ(npc.Reach, c.reach) << c.npcKind;
    EXPECT_EQ(npc.MaxLife, c.maxLife) << c.npcKind;
    // A profiled row needs exactly one load, for slot 6, the slot the NPC was placed in.
    EXPECT_EQ(profiles->slots == std::vector<int32_t>{6}, c.profiled) << c.mapId;
    EXPECT_EQ(npc.AiProfileCopy[0], c.profiled ? 77 : 0) << c.mapId;
    // Cleared so that a loaded profile's 77 can't be taken for the next row's result.
    npc.AiProfileCopy = {};
  }
}

TEST_F(SpeedLifeMessagesTest, CampChangesMoveFightersAndAskForTheResult) {
  Human& other = Player(1, 20002, 1);
  Human& npc = Npc(2, 41000, 2);
  // Message 214 has no count: records of five bytes, id and camp, run to its end. No fighter has
  // id 55555, so its camp 4 must not raise the highest camp above 3.
  HandleBattleMessage(214, Bytes().I32(20002).U8(3).I32(npc.ManId).U8(1).I32(55555).U8(4));
  EXPECT_EQ(other.Camp, 3);
  EXPECT_EQ(npc.Camp, 1);
  EXPECT_EQ(fight->HighestCamp, 3);
  // The players are counted again: the own fighter in camp 1, the other in camp 3.
  EXPECT_EQ(fight->CampCount1, 1);
  EXPECT_EQ(fight->CampCount2, 0);
  EXPECT_EQ(fight->CampCountOther, 1);
  EXPECT_EQ(fight->ResultCheckRequest, 1);
  EXPECT_EQ(fight->RosterChanged, 1);
}

// Builds the payload of message 216: one leading byte, then eight bytes a record, id and life,
// with no count. An empty list still gives a one-byte message, which the tests of the money notice
// and the result rules use to run the handler without any life change.
Bytes Lives(std::initializer_list<std::pair<int32_t, int32_t>> records) {
  Bytes b;
  b.U8(0);
  for (const auto& [id, life] : records) b.I32(id).I32(life);
  return b;
}

TEST_F(SpeedLifeMessagesTest, ALifeChangeShowsTheDifferenceLessTheShownParts) {
  Human& h = Player(1, 20002, 1);
  h.Life = h.MaxLife = 1000;
  h.DamagePartSet[1] = 1;
  h.DamagePart[1] = 100;
  h.DamagePart[2] = 50;  // its flag is not set
  HandleBattleMessage(216, Lives({{20002, 700}}));
  // The life falls by 1000 - 700 = 300, of which the flagged part already showed 100, so 200 is
  // left to show. The used part is cleared; the unflagged 50 neither counts nor changes.
  EXPECT_EQ(h.DamagePending, 200);
  EXPECT_EQ(h.DamagePart[1], 0);
  EXPECT_EQ(h.DamagePart[2], 50);
  EXPECT_EQ(h.Life, 700);
  EXPECT_EQ(h.HurtEffect, 1);
  EXPECT_EQ(h.HealEffect, 0);
  EXPECT_EQ(h.DamageColumnStep, 1);
  EXPECT_EQ(fakes->deathChecks, std::vector<int32_t>{1001});
  EXPECT_EQ(fight->SyncPending, 1);
  EXPECT_EQ(fight->ResultCheckRequest, 1);
}

TEST_F(SpeedLifeMessagesTest, APlayersMaximumRisesWithHisLifeAnNpcsStays) {
  Human& h = Player(1, 20002, 1);
  Human& npc = Npc(5, 41000);
  HandleBattleMessage(216, Lives({{20002, 900}, {npc.ManId, 1200}}));
  EXPECT_EQ(h.MaxLife, 900);
  EXPECT_EQ(h.HealEffect, 1);
  EXPECT_EQ(npc.Life, 1200);
  EXPECT_EQ(npc.MaxLife, 800);
  // A gain is pending as a negative number: 800 - 1200 = -400. The NPC's life may thus stand above
  // its maximum.
  EXPECT_EQ(npc.DamagePending, -400);
  // Death checks are recorded as 1000 plus the slot for a player and 2000 plus the slot for an
  // NPC, in record order.
  EXPECT_EQ(fakes->deathChecks, (std::vector<int32_t>{1001, 2005}));
}

// Kind 60393 hurt down to a fifth of its life turns to flee before its death is checked.
TEST_F(SpeedLifeMessagesTest, AnNpcOf60393FleesAtAFifthOfItsLife) {
  Human& npc = Npc(5, 60393);
  npc.MaxLife = 1000;
  // A fifth of 1000 is 200, and the limit itself counts: 201 leaves the behaviour alone, 200
  // changes it and copies the slot's profile.
  HandleBattleMessage(216, Lives({{npc.ManId, 201}}));
  EXPECT_EQ(npc.AiBehaviour, 0);
  HandleBattleMessage(216, Lives({{npc.ManId, 200}}));
  EXPECT_EQ(npc.AiBehaviour, 7);
  EXPECT_EQ(npc.AiProfileCopy, fight->AiProfiles[5]);
}

TEST_F(SpeedLifeMessagesTest, TheOwnRolesLifeFollowsEvenWhenTheFighterIsDead) {
  Human& own = fight->Players[0];
  struct Case {
    uint8_t kind;
    int32_t ownLife;
    int32_t roleLife, recordLife;
  };
  // In the first row the dead fighter stays at 0 while the role still takes 250. Kinds 11 and 15
  // do the reverse: the fighter takes 250 and the role keeps its 77.
  const Case cases[] = {{3, 0, 250, 0}, {3, 400, 250, 250}, {11, 400, 77, 250}, {15, 400, 77, 250}};
  for (const Case& c : cases) {
    role->qi = 77;
    GetOwnMan()->recordValue = 77;
    own.Life = c.ownLife;
    fight->BattleKind = c.kind;
    HandleBattleMessage(216, Lives({{kOwnId, 250}}));
    EXPECT_EQ(own.Life, c.recordLife) << int(c.kind) << "/" << c.ownLife;
    EXPECT_EQ(role->qi, c.roleLife) << int(c.kind);
    EXPECT_EQ(GetOwnMan()->recordValue, uint32_t(c.roleLife)) << int(c.kind);
  }
}

TEST_F(SpeedLifeMessagesTest, BattleKindsTwentySixAndThirtyOneTreatLifeZeroApart) {
  Human& a = Player(1, 20002, 1);
  Human& b = Player(2, 20003, 1);
  a.DamagePartSet[0] = 1;
  a.DamagePart[0] = 30;
  fight->BattleKind = 26;
  HandleBattleMessage(216, Lives({{20002, 0}}));
  EXPECT_EQ(a.Life, 500);
  // Life 0 is not applied in kind 26, so the change is 0, and less the 30 already shown it leaves
  // -30. No hurt or heal effect starts from it.
  EXPECT_EQ(a.DamagePending, -30);
  EXPECT_EQ(a.HurtEffect + a.HealEffect, 0);
  fight->BattleKind = 31;
  fight->ResultCheckRequest = 0;
  // In kind 31 a life of 0 ends the whole message, so neither the second record nor the request
  // for a result check follows.
  HandleBattleMessage(216, Lives({{20002, 0}, {20003, 100}}));
  EXPECT_EQ(a.Life, 500);
  EXPECT_EQ(b.Life, 500) << "the records after are skipped";
  EXPECT_EQ(fight->ResultCheckRequest, 0);
}

TEST_F(SpeedLifeMessagesTest, TheBlinkingEffectGoesOutAtEverySecondChange) {
  Human& h = Player(1, 20002, 1);
  h.EffectKind = 20;
  // Copies the effect into the fighter list first, so the last expectation shows that the list's
  // copy is cleared along with the player's.
  fight->RebuildFighterList();
  HandleBattleMessage(216, Lives({{20002, 400}}));
  EXPECT_EQ(h.EffectKind, 20);
  EXPECT_EQ(h.EffectToggle, 1);
  HandleBattleMessage(216, Lives({{20002, 300}}));
  EXPECT_EQ(h.EffectKind, 0);
  EXPECT_EQ(h.EffectToggle, 0);
  EXPECT_EQ(fight->Fighters[1].EffectKind, 0);
}

TEST_F(SpeedLifeMessagesTest, TheMoneyNoticeCountsFromTheLastSeenAmount) {
  Human& own = fight->Players[0];
  struct Case {
    uint32_t seen, money;
    uint8_t dead;
    std::vector<std::string> notices;
    uint32_t seenAfter;
  };
  // Only the first row gives a notice, 1500 - 1000 = 500, and moves the seen amount on. A seen
  // amount of 0, equal or higher money seen, or a dead fighter gives none and leaves the amount as
  // it was.
  const Case cases[] = {{1000, 1500, 0, {"得到金钱500两/0"}, 1500},
                        {0, 1500, 0, {}, 0},
                        {1500, 1500, 0, {}, 1500},
                        {2000, 1500, 0, {}, 2000},
                        {1000, 1500, 1, {}, 1000}};
  for (const Case& c : cases) {
    fakes->notices.clear();
    own.MoneySeen = c.seen;
    own.Dead = c.dead;
    role->money = c.money;
    HandleBattleMessage(216, Lives({}));
    EXPECT_EQ(fakes->notices, c.notices) << c.seen;
    EXPECT_EQ(own.MoneySeen, c.seenAfter) << c.seen;
  }
}

TEST_F(SpeedLifeMessagesTest, TheResultRulesOfSomeKindsAndMapsIgnoreLife) {
  struct Case {
    uint8_t kind;
    int32_t mapId;
    uint8_t request;
  };
  // Kind 3 asks for a result check except on maps 9601 and 9603; map 9604 shows that the exception
  // ends there.
  const Case cases[] = {{3, 0, 1},  {5, 0, 0},    {11, 0, 0},   {13, 0, 0},
                        {15, 0, 0}, {3, 9601, 0}, {3, 9603, 0}, {3, 9604, 1}};
  for (const Case& c : cases) {
    fight->ResultCheckRequest = 0;
    fight->BattleKind = c.kind;
    fight->MapId = c.mapId;
    HandleBattleMessage(216, Lives({}));
    EXPECT_EQ(fight->ResultCheckRequest, c.request) << int(c.kind) << "/" << c.mapId;
  }
}

// The trace is appended in the current folder, which the test moves to a fresh one.
TEST_F(SpeedLifeMessagesTest, TheTraceLogsEveryNpcLife) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  Human& npc = Npc(5, 41000);
  HandleBattleMessage(216, Lives({{npc.ManId, 700}}));
  const bool writtenUntraced = std::filesystem::exists("ab198.txt");
  BattleTraceSwitch = true;  // the own id is a test role
  HandleBattleMessage(216, Lives({{npc.ManId, 600}}));
  // The switch and the current folder belong to the whole process, so both are put back before the
  // expectations, and the folder before `dir` goes.
  BattleTraceSwitch = false;
  std::filesystem::current_path(before);
  EXPECT_FALSE(writtenUntraced) << "off by default";
  const std::string log = dir.Read("ab198.txt");
  // `rfind` at position 0 tests the start of the log: a line for the untraced 700 would stand
  // first and fail it.
  EXPECT_EQ(log.rfind(std::to_string(npc.ManId) + " 600 ", 0), 0u) << log;
}

// A record cut or naming NPC slot 250 ends the message; the records before it stay applied.
TEST_F(SpeedLifeMessagesTest, ABadRecordKeepsTheRecordsBeforeIt) {
  // By the NPC id layout this is 100000000 + 100000 * 250 + 0: slot 250, kind 0.
  const int32_t slot250 = 125000000;
  using Field = int32_t (*)(const Human&);
  const Field step = [](const Human& h) { return h.GaugeStepMs; };
  const Field camp = [](const Human& h) { return int32_t(h.Camp); };
  const Field life = [](const Human& h) { return h.Life; };
  struct Case {
    uint8_t code;
    std::string payload;
    Field field;
    int32_t changed, kept;
  };
  // Each cut falls inside the second record: 12 bytes of 213 and 9 of 214 keep its id but not its
  // values, and 16 bytes of 216 lose only the last byte of its life. The count of 65535 promises
  // far more records than the payload holds, and the first one must still be applied.
  const Case cases[] = {
      {213, Speeds({{20002, 40, 3}, {slot250, 1, 1}, {20003, 40, 3}}), step, 40, 0},
      {213, Speeds({{20002, 40, 3}, {20003, 40, 3}}).str().substr(0, 12), step, 40, 0},
      {213, Bytes().U16(65535).I32(20002).U8(40).U8(3), step, 40, 0},
      {214, Bytes().I32(20002).U8(4).I32(slot250).U8(4).I32(20003).U8(4), camp, 4, 1},
      {214, Bytes().I32(20002).U8(4).I32(20003).U8(4).str().substr(0, 9), camp, 4, 1},
      {216, Lives({{20002, 40}, {slot250, 1}, {20003, 40}}), life, 40, 500},
      {216, Lives({{20002, 40}, {20003, 40}}).str().substr(0, 16), life, 40, 500},
  };
  for (const Case& c : cases) {
    Human& first = Player(1, 20002, 1);
    Human& second = Player(2, 20003, 1);
    first.GaugeStepMs = second.GaugeStepMs = 0;
    first.Life = second.Life = 500;
    HandleBattleMessage(c.code, c.payload);
    EXPECT_EQ(c.field(first), c.changed) << int(c.code) << " of " << c.payload.size();
    EXPECT_EQ(c.field(second), c.kept) << int(c.code) << " of " << c.payload.size();
  }
}

}  // namespace speed_life_messages_test
