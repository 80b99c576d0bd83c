// What the battle step calls before its rules are built: each logs its wait once and does
// nothing; the owner of a rule removes its line here when building it.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RunTowerFire() { NotBuilt("RunTowerFire"); }
void TLUMEK_Fight::TriggerTrapsAt(uint8_t /*row*/, uint8_t /*column*/, uint8_t /*camp*/) {
  NotBuilt("TriggerTrapsAt");
}
void TLUMEK_Fight::AiDecide(int32_t /*slot*/) { NotBuilt("AiDecide"); }
bool TLUMEK_Fight::AiShouldAct(int32_t /*slot*/) {
  NotBuilt("AiShouldAct");
  return false;
}
void TLUMEK_Fight::CheckHorseFled(int32_t /*slot*/) { NotBuilt("CheckHorseFled"); }
void TLUMEK_Fight::TakeHorseFleeCell(int32_t /*npc*/, uint8_t& /*found*/, uint8_t& /*targetY*/,
                                     uint8_t& /*targetX*/) {
  NotBuilt("TakeHorseFleeCell");
}
void TLUMEK_Fight::AdjustMonsterStep(int32_t /*npc*/, uint8_t& /*row*/, uint8_t& /*column*/) {
  NotBuilt("AdjustMonsterStep");
}
