// The roaming monsters' server messages: the game time that resets them (51) and the reports on
// single monsters (161, 162).
#pragma once

#include <string>

void HandleHunterData(const std::string& payload);    // 51
void HandleHunterList(const std::string& payload);    // 161
void HandleHunterRemove(const std::string& payload);  // 162
