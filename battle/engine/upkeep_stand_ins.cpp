// What the player upkeep calls before its rules are built: each logs its wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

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
