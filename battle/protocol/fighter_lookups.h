// The lookups every battle message case shares: fighters by the id a message carries, the
// screen place of a cell, the own role's id.
#pragma once

#include <cstdint>

class BattleMessage;
class TLUMEK_Fight;
struct Human;

inline constexpr int32_t kNpcFighterBase = 100000000;
inline bool IsNpcFighterId(int32_t id) {
  return id >= kNpcFighterBase;
}

// The index of the first player record in use with the id among first .. last (both
// included, cut to the array); -1 when none.
int32_t FindPlayerSlot(const TLUMEK_Fight& state, int32_t id, int32_t first, int32_t last);
// The same over 0 .. SlotCount - 1, the bound most messages use.
int32_t FindListedPlayer(const TLUMEK_Fight& state, int32_t id);
// The slot an NPC id names; a slot of 250 or more fails the message.
int32_t NpcSlotOf(const BattleMessage& message, int32_t id);
// The NPC record of the id when its slot is in use with that id; nullptr otherwise.
Human* FindNpcFighter(TLUMEK_Fight& state, const BattleMessage& message, int32_t id);
// A player (first .. SlotCount - 1) or NPC fighter by id; nullptr when none.
Human* FindFighter(TLUMEK_Fight& state, const BattleMessage& message, int32_t id);

// The drawing place of a cell's fighter: the cell's screen anchor less (81, 91) and the view.
int32_t CellPixelX(const TLUMEK_Fight& state, int32_t cellX, int32_t cellY);
int32_t CellPixelY(const TLUMEK_Fight& state, int32_t cellX, int32_t cellY);
