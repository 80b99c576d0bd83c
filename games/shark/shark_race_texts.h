// What the race hall, the table window and the race share: numerals, player names, the coin
// names of the stake kinds.
#pragma once

#include <cstdint>
#include <string>

// "一" .. "十" for 1..10; other numbers in digits.
std::string SharkNumeral(int32_t number);
// The player manager's name of the role; false (name untouched) when it does not know it.
bool SharkPlayerName(int32_t id, std::string& name);
// "Tarvel币" for kind 1, "娱乐币" for kind 2, empty for others.
std::string SharkCoinName(uint8_t kind);
// A log line naming the sub-code of message 172 that was dropped.
void SharkRaceLog(const char* what, uint8_t sub);
