// Text helpers of the board-game widgets and a few windows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Breaks the text with carriage returns so that no line runs past `width` columns, counting a
// double-byte character as two and never splitting one; existing carriage returns restart the
// count.
void WrapText(std::string& text, int32_t width);
// True for a non-empty text of the digits "0".."9" only.
bool IsAllDigits(std::string_view text);
// Ascending, equal bytes keeping their order.
void SortBytes(std::span<uint8_t> bytes);
