// Message 151 sub-codes 11 to 30 (coloured-ball cards) and 31 to 50 (the number lottery). Each
// handler takes the whole payload, its first byte the sub-code; what they show goes to the
// lottery windows through LotterySeam.
#pragma once

#include <string>

void HandleLotteryCard(const std::string& payload);
void HandleLotto(const std::string& payload);
