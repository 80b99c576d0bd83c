// The roaming monsters' reports on single monsters (161, 162); the game time that resets them
// (51) is the stage's own message.
#pragma once

#include <string>

void HandleHunterList(const std::string& payload);    // 161
void HandleHunterRemove(const std::string& payload);  // 162
