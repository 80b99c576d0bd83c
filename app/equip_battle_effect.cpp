#include "app/equip_battle_effect.h"

#include <cstdint>

#include "app/stage_ctrl.h"
#include "base/id_ranges.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/battle_port.h"

namespace {

constexpr uint16_t kSpeedCharm = 27173;

// The attribute weapons whose attributes give the battle commands of their own.
constexpr IdRange kAttributeWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                         {14095, 14099}, {15119, 15123}, {15901, 15906},
                                         {18120, 18124}};

// The speed byte's companion: the byte and a random fraction below 0.1.
void SetSpeed(TLUMEK_Fight& battle, uint8_t speed) {
  battle.Speed = speed;
  battle.SpeedValue = speed + SharedRandom(1000) / 10000.0;
}

}  // namespace

void ApplyEquipEffectToBattle(uint16_t item, bool takenOff) {
  if (!StageCtrl) return;
  Twb_StageCtrl& stage = *StageCtrl;
  if (item == kSpeedCharm) {
    stage.SpeedHalved = !takenOff;
    if (!BattleState) return;
    TLUMEK_Fight& battle = *BattleState;
    if (!takenOff) {
      stage.SpeedBeforeHalving = battle.Speed;
      if (battle.Speed > 1) SetSpeed(battle, uint8_t(battle.Speed / 2));
    } else if (stage.SpeedBeforeHalving) {
      // Only a speed remembered when the charm was put on is given back.
      SetSpeed(battle, *stage.SpeedBeforeHalving);
      stage.SpeedBeforeHalving.reset();
    }
    if (takenOff && stage.RangeBeforeHalving) {
      battle.Players[0].MoveRange = *stage.RangeBeforeHalving;
      stage.RangeBeforeHalving.reset();
    }
    return;
  }
  if (!takenOff && BattleState && InRanges(kAttributeWeapons, item)) {
    Reach<BattlePort>().RebuildCommandTable();
  }
}

uint8_t HalveOwnMoveRange(uint8_t range) {
  if (!StageCtrl || !StageCtrl->SpeedHalved) return range;
  StageCtrl->RangeBeforeHalving = range;
  return range > 1 ? uint8_t(range / 2) : range;
}
