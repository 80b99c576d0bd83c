// A short battle replayed twice gives the same states step by step; the displays, the death
// and the dialogue line up with the steps the inputs came in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/battle_replay.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "world/tests/event_texts_fixture.h"

namespace {

constexpr int32_t kSteps = 120;

// The line of the fighter ("P0 ", "N1 ") in a state's text.
std::string FighterLine(const std::string& text, const std::string& fighter) {
  const size_t at = text.find("\n" + fighter);
  if (at == std::string::npos) return {};
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// Battle kind 3 with two NPCs of camp 2 against the own fighter, whose gauge fills by 30 ms a
// point; NPC 0 says one line.
void SetUpBattle(TLUMEK_Fight& fight) {
  OpenField(fight);
  fight.ResetView();
  fight.TalkTimer.Reset();
  fight.MoveTimer.Reset();
  fight.NpcThinker = 1;
  fight.PlayerCount = 1;
  fight.NpcCount = 2;
  Human& own = fight.Players[0];
  own.InUse = own.Arrived = own.Camp = 1;
  own.Life = 100;
  own.CellY = own.CellX = 10;
  own.GaugeStepMs = 30;
  own.GaugeTimer.Reset();
  for (int32_t i = 0; i < 2; ++i) {
    Human& n = fight.Npcs[size_t(i)];
    n.InUse = n.Arrived = 1;
    n.Camp = 2;
    n.Life = 50;
    n.NpcKind = 38100 + i;
    n.CellY = 12;
    n.CellX = uint8_t(12 + i);
    fight.AddOccupancy(1, n.CellY, n.CellX, n.Camp, 0);
  }
  fight.TalkLines[0] = {38100, 10, {}};
  fight.RebuildFighterList();
}

const std::vector<ReplayInput>& Inputs() {
  static const std::vector<ReplayInput> inputs = {
      {2,
       [](TLUMEK_Fight& f) {
         Human& n = f.Npcs[0];
         n.JumpText = "未命中";
         n.JumpTextStep = 1;
         n.JumpTextY = 100;
       }},
      {5,
       [](TLUMEK_Fight& f) {
         Human& n = f.Npcs[1];
         n.DamagePending = 40;
         n.DamageColumnStep = 1;
         n.Life = 10;
       }},
      {8,
       [](TLUMEK_Fight& f) {
         Human& n = f.Npcs[1];
         n.DamagePending = 10;
         n.Life = 0;
         Reach<BattlePort>().CheckDeath(2, 1);
       }},
      {70,
       [](TLUMEK_Fight& f) {
         Human& own = f.Players[0];
         own.CurrentAction = 3;  // a special attack whose show starts
         own.ActionPhase = 1;
         own.AttackSkill = 101901;
       }},
  };
  return inputs;
}
class BattleReplayTest : public ::testing::Test {
 protected:
  std::vector<std::string> Run() {
    InstallBattleAnswers();
    MakeEventPackWithTexts(dir, {{10, std::string(10, 'x')}});
    Commute.Create().connected = true;
    BattleScreen.Create().ObjectsPlaced = 1;
    TLUMEK_Fight& fight = BattleState.Create();
    SetUpBattle(fight);
    SeedSharedRandom(91);
    std::vector<std::string> texts = RunReplay(clock, fight, Inputs(), kSteps);
    FreeAllGlobals();
    return texts;
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  TempDir dir;
  FakeClock clock;
};

TEST_F(BattleReplayTest, TwoRunsAgreeStepByStep) {
  const std::vector<std::string> first = Run();
  const std::vector<std::string> second = Run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
}

TEST_F(BattleReplayTest, TheInputsShowAtTheirSteps) {
  const std::vector<std::string> texts = Run();
  EXPECT_TRUE(Has(texts[0], "talk=0")) << texts[0];
  EXPECT_TRUE(Has(texts[2], "N0 ") && Has(texts[2], "jump=2@96")) << texts[2];
  EXPECT_TRUE(Has(texts[35], "jump=35@")) << "still shown after 34 steps";
  EXPECT_TRUE(Has(texts[36], "jump=0@95")) << texts[36];
  EXPECT_TRUE(Has(texts[5], "column=2:40")) << texts[5];
  // The death: marked at once, the flags it raised ended by the same step; the column goes on
  // with zeros: even the last blow's 10 shows as 0.
  EXPECT_TRUE(Has(texts[8], "life=0/0 dead=1")) << texts[8];
  EXPECT_TRUE(Has(texts[8], "flags=0000000 force=0")) << texts[8];
  EXPECT_TRUE(Has(texts[8], "column=5:0")) << texts[8];
  EXPECT_TRUE(Has(texts[33], "column=0:0")) << texts[33];
  // The line holds the gauge from the first step until it ends after 1,180 ms (step 60); the
  // gauge then takes the whole time at once: 1,240 ms at 40 a point.
  EXPECT_TRUE(Has(texts[59], "talk=0")) << texts[59];
  EXPECT_TRUE(Has(FighterLine(texts[60], "P0 "), "gauge=0 ")) << texts[60];
  EXPECT_TRUE(Has(FighterLine(texts[61], "P0 "), "gauge=31 ")) << texts[61];
  // A 75 ms frame every fourth step: the attack started at step 70 reaches the cycle's end, its
  // 24th frame, at step 95.
  EXPECT_TRUE(Has(FighterLine(texts[94], "P0 "), "action=3 phase=1 tick=7 ")) << texts[94];
  EXPECT_TRUE(Has(FighterLine(texts[95], "P0 "), "action=3 phase=2 tick=0 ")) << texts[95];
}

}  // namespace
