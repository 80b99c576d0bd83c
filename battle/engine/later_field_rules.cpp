// What the field loading calls before its rules are built: each logs its wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::SetupBattleObjects() {
  NotBuilt("SetupBattleObjects");
}
