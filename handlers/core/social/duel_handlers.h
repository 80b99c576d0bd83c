// Duels (message 50 below sub-code 12) and the answer to sizing up a target (117). Message 50
// hands the automatic qi gathering's sub-codes and the activity family on.
#pragma once

#include <string>

void HandleDuelChallenge(const std::string& payload);  // 50
void HandleFightTaunt(const std::string& payload);     // 117
