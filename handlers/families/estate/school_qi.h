// Message 50 sub-codes 3 to 11 (in a battle; 10 and 11 always): the school-skill qi and its
// timers in battle, the match flags and the login's first line-kind flag.
#pragma once

#include <cstdint>
#include <string>

// True when message 50 with this first byte goes to RunAutoQiGathering.
bool GoesToQiGathering(uint8_t sub);
// Twb_StageCtrl.RunAutoQiGathering: the whole payload, its first byte the sub-code.
void RunAutoQiGathering(const std::string& payload);
