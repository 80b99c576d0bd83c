// A fighter's sect and organisation as its labels name them.
#pragma once

#include <cstdint>
#include <string>

// The sect name of the fighter's sect code; a player without a sect name shows his title.
// NPCs (ids from 100,000,000) take their NPC-table row's sect.
std::string FighterSectName(int32_t fighterId, int32_t npcRow);
// The name of the fighter's organisation: the own role's for the own id, else that of the man
// with the id; empty when none is known.
std::string FighterOrgName(int32_t fighterId);
