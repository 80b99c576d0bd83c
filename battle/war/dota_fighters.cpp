/*
 * Finds the battle record behind a fighter id, and recounts the battle after a roster change so
 * the next step works from the new roster.
 */
#include "battle/war/dota_fighters.h"

#include <string>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/fighter_lookups.h"

DotaFighter FindDotaFighter(TLUMEK_Fight& state, int32_t id) {
  if (!IsNpcFighterId(id)) {
    const int32_t index = FindListedPlayer(state, id);
    return index < 0 ? DotaFighter{} : DotaFighter{&state.Players[size_t(index)], false, index};
  }
  // Id 100,300,007 leaves 300,007, which gives slot 3.
  const int32_t slot = (id % kNpcFighterBase) / BattleFighters::kNpcSlotSpan;
  if (slot >= BattleFighters::kSlots)
    throw RangeError("war NPC fighter " + std::to_string(id) + " past the NPC slots");
  Human& npc = state.Npcs[size_t(slot)];
  // Ids that differ only in their last five digits share a slot, so the whole id must match.
  if (npc.InUse == 0 || npc.ManId != id) return {};
  return {&npc, true, slot};
}

void RecountDotaBattle(TLUMEK_Fight& state) {
  state.CountFighters();
  state.CountCamps();
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
}
