// The maps that are jails: on them only the whisper, near and friends chat channels work and
// the system menu refuses its commands. And the jail each faction keeps, which the jail list
// asks the server about.
#pragma once

#include <cstdint>

bool IsJailMap(uint16_t map);
// The jail map of a faction type as the NPC table and the player records give it: -1 for the
// factions without a jail, 0 for any other value.
int32_t JailMapOfFaction(int32_t faction);
