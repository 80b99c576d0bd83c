/*
 * Helpers that wrap text, test it for digits and sort bytes.
 */
#include "ui/game_text_utils.h"

#include <algorithm>

void WrapText(std::string& text, int32_t width) {
  int32_t column = 1;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\r') column = 1;
    // Breaking at this point leaves room for a double-byte character that starts at column width -
    // 1 and fills column width.
    if (column >= width) {
      text.insert(at, 1, '\r');
      ++at;
      column = 1;
    }
    const int32_t size = uint8_t(text[at]) < 127 ? 1 : 2;
    column += size;
    at += size_t(size);
  }
}

bool IsAllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void SortBytes(std::span<uint8_t> bytes) {
  std::stable_sort(bytes.begin(), bytes.end());
}
