// What the NPC arrival and level messages share: the slot an arriving NPC takes, its AI
// profile refreshed, and the name a carriage NPC takes from its owner's carriage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/engine/npc_table_values.h"

class BattleMessage;
class TLUMEK_Fight;
struct Human;

// NPC slot v (from the NPC id) in use with the id, its kind's table values, size and footprint;
// the values for the callers that take more. A player's id or a slot of 250 or more fails the
// message before anything is written.
NpcTableValues FillArrivingNpc(TLUMEK_Fight& state, const BattleMessage& message, int32_t id);
// The NPC's AI profile rebuilt for its behaviour and copied into its record.
void RefreshAiProfile(TLUMEK_Fight& state, int32_t slot);
// The name of the owner's named carriage (at most 20 bytes); none when the character manager
// does not hold the owner or he has no such carriage.
std::optional<std::string> OwnerCarriageName(int32_t ownerId);
// A carriage NPC's maximum life by its level.
inline int32_t CarriageMaxLife(uint16_t level) {
  return int32_t(level) * 50 + 100;
}
