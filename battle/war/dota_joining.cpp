// The sub-codes of message 252 that let fighters join and leave: the own fighter ready at once.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_cases.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"
#include "world/role/rules/match_battle.h"

namespace {

// The own fighter, when it is the own man's, may act at once: its gauge restarts at full speed
// and a match battle grants its turn.
void RunOwnReady(MsgFieldReader&, uint8_t) {
  if (!BattleState) return;
  Human& own = BattleState->Players[0];
  if (own.ManId != Reach<MenPort>().OwnMan().id) return;
  if (IsInMatchBattle()) own.TurnGranted = 1;
  own.GaugeStepMs = 1;
}

constexpr DotaCase kJoiningCases[] = {{40, RunOwnReady}};

}  // namespace

std::span<const DotaCase> JoiningCases() {
  return kJoiningCases;
}
