// The cases not built yet: each logs its wait once and changes nothing. Whoever builds a case
// deletes its line here.
#include "base/port.h"
#include "battle/protocol/battle_cases.h"

// clang-format off
void Receive228(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive228"); }
void Receive229(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive229"); }
void Receive232(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive232"); }
void Receive239(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive239"); }
void Receive240(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive240"); }
void Receive241(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive241"); }
void Receive242(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive242"); }
void Receive243(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive243"); }
void Receive244(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive244"); }
void Receive246(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive246"); }
void Receive249(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive249"); }
void Receive250(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive250"); }
void Receive251(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive251"); }
// clang-format on
