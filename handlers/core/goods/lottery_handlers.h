// Message 151 sub-codes 11 to 30 (coloured-ball cards) and 31 to 50 (the number lottery). Each
// handler takes the whole payload, its first byte the sub-code; what they show goes to the
// lottery windows through the trade port.
#pragma once

#include <cstdint>
#include <string>

void HandleLotteryCard(const std::string& payload);
void HandleLotto(const std::string& payload);
// The answer to another player's card swap question: [162][5][requester][1 or 2]; an accepted
// swap marks the exchange as a swap and asks for the cards ([162][1]).
void OnCardSwapAnswer(bool accepted, int32_t requester);
