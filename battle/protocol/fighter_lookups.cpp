/*
 * Finds the fighter an id names, and a cell's place on the screen. An NPC id carries its slot,
 * which is indexed directly and then checked against the stored id, while a player id needs a
 * search through the slots. An absent fighter gives -1 or nullptr; an impossible NPC slot throws.
 */
#include "battle/protocol/fighter_lookups.h"

#include <algorithm>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_message.h"

int32_t FindPlayerSlot(const TLUMEK_Fight& state, int32_t id, int32_t first, int32_t last) {
  // The last slot is included; both ends are clamped to the array, and a last of -1 from an empty
  // list skips the loop.
  last = std::min(last, TLUMEK_Fight::kPlayerSlots - 1);
  for (int32_t i = std::max(first, 0); i <= last; ++i) {
    const Human& h = state.Players[size_t(i)];
    if (h.InUse == 1 && h.ManId == id) return i;
  }
  return -1;
}

int32_t FindListedPlayer(const TLUMEK_Fight& state, int32_t id) {
  return FindPlayerSlot(state, id, 0, int32_t(state.SlotCount) - 1);
}

int32_t NpcSlotOf(const BattleMessage& message, int32_t id) {
  const int32_t slot = (id % kNpcFighterBase) / BattleFighters::kNpcSlotSpan;
  if (slot < 0 || slot >= BattleFighters::kSlots) {
    message.Fail("NPC id " + std::to_string(id) + " names slot " + std::to_string(slot));
  }
  return slot;
}

Human* FindNpcFighter(TLUMEK_Fight& state, const BattleMessage& message, int32_t id) {
  Human& h = state.Npcs[size_t(NpcSlotOf(message, id))];
  return h.InUse == 1 && h.ManId == id ? &h : nullptr;
}

Human* FindFighter(TLUMEK_Fight& state, const BattleMessage& message, int32_t id) {
  if (IsNpcFighterId(id)) return FindNpcFighter(state, message, id);
  const int32_t slot = FindListedPlayer(state, id);
  return slot < 0 ? nullptr : &state.Players[size_t(slot)];
}

int32_t CellPixelX(const TLUMEK_Fight& state, int32_t cellX, int32_t cellY) {
  // The record is addressed row first, unlike the parameters. PixelX 500 with ViewX 100 gives 500
  // - 81 - 100 = 319.
  return state.CellRecordAt(cellY, cellX).PixelX - 81 - state.ViewX;
}

int32_t CellPixelY(const TLUMEK_Fight& state, int32_t cellX, int32_t cellY) {
  return state.CellRecordAt(cellY, cellX).PixelY - 91 - state.ViewY;
}
