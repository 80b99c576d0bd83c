// The talk target a player picks on the map or in the message log.
#pragma once

#include <cstdint>

// The player becomes the talk target of the first window that shows: the sailing panel, else
// the war bar while the control bar is hidden, else the control bar.
void TakeTalkTarget(int32_t playerId);
