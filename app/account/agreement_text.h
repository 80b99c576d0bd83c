// The agreement files ("agrees.dat", "agrees_gat.dat") are text files whose every byte of a line
// is stored combined with one key by exclusive or; the line breaks are not. The key lies below
// 0x20, so no byte of a GBK text turns into CR or LF. The content generator writes with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint8_t kAgreementKey = 0x1B;

// Scrambles a plain line or unscrambles a stored one.
inline std::string UnscrambleLine(std::string_view line) {
  std::string out(line);
  for (char& c : out) c = char(uint8_t(c) ^ kAgreementKey);
  return out;
}
