// What the field loading and the battle tick call before their rules are built: each logs its
// wait once; the step still answers that the battle is over when it is.
#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"

uint8_t TLUMEK_Fight::Step() {
  // An own attack held back for the wait after the previous one leaves once the wait is over.
  SendHeldBattleAction();
  if (StepHalted == 0) NotBuilt("Step");
  return StepHalted;
}

void TLUMEK_Fight::SetupBattleObjects() {
  NotBuilt("SetupBattleObjects");
}

void TLUMEK_Fight::SetupLargeObjects() {
  NotBuilt("SetupLargeObjects");
}
