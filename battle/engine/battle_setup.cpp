// The battle set-up once the field is loaded.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::SetupBattle() { NotBuilt("SetupBattle"); }
