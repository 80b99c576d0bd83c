// Message 230: a fighter leaves the battle. The own fighter's leave ends the battle for this
// client, unless the message's long form keeps it as a watcher of camp 0.
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/stage/battle_screen.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr size_t kWatcherForm = 5;
constexpr uint8_t kWatching = 6;

void TakeOffField(Human& h) {
  h.DestX = h.DestY = h.PosX = h.PosY = 0;
  h.CellY = h.CellX = 0;
}

void NpcLeaves(TLUMEK_Fight& state, const BattleMessage& message, int32_t id) {
  const int32_t slot = NpcSlotOf(message, id);
  Human& h = state.Npcs[size_t(slot)];
  if (h.InUse != 1 || h.ManId != id) return;
  state.AddTrailMark(kNpcRecords, slot);
  h.InUse = 0;
  state.RemoveOccupancy(1, h.CellY, h.CellX, h.Camp, h.SizeKind);
  if (h.NpcKind == kMercenaryKind) state.ControlOwnMercenary(slot);
  TakeOffField(h);
}

// The own fighter stays in the battle to watch it.
void KeepWatching(TLUMEK_Fight& state, Human& own) {
  own.InUse = 1;
  state.StepHalted = 0;
  own.Hidden = 1;
  own.Camp = 0;
  state.JoinMode = kWatching;
  state.SetResultCode(0);
  state.LastResult = 0;
  state.ResultTimer.Reset();
}

void PlayerLeaves(TLUMEK_Fight& state, int32_t slot, bool staysToWatch) {
  Human& h = state.Players[size_t(slot)];
  if (h.ManId == OwnRoleId() && BattleScreen) BattleScreen->SavedOwnFighter = h;
  if (h.FormationSkill != 0) state.ReleaseFormation(slot);
  if (h.Camp == state.Players[0].Camp && h.Dead == 0) state.ReleaseSectMarks(slot);
  state.AddTrailMark(kPlayerRecords, slot);
  h.InUse = 0;
  if (slot == 0) state.StepHalted = 1;
  if (slot == 0 && staysToWatch) KeepWatching(state, h);
  state.RemoveOccupancy(1, h.CellY, h.CellX, h.Camp, 0);
  h.HoldsTally = 0;
  h.Chosen = 0;
  TakeOffField(h);
  h.KindRole = 0;
  state.ForceResult = 1;
}

// A watcher's battle of these kinds ends as soon as the own fighter leaves the field.
bool EndsWhenOwnFighterWatches(const TLUMEK_Fight& state, int32_t id) {
  const uint8_t kind = state.BattleKind;
  return id == OwnRoleId() && state.JoinMode == kWatching &&
         (kind == 6 || kind == 10 || kind == 18 || kind == 32);
}

}  // namespace

void Receive230(TLUMEK_Fight& state, const BattleMessage& message) {
  const int32_t id = message.Long(0);
  bool endNow = false;
  if (IsNpcFighterId(id)) {
    NpcLeaves(state, message, id);
  } else if (const int32_t slot = FindListedPlayer(state, id); slot >= 0) {
    PlayerLeaves(state, slot, message.Size() >= kWatcherForm);
    endNow = EndsWhenOwnFighterWatches(state, id);
  }
  state.CountFighters();
  state.CountCamps();
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
  // Ending frees the battle state: nothing of it may be touched after this.
  if (endNow && SceneCtrl) SceneCtrl->ReturnFromBattle();
}
