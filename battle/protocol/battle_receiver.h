// The battle receiver: every server battle message (198, 210..251, 253) reaches the battle
// state here.
#pragma once

#include <cstdint>
#include <string_view>

// Nothing without a battle state; else the header flags, then the code's case. A failure in
// the case ends the message with one error-log line; what it changed before stays.
void HandleBattleMessage(uint8_t code, std::string_view payload);

// The man's status bytes 21..27 into the player record's statuses (0 and 1 only; other values
// leave the status); nothing for a slot out of range or a man the character manager lacks.
void CopyManStatuses(int32_t slot);
