// What the player upkeep calls before its rules are built: each logs its wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::StepTowardWaypoint(uint8_t /*side*/, int32_t /*index*/) {
  NotBuilt("StepTowardWaypoint");
}

void TLUMEK_Fight::UpdateJumpHeight(uint8_t /*side*/, int32_t /*index*/) {
  NotBuilt("UpdateJumpHeight");
}

void TLUMEK_Fight::TriggerTrapsAt(int32_t /*row*/, int32_t /*column*/, uint8_t /*camp*/) {
  NotBuilt("TriggerTrapsAt");
}

void TLUMEK_Fight::ContinueAction() {
  NotBuilt("ContinueAction");
}

void TLUMEK_Fight::ExecuteCommand(bool /*fromClick*/) {
  NotBuilt("ExecuteCommand");
}

void TLUMEK_Fight::ExecuteInnerPowerCommand() {
  NotBuilt("ExecuteInnerPowerCommand");
}

void TLUMEK_Fight::CancelCommand() {
  NotBuilt("CancelCommand");
}

void TLUMEK_Fight::FinishOwnAction(bool /*resetGauge*/) {
  NotBuilt("FinishOwnAction");
}
