// An equipment effect put on or taken off changes the running battle: the speed charm halves the
// battle's speed while worn and gives back the speed it had, an attribute weapon put on rebuilds
// the battle's command table.
#include "app/equip_battle_effect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"

namespace {

constexpr uint16_t kSpeedCharm = 27173;

class CountingBattle : public BattlePort {
 public:
  void RebuildCommandTable() override { ++rebuilds; }
  int rebuilds = 0;
};

class EquipBattleEffectTest : public testing::Test {
 protected:
  void SetUp() override {
    StageCtrl.Create();
    battle_ = &LayerAnswer<BattlePort>(std::make_unique<CountingBattle>());
  }
  void TearDown() override { FreeAllGlobals(); }

  CountingBattle* battle_ = nullptr;
};

TEST_F(EquipBattleEffectTest, TheSpeedCharmHalvesTheBattlesSpeedWhileWorn) {
  struct Case {
    uint8_t speed, halved;
  };
  for (const Case& c : {Case{6, 3}, Case{7, 3}, Case{2, 1}, Case{1, 1}, Case{0, 0}}) {
    TLUMEK_Fight& fight = BattleState.Create();
    fight.Speed = c.speed;
    ApplyEquipEffectToBattle(kSpeedCharm, false);
    EXPECT_TRUE(StageCtrl->SpeedHalved);
    EXPECT_EQ(fight.Speed, c.halved) << int(c.speed);
    ApplyEquipEffectToBattle(kSpeedCharm, true);
    EXPECT_FALSE(StageCtrl->SpeedHalved);
    EXPECT_EQ(fight.Speed, c.speed);
    // The companion is the byte and a fraction below a tenth.
    EXPECT_GE(fight.SpeedValue, c.speed);
    EXPECT_LT(fight.SpeedValue, c.speed + 0.1);
    BattleState.Free();
  }
}

// A charm put on outside a battle remembered no speed: taking it off in a battle keeps the
// battle's own speed instead of setting one that was never there.
TEST_F(EquipBattleEffectTest, TakingOffACharmPutOnOutsideTheBattleKeepsTheSpeed) {
  ApplyEquipEffectToBattle(kSpeedCharm, false);
  EXPECT_TRUE(StageCtrl->SpeedHalved);
  BattleState.Create().Speed = 5;
  ApplyEquipEffectToBattle(kSpeedCharm, true);
  EXPECT_FALSE(StageCtrl->SpeedHalved);
  EXPECT_EQ(BattleState->Speed, 5);
}

// While the charm is worn the battle's move ranges for the own fighter come halved; the range
// the battle gave comes back when the charm is taken off.
TEST_F(EquipBattleEffectTest, TheSpeedCharmHalvesTheOwnMoveRangeUntilTakenOff) {
  EXPECT_EQ(HalveOwnMoveRange(5), 5) << "no charm";
  TLUMEK_Fight& fight = BattleState.Create();
  ApplyEquipEffectToBattle(kSpeedCharm, false);
  struct Case {
    uint8_t range, halved;
  };
  for (const Case& c : {Case{5, 2}, Case{2, 1}, Case{1, 1}, Case{0, 0}, Case{7, 3}})
    EXPECT_EQ(HalveOwnMoveRange(c.range), c.halved) << int(c.range);
  fight.Players[0].MoveRange = 3;
  ApplyEquipEffectToBattle(kSpeedCharm, true);
  EXPECT_EQ(fight.Players[0].MoveRange, 7) << "the last range the battle gave";
  fight.Players[0].MoveRange = 4;
  ApplyEquipEffectToBattle(kSpeedCharm, true);
  EXPECT_EQ(fight.Players[0].MoveRange, 4) << "given back once";
}

TEST_F(EquipBattleEffectTest, AnAttributeWeaponPutOnInABattleRebuildsItsCommands) {
  struct Case {
    uint16_t item;
    bool inBattle, takenOff;
    int rebuilds;
  };
  for (const Case& c :
       {Case{11180, true, false, 1}, Case{15906, true, false, 1}, Case{18124, true, false, 1},
        Case{11185, true, false, 0}, Case{11180, false, false, 0}, Case{11180, true, true, 0}}) {
    battle_->rebuilds = 0;
    if (c.inBattle) BattleState.Create();
    ApplyEquipEffectToBattle(c.item, c.takenOff);
    EXPECT_EQ(battle_->rebuilds, c.rebuilds) << c.item << " " << c.inBattle << c.takenOff;
    BattleState.Free();
  }
}

}  // namespace
