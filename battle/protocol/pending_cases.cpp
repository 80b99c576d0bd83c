// The cases not built yet: each logs its wait once and changes nothing. Whoever builds a case
// deletes its line here.
#include "base/port.h"
#include "battle/protocol/battle_cases.h"

// clang-format off
void Receive222(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive222"); }
void Receive223(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive223"); }
void Receive224(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive224"); }
void Receive225(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive225"); }
void Receive226(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive226"); }
void Receive227(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive227"); }
void Receive228(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive228"); }
void Receive229(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive229"); }
void Receive231(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive231"); }
void Receive232(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive232"); }
void Receive233(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive233"); }
void Receive234(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive234"); }
void Receive235(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive235"); }
void Receive236(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive236"); }
void Receive237(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive237"); }
void Receive238(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive238"); }
void Receive239(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive239"); }
void Receive240(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive240"); }
void Receive241(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive241"); }
void Receive242(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive242"); }
void Receive243(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive243"); }
void Receive244(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive244"); }
void Receive245(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive245"); }
void Receive246(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive246"); }
void Receive247(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive247"); }
void Receive248(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive248"); }
void Receive249(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive249"); }
void Receive250(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive250"); }
void Receive251(TLUMEK_Fight&, const BattleMessage&) { NotBuilt("Receive251"); }
// clang-format on
