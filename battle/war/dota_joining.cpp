// The sub-codes of message 252 that let fighters join and leave: the own fighter ready at once,
// the own fighter leaving the field to watch.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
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

// The own man's listed fighter stays in use but leaves the field: no camp, no cell, hidden; the
// own role watches the rest of the battle and the waiting result is dropped.
void RunOwnWatches(MsgFieldReader&, uint8_t) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const int32_t index = FindListedPlayer(fight, Reach<MenPort>().OwnMan().id);
  if (index < 0) return;
  constexpr uint8_t kPlayerTrail = 1;
  fight.AddTrailMark(kPlayerTrail, index);
  Human& own = fight.Players[size_t(index)];
  fight.StepHalted = 0;
  own.Hidden = 1;
  own.Camp = 0;
  fight.JoinMode = TLUMEK_Fight::kWatcherJoinMode;
  fight.SetResultCode(0);
  fight.ResultTimer.Restart();
  own.DestX = own.DestY = own.PosX = own.PosY = 0;
  own.CellY = own.CellX = 0;
  fight.ForceResult = 1;
  RecountDotaBattle(fight);
}

constexpr DotaCase kJoiningCases[] = {{40, RunOwnReady}, {48, RunOwnWatches}};

}  // namespace

std::span<const DotaCase> JoiningCases() {
  return kJoiningCases;
}
