// The sect of a battle fighter: an NPC's from its NPC-table row, a player's from his player
// record; the name its label shows.
#pragma once

#include <cstdint>
#include <string>

// The sect name, or a player's title when his sect has no name; empty for a player no man on
// the map has.
std::string FighterSectName(int32_t fighterId, int32_t npcRow);
