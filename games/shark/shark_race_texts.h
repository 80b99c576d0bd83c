// What the race hall, the table window and the race share: numerals, player names, the coin
// names of the stake kinds and the [159] requests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "一" .. "十" for 1..10; other numbers in digits.
std::string SharkNumeral(int32_t number);
// The player manager's name of the role; false (name untouched) when it does not know it.
bool SharkPlayerName(int32_t id, std::string& name);
// "Tarvel币" for kind 1, "娱乐币" for kind 2, empty for others.
std::string SharkCoinName(uint8_t kind);
// [159] followed by the bytes.
void SendSharkRequest(std::string_view bytes);
// The 2-byte and 4-byte little-endian fields of the requests.
std::string SharkWord(uint16_t value);
std::string SharkInt(int32_t value);
// A log line naming the sub-code of message 172 that was dropped.
void SharkRaceLog(const char* what, uint8_t sub);
