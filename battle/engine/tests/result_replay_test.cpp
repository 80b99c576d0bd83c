// A stored battle replayed step by step: battle kind 1 whose camp-2 record has the elimination
// rule, the own fighter alone against two NPCs; one walks, the other strikes, both die by the
// server's life messages, the result 22 appears and the solo report 229 goes 15 s later.
// Each step's state text must match the stored one (kept as a digest per step, in full at the
// steps that matter); two runs agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/battle_replay.h"
#include "battle/engine/tests/stored_replay.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kReplayOwnId = 10001;
constexpr int32_t kNpcKinds[] = {38100, 38101};
constexpr int32_t kStartMs = 5000;  // the replay starts as the opening guard ends
constexpr int32_t kResultStep = 30, kReportStep = kResultStep + 751, kSteps = kReportStep + 5;
// The steps kept in full: the inputs, the result and the report.
const std::vector<int32_t> kFullSteps = {
    0, 1, 10, 15, 20, 29, kResultStep, kReportStep - 1, kReportStep};

int32_t NpcId(int32_t slot) {
  return BattleFighters::kNpcIdBase + slot * BattleFighters::kNpcSlotSpan + kNpcKinds[slot];
}

void Receive(uint8_t code, const Bytes& body) {
  HandleBattleMessage(code, body.str());
}

void SetUpBattle(TLUMEK_Fight& fight) {
  OpenField(fight);
  fight.BattleKind = 1;
  fight.ResetView();
  fight.CampRules[1].EliminationRule = 1;
  Human& own = fight.Players[0];
  own.InUse = own.Arrived = own.Camp = 1;
  own.ManId = own.NpcKind = kReplayOwnId;
  own.Life = own.MaxLife = 100;
  own.CellY = own.CellX = 10;
  own.GaugeStepMs = 30;
  own.Gauge = 0;
  fight.AddOccupancy(1, own.CellY, own.CellX, own.Camp, 0);
  for (int32_t i = 0; i < 2; ++i) {
    Human& n = fight.Npcs[size_t(i)];
    n.InUse = n.Arrived = 1;
    n.ManId = NpcId(i);
    n.NpcKind = kNpcKinds[i];
    n.Camp = 2;
    n.Life = n.MaxLife = 50;
    n.MoveRange = 4;
    n.GaugeStepMs = 40;
    n.Gauge = 0;
    n.CellY = 12;
    n.CellX = uint8_t(12 + i);
    fight.AddOccupancy(1, n.CellY, n.CellX, n.Camp, 0);
  }
  fight.CountFighters();
  fight.CountCamps();
  fight.RebuildFighterList();
}

Bytes Life(int32_t id, int32_t life) {
  return Bytes().U8(1).U32(uint32_t(id)).U32(uint32_t(life));
}

const std::vector<ReplayInput>& Inputs() {
  static const std::vector<ReplayInput> inputs = {
      // NPC 0 walks two cells toward the own fighter.
      {1, [](TLUMEK_Fight&) { Receive(212, Bytes().U32(uint32_t(NpcId(0))).U8(11).U8(11)); }},
      // NPC 1 strikes the own fighter's cell.
      {10,
       [](TLUMEK_Fight&) {
         Receive(215, Bytes()
                          .U32(uint32_t(NpcId(1)))
                          .U8(2)
                          .U8(1)
                          .U32(0)
                          .U8(0)
                          .U8(10)
                          .U8(10)
                          .U8(10)
                          .U8(10)
                          .U8(6));
       }},
      {15, [](TLUMEK_Fight&) { Receive(216, Life(kReplayOwnId, 80)); }},
      {20, [](TLUMEK_Fight&) { Receive(216, Life(NpcId(0), 0)); }},
      {kResultStep, [](TLUMEK_Fight&) { Receive(216, Life(NpcId(1), 0)); }},
  };
  return inputs;
}

std::string StoredPath() {
  return std::string(WB_BATTLE_REPLAYS) + "/kind1_elimination.txt";
}

class ResultReplayTest : public ::testing::Test {
 protected:
  std::vector<std::string> Run() {
    InstallBattleAnswers();
    wb_Role1.Create().roleId = kReplayOwnId;
    ManManager.Create(kReplayOwnId).AddOwnMan();
    Commute.Create().connected = true;
    MsgSender.Create();
    BattleScreen.Create().ObjectsPlaced = 1;
    TLUMEK_Fight& fight = BattleState.Create();
    SetUpBattle(fight);
    clock.Advance(kStartMs);
    SeedSharedRandom(91);
    std::vector<std::string> texts = RunReplay(clock, fight, Inputs(), kSteps);
    sent.clear();
    for (const std::string& m : TakeRawQueuedRequests()) sent.push_back(uint8_t(m.at(0)));
    FreeAllGlobals();
    return texts;
  }

  FakeClock clock;
  std::vector<int> sent;
};

TEST_F(ResultReplayTest, EveryStepMatchesTheStoredText) {
  ExpectStoredReplay(StoredPath(), StoredReplayForm(Run(), kFullSteps));
}

TEST_F(ResultReplayTest, TwoRunsAgreeAndTheResultIsReportedOnceAsSolo) {
  const std::vector<std::string> first = Run();
  const std::vector<int> firstSent = sent;
  const std::vector<std::string> second = Run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
  EXPECT_EQ(firstSent, sent);

  auto has = [&](int32_t step, const char* part) {
    return first[size_t(step)].find(part) != std::string::npos;
  };
  EXPECT_TRUE(has(kResultStep - 1, "result=0 ")) << first[kResultStep - 1];
  EXPECT_TRUE(has(kResultStep, "result=22 ")) << "the last enemy's death: " << first[kResultStep];
  EXPECT_TRUE(has(kReportStep - 1, "result=22 ")) << "15 s not yet over";
  EXPECT_TRUE(has(kReportStep, "result=1022 ")) << first[kReportStep];
  EXPECT_TRUE(has(kSteps - 1, "result=1022 "));
  int reports = 0;
  for (int code : sent) reports += code == 229 ? 1 : 0;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 230), 0);
}

}  // namespace
