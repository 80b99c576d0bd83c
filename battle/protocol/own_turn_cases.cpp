// Message 198: the own fighter may act at once.
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/match_battle.h"

namespace {
constexpr uint8_t kStandOffKind = 15;
}  // namespace

void Receive198(TLUMEK_Fight& state, const BattleMessage&) {
  Human& own = state.Players[0];
  // While the player only watches, the first record is another's.
  if (own.ManId != OwnRoleId()) return;
  if (IsInMatchBattle()) own.TurnGranted = 1;
  own.GaugeStepMs = 1;  // the gauge fills at the next steps
  if (state.BattleKind == kStandOffKind) own.CurrentAction = 0;
}
