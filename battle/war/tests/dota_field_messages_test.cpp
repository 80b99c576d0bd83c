// Message 252's inner force (9), battle flag (29), the own fighter made ready (40) and the own
// fighter leaving the field to watch (48), the miss label (45).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"
#include "world/role/own_role.h"

namespace {

class FieldMessagesOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
};

class DotaFieldMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerAnswer<MenPort>(std::make_unique<FieldMessagesOwnMan>());
    fight = &BattleState.Create();
    fight->BattleKind = 19;
    fight->SlotCount = 3;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = 10001;
    own.HeroSlot = 2;
    fight->Npcs[4].InUse = 1;
    fight->Npcs[4].ManId = 100460330;
  }
  void TearDown() override { FreeAllGlobals(); }
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(DotaFieldMessagesTest, InnerForceReachesThePlayerAndItsHeroPlace) {
  HandleDotaMessage(
      Bytes().U8(9).I32(55555).I32(7).I32(100460330).I32(8).I32(10001).I32(321).str());
  EXPECT_EQ(fight->Players[0].InnerPower, 321);
  EXPECT_EQ(DotaHeroAt(2).InnerForce, 321);
  EXPECT_EQ(fight->Npcs[4].InnerPower, 0);
  EXPECT_THROW(HandleDotaMessage(Bytes().U8(9).I32(10001).I32(5).I32(10001).U16(1).str()),
               RangeError);
  EXPECT_EQ(fight->Players[0].InnerPower, 5);
  EXPECT_THROW(HandleDotaMessage(Bytes().U8(9).I32(125000000).I32(5).str()), RangeError);
}

// The flag decides who thinks for the NPCs; the NPCs in use drop their action and target.
TEST_F(DotaFieldMessagesTest, TheBattleFlagClearsTheNpcsActions) {
  Human& npc = fight->Npcs[4];
  Human& idle = fight->Npcs[5];
  for (Human* h : {&npc, &idle}) {
    h->CurrentAction = 3;
    h->ActionPhase = 2;
    h->TargetIndex = 7;
    h->TargetKind = 1;
  }
  HandleDotaMessage(std::string{char(29), char(1)});
  EXPECT_EQ(fight->NpcThinker, 1);
  EXPECT_EQ(npc.CurrentAction, 0);
  EXPECT_EQ(npc.ActionPhase, 0);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(npc.TargetKind, 0);
  EXPECT_EQ(idle.CurrentAction, 3);
  HandleDotaMessage(std::string{char(29), char(0)});
  EXPECT_EQ(fight->NpcThinker, 0);
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(29))), RangeError);
  BattleState.Free();
  HandleDotaMessage(std::string{char(29), char(1)});
}

// The own man's fighter restarts its gauge; a match battle grants its turn.
TEST_F(DotaFieldMessagesTest, TheOwnFighterIsMadeReady) {
  Human& own = fight->Players[0];
  const struct {
    int32_t ownId;
    uint8_t matchFlag;
    uint8_t turn;
    int32_t gauge;
  } cases[] = {{10001, 1, 1, 1}, {10001, 0, 0, 1}, {10009, 1, 0, 40}};
  for (const auto& c : cases) {
    wb_Role1.Create().matchBattleFlag = c.matchFlag;
    own.ManId = c.ownId;
    own.TurnGranted = 0;
    own.GaugeStepMs = 40;
    HandleDotaMessage(std::string(1, char(40)));
    EXPECT_EQ(own.TurnGranted, c.turn) << c.ownId << " " << int(c.matchFlag);
    EXPECT_EQ(own.GaugeStepMs, c.gauge) << c.ownId;
  }
}

// The own fighter stays in use, hidden, without camp or cell; the battle goes on for the watcher.
TEST_F(DotaFieldMessagesTest, TheOwnFighterLeavesTheFieldToWatch) {
  Human& own = fight->Players[0];
  own.Camp = 2;
  own.CellY = own.CellX = 40;
  own.PosX = own.DestY = 300;
  fight->StepHalted = 1;
  fight->SetResultCode(3);
  HandleDotaMessage(std::string(1, char(48)));
  EXPECT_EQ(fight->StepHalted, 0);
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(own.Camp, 0);
  EXPECT_EQ(own.CellY, 0);
  EXPECT_EQ(own.PosX, 0);
  EXPECT_EQ(own.DestY, 0);
  EXPECT_EQ(fight->JoinMode, TLUMEK_Fight::kWatcherJoinMode);
  EXPECT_EQ(fight->ResultCode(), 0);
  EXPECT_EQ(fight->ForceResult, 1);
  EXPECT_EQ(fight->RosterChanged, 1);
  own.ManId = 10009;
  own.Hidden = 0;
  fight->JoinMode = 0;
  HandleDotaMessage(std::string(1, char(48)));
  EXPECT_EQ(own.Hidden, 0);
  EXPECT_EQ(fight->JoinMode, 0);
}

// The miss text is the fighter's bouncing text (the one the battle screen draws and the logic
// step ends), at its place shifted by (110, -12); unknown ids show nothing.
TEST_F(DotaFieldMessagesTest, TheMissLabelShowsOverTheFighter) {
  Human& npc = fight->Npcs[4];
  npc.PosX = 200;
  npc.PosY = 150;
  HandleDotaMessage(Bytes().U8(45).I32(100460330).str());
  EXPECT_EQ(npc.JumpTextStep, 1);
  EXPECT_EQ(npc.JumpText, "未命中");
  EXPECT_EQ(npc.JumpTextX, 310);
  EXPECT_EQ(npc.JumpTextY, 138);
  HandleDotaMessage(Bytes().U8(45).I32(10002).str());
  EXPECT_EQ(fight->Players[0].JumpTextStep, 0);
  fight->SlotCount = 0;
  fight->Players[0].PosX = 5;
  npc.JumpTextStep = 0;
  HandleDotaMessage(Bytes().U8(45).I32(10001).str());
  HandleDotaMessage(Bytes().U8(45).I32(100460330).str());
  EXPECT_EQ(fight->Players[0].JumpTextStep, 0);
  EXPECT_EQ(npc.JumpTextStep, 0) << "with no fighters counted no NPC is looked for";
  fight->SlotCount = 3;
  HandleDotaMessage(Bytes().U8(45).I32(10001).str());
  EXPECT_EQ(fight->Players[0].JumpTextX, 115);
  EXPECT_EQ(fight->Players[0].JumpTextStep, 1);
  EXPECT_THROW(HandleDotaMessage(Bytes().U8(45).U16(1).str()), RangeError);
}

}  // namespace
