// Small procedures of the role unit: its little-endian packers and reader for the role-data
// records, and two tests of the pet windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string RolePackWord(uint16_t value);
std::string RolePackInt(int32_t value);
// The signed 4 bytes at the 1-based position p, lowest first; RangeError unless all four lie in
// the text.
int32_t RoleIntAt(std::string_view text, int32_t p);
bool IsItemKind42(uint8_t kind);
// 0-24 -> 3, 25-49 -> 4, 50-75 -> 0, 76-100 -> 2, above 100 -> 0.
uint8_t PercentBand(uint8_t value);
