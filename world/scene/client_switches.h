// Client-wide switches that the role record of message 30 delivers: the NPC talk offers the
// organisation fight-day window only while the first is above 0, and the second gives the role
// the chat's game-master privileges.
#pragma once

#include <cstdint>

inline uint8_t OrgBattleSwitch = 0;
inline uint8_t GmSwitch = 0;
