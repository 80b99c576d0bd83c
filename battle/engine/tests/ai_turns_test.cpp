// An NPC's AI turn: how often it acts, who thinks for it, when it rests instead, and which
// search its kind starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/shared_random.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace ai_turns_cases {

constexpr size_t kSlot = 4;
constexpr int32_t kPlainKind = 38100;
constexpr int kDraws = 9000;

class AiTurnsTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 40);
    SeedSharedRandom(11);
  }
  void Reset() {
    TearDown();
    SetUp();
  }
  // The share of `kDraws` calls that answer true.
  template <class Call>
  static double Rate(Call&& call) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += call() ? 1 : 0;
    return double(hits) / kDraws;
  }
  // A thinking NPC of camp 2 beside the own fighter, its gauge full, sure to act (battle kind
  // 29, kind 60991) unless the case changes the kind.
  Human& Thinker(int32_t kind) {
    fight->NpcThinker = 1;
    Human& n = Npc(kSlot, kind, 2);
    n.Life = n.MaxLife = 100;
    n.Gauge = 200;
    n.CellY = 12;
    n.CellX = 33;
    n.LinkIndex = -1;
    n.TargetIndex = -1;
    n.MoveRange = 3;
    n.Arrived = 1;
    n.AiProfileCopy[kAiSightRange] = 20;
    n.AiProfileCopy[kAiAttackReach] = 2;
    n.AiProfileCopy[kAiTargets] = 1;
    n.AiProfileCopy[kAiPursuitRange] = 20;
    n.AiProfileCopy[kAiRoams] = 1;
    n.AiProfileCopy[kAiPreferredAction] = 2;
    fight->AiProfiles[kSlot] = n.AiProfileCopy;
    fight->Players[0].Life = fight->Players[0].MaxLife = 500;
    fight->RebuildFighterList();
    return n;
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
};

TEST_F(AiTurnsTest, HowOftenAnNpcActsByBattleKindMapAndKind) {
  struct Case {
    uint8_t battleKind;
    int32_t map, kind;
    double rate;
  };
  // 40 NPCs: the default is random(40 div 10 + 5) < 2, that is 2 in 9.
  const Case cases[] = {
      {1, 0, kPlainKind, 2.0 / 9},   {14, 1713400, 60736, 2.0 / 8}, {14, 1713400, 60730, 2.0 / 3},
      {14, 1713401, 60736, 2.0 / 9}, {19, 0, 60268, 2.0 / 8},       {19, 0, 60320, 2.0 / 20},
      {19, 0, 60267, 2.0 / 9},       {20, 0, 60979, 2.0 / 8},       {27, 0, 60395, 2.0 / 8},
      {21, 0, 60452, 2.0 / 8},       {29, 0, 60991, 1.0},           {29, 0, kPlainKind, 0.0},
      {14, 1739900, 38779, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.battleKind) + "/" + std::to_string(c.map) + "/" +
                 std::to_string(c.kind));
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    Npc(kSlot, c.kind, 2);
    fight->NpcCount = 40;
    EXPECT_NEAR(Rate([&] { return fight->AiShouldAct(int32_t(kSlot)); }), c.rate, 0.02);
  }
}

TEST_F(AiTurnsTest, AnNpcRestsOnlyBelowFullLifeAndMostOftenWhenNearlyDead) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t life;
    uint8_t stance;
    int16_t status2, status8;
    double rate;
  };
  // Stance 3 skips the 1-in-6 gate; at a tenth of its life 8 draws in 9 pass.
  const Case cases[] = {
      {"full life never", kPlainKind, 100, 3, 0, 0, 0.0},
      {"a tenth of its life", kPlainKind, 10, 3, 0, 0, 8.0 / 9},
      {"a tenth, other stances 1 in 6 of that", kPlainKind, 10, 0, 0, 0, 8.0 / 9 / 6},
      {"life below 0 rests always, no division by 0", kPlainKind, -5, 3, 0, 0, 1.0},
      {"status 2 keeps it fighting", kPlainKind, 10, 3, 1, 0, 0.0},
      {"status 8 keeps it fighting", kPlainKind, 10, 3, 0, 1, 0.0},
      {"kind 48004 never rests", 48004, 10, 3, 0, 0, 0.0},
      {"kinds 40000..40999 never rest", 40500, 10, 3, 0, 0, 0.0},
      {"a siege building never rests", 44010, 10, 3, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& n = Npc(kSlot, c.kind, 2);
    n.Life = c.life;
    n.MaxLife = 100;
    n.AiBehaviour = c.stance;
    n.Statuses[2] = c.status2;
    n.Statuses[8] = c.status8;
    EXPECT_NEAR(Rate([&] { return fight->AiWantsRest(int32_t(kSlot)); }), c.rate, 0.02);
  }
}

TEST_F(AiTurnsTest, AMercenaryRestsForItsMasterOnlyWhileTheMasterCanSpareIt) {
  struct Case {
    const char* name;
    bool own;
    int16_t confused;
    int32_t essence, essenceMax;
    double rate;
  };
  // The master (player 1, or the own fighter) at a tenth of its life: r of 1..5 always passes.
  const Case cases[] = {
      {"the own mercenary of a clear-headed master always", true, 0, 100, 100, 1.0},
      {"another's mercenary while the own fighter is clear-headed", false, 0, 100, 100, 0.0},
      {"a confused own fighter: 1 in 10, then 1 in 2", true, 1, 100, 100, 1.0 / 20},
      {"a drained own role never", true, 1, 10, 100, 0.0},
      {"an own role without maximum essence never", true, 1, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    role->jing = c.essence;
    role->jingMax = c.essenceMax;
    role->shen = role->shenMax = 100;
    Human& master = fight->Players[c.own ? 0 : 1];
    master.InUse = 1;
    master.Life = 10;
    master.MaxLife = 100;
    fight->PlayerCount = 2;
    fight->Players[0].Statuses[10] = c.confused;
    Human& m = Npc(kSlot, Human::kMercenaryKind, 1);
    m.LinkId = c.own ? kOwnId : 5000;
    m.LinkIndex = c.own ? 0 : 1;
    fight->RebuildFighterList();
    EXPECT_NEAR(Rate([&] { return fight->AiMercenaryWantsRest(int32_t(kSlot)); }), c.rate, 0.02);
  }
}

TEST_F(AiTurnsTest, TheOwnMercenarysTurnIsItsMastersRestWithTheRestCommand) {
  fight->BattleKind = 29;
  Human& m = Thinker(Human::kMercenaryKind);
  m.LinkId = kOwnId;
  m.LinkIndex = 0;
  fight->NpcThinker = 0;  // the own mercenary thinks on every client
  fight->Players[0].Gauge = 90;
  // Kind 38179 is no sure actor of battle kind 29: draw until the turn acts.
  fight->BattleKind = 1;
  fight->NpcCount = 1;
  std::vector<std::string> sent;
  for (int i = 0; i < 50 && sent.empty(); ++i) {
    m.Gauge = 200;
    fight->AiDecide(int32_t(kSlot));
    sent = Sent();
  }
  ASSERT_EQ(sent.size(), 1u);
  const std::string& message = sent[0];
  ASSERT_GE(message.size(), 6u);
  EXPECT_EQ(uint8_t(message[0]), 222);
  EXPECT_EQ(int32_t(LoadLe32(reinterpret_cast<const uint8_t*>(message.data()) + 1)), kOwnId);
  EXPECT_EQ(uint8_t(message[5]), 9) << "the rest command";
  EXPECT_EQ(m.Gauge, 0);
  EXPECT_EQ(fight->Players[0].Gauge, 0);
  EXPECT_EQ(fight->Players[0].ActionCode, 0);
}

TEST_F(AiTurnsTest, WhoThinksForAnNpc) {
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t thinker;
    int32_t linkId;
    int32_t ownLife;
    uint16_t result;
    bool acts;
  };
  const Case cases[] = {
      {"the thinker's NPC", 60991, 1, 0, 500, 0, true},
      {"another client thinks", 60991, 0, 0, 500, 0, false},
      {"the battle is over (result 6)", 60991, 1, 0, 500, 6, false},
      {"kind 42102 never decides", 42102, 1, 0, 500, 0, false},
      {"another player's mercenary, even on the thinker", Human::kMercenaryKind, 1, 5000, 500, 0,
       false},
      {"the own mercenary, even without the thinker", Human::kMercenaryKind, 0, kOwnId, 500, 0,
       true},
      {"the own mercenary of a master at 1 life", Human::kMercenaryKind, 1, kOwnId, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Human& n = Thinker(c.kind);
    fight->NpcCount = 1;  // acts 2 times in 5
    fight->NpcThinker = c.thinker;
    n.LinkId = c.linkId;
    n.LinkIndex = c.linkId == kOwnId ? 0 : -1;
    fight->Players[0].Life = c.ownLife;
    fight->SetResultCode(c.result);
    // The own fighter stands next to it: a turn that goes on strikes or, for the own
    // mercenary, rests; either empties the gauge.
    for (int i = 0; i < 60 && n.Gauge != 0; ++i) fight->AiDecide(int32_t(kSlot));
    EXPECT_EQ(n.Gauge == 0, c.acts);
  }
}

TEST_F(AiTurnsTest, KindsStartWithTheirOwnSearch) {
  struct Case {
    const char* name;
    int32_t kind;
    bool largeObject;  // an enemy boat stands 2 cells away
    int32_t target;
    uint8_t targetKind;
  };
  // The own fighter (merged 0) stands 1 cell away.
  const Case cases[] = {
      {"a sea monster goes for the boat first", 50001, true, 0, TLUMEK_Fight::kLargeObjectTarget},
      {"a sea monster without a boat: the fighter", 50001, false, 0, TLUMEK_Fight::kPlayerTarget},
      {"any other kind: the fighter", kPlainKind, true, 0, TLUMEK_Fight::kPlayerTarget},
      {"the wanderers of kinds 60725..60734 go for nobody", 60730, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    fight->BattleKind = 1;
    Human& n = Thinker(c.kind);
    fight->NpcCount = 1;
    n.TargetKind = 0;
    fight->LargeObjectCount = c.largeObject ? 1 : 0;
    LargeObject& boat = fight->LargeObjects[0];
    boat.InUse = 1;
    boat.Camp = 1;
    boat.Row = 12;
    boat.Col = 35;
    // Draw until the turn acts: a strike empties the gauge, a wander starts a walk.
    for (int i = 0; i < 60 && n.Gauge != 0 && n.CurrentAction == 0; ++i)
      fight->AiDecide(int32_t(kSlot));
    const std::vector<int> codes = Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 215), c.target == -1 ? 0 : 1);
    EXPECT_EQ(n.TargetIndex, c.target);
    if (c.target != -1) EXPECT_EQ(n.TargetKind, c.targetKind);
    if (c.target == -1) EXPECT_EQ(n.CurrentAction, 1) << "it wanders";
  }
}

// A siege piece that went for a fighter last turn and finds an enemy building now strikes the
// building: the turn's choice is stored before the strike measures its distance, so the old
// fighter index is never read as a building's.
TEST_F(AiTurnsTest, ASiegePieceStrikesTheBuildingItChoseNowNotByLastTurnsIndex) {
  fight->BattleKind = 1;
  Human& n = Thinker(kSiegePieceKinds[0]);
  fight->NpcCount = 1;
  n.TargetIndex = 5;  // read as a building: an unused record at (0, 0)
  n.TargetKind = TLUMEK_Fight::kPlayerTarget;
  BattleObject& wall = fight->BattleObjects[0];
  wall.InUse = 1;
  wall.Kind = 44100;
  wall.Camp = 1;
  wall.Row = 12;
  wall.Col = 34;
  fight->ObjectCount = 1;
  for (int i = 0; i < 60 && n.Gauge != 0 && n.CurrentAction == 0; ++i)
    fight->AiDecide(int32_t(kSlot));
  const std::vector<int> codes = Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 215), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 212), 0) << "no walk toward (0, 0)";
  EXPECT_EQ(n.TargetIndex, 0);
  EXPECT_EQ(n.TargetKind, TLUMEK_Fight::kObjectTarget);
  EXPECT_EQ(n.CellX, 33);
}

}  // namespace ai_turns_cases
