// The password the resume record remembers for the automatic re-login is kept scrambled: every
// byte combined with one fixed mask, which also unscrambles it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint8_t kRememberedPasswordMask = 0x5C;

inline std::string ScrambleRememberedPassword(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(uint8_t(c) ^ kRememberedPasswordMask);
  return out;
}

// The same mask undoes the scrambling.
inline std::string DescrambleRememberedPassword(std::string_view text) {
  return ScrambleRememberedPassword(text);
}
