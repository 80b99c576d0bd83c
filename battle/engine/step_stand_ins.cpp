// What the battle step calls before its rules are built: each logs its wait once and does
// nothing; the owner of a rule removes its line here when building it.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RunTowerFire() { NotBuilt("RunTowerFire"); }
void TLUMEK_Fight::TriggerTrapsAt(uint8_t /*row*/, uint8_t /*column*/, uint8_t /*camp*/) {
  NotBuilt("TriggerTrapsAt");
}
int32_t TLUMEK_Fight::ChooseObjectTarget(int32_t /*slot*/, int32_t& /*distance*/) {
  NotBuilt("ChooseObjectTarget");
  return -1;
}
