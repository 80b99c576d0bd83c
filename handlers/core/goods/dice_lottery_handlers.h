// The dice games' and the word lottery's messages: the games opened and moved through their
// stages, the banker game's throws, the lottery ticket and the draw.
#pragma once

#include <string>

void HandleDiceGame(const std::string& payload);       // 154
void HandleDiceState(const std::string& payload);      // 155
void HandleLotteryBought(const std::string& payload);  // 164
void HandleLotteryDraw(const std::string& payload);    // 165
void HandleGambleRound(const std::string& payload);    // 171
