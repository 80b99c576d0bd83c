// What the safe zone refuses in the battle command sender: the race battle's bomb from inside it,
// and any hit on or from a safe-zone row in the headquarters battles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"

namespace {

class ZoneSenderTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    fight->MapId = 1001;
    Human& own = fight->Players[0];
    own.CurrentAction = 2;
    own.ActionPhase = 1;
    own.AttackSkill = 120103;
    own.ReachShape = 0x1F5;
  }
  // The enemy on the aimed cell, the cell effect-marked; the report's target count.
  uint8_t ReportedTargets(uint8_t ownRow, uint8_t aimRow) {
    Human& own = fight->Players[0];
    own.CellY = ownRow;
    own.AimCellY = aimRow;
    own.AimCellX = 35;
    Human& enemy = Npc(4, 60001, 2);
    enemy.CellY = aimRow;
    enemy.CellX = 35;
    fight->CellRecordAt(aimRow, 35).EffectMark = 1;
    fight->RebuildFighterList();
    SendBattleCommand(223, 0, 0);
    const std::string sent = SentOne();
    return sent.size() > 5 ? uint8_t(sent[5]) ^ masks.count : 0xFF;
  }
};

TEST_F(ZoneSenderTest, TheRaceBombIsRefusedFromTheSafeZone) {
  fight->BattleKind = 15;
  Human& own = fight->Players[0];
  own.AttackSkill = 800901;
  own.TurnGranted = 1;
  own.CellY = 90;
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices->lines, std::vector<std::string>{"安全区域范围攻击无效/0"});
  EXPECT_EQ(own.TurnGranted, 1);
  own.CellY = 89;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ZoneSenderTest, NoHitOnOrFromASafeZoneRow) {
  struct Case {
    uint8_t kind, ownRow, aimRow, targets;
  } cases[] = {
      {11, 80, 85, 1}, {11, 80, 92, 0}, {11, 91, 85, 0}, {5, 80, 90, 0}, {1, 80, 92, 1},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    EXPECT_EQ(ReportedTargets(c.ownRow, c.aimRow), c.targets)
        << int(c.kind) << " " << int(c.ownRow) << " " << int(c.aimRow);
  }
}

}  // namespace
