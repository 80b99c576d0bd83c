// Rules of later parts that the battle messages already call: each logs its wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::LinkMercenary(int32_t /*npc*/) {
  NotBuilt("LinkMercenary");
}

void TLUMEK_Fight::ControlOwnMercenary(int32_t /*npc*/) {
  NotBuilt("ControlOwnMercenary");
}
