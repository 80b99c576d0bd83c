// The checks and forms of the texts the account windows take: names, passwords, secondary codes
// and identity numbers, all GBK byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The letters a to z raised, as the system's upper-case mapping of the GBK code page does it:
// the trail byte of a double-byte character is never changed.
std::string UpperCaseAnsi(std::string_view text);
// False for an empty text and for one with a byte of 32 or less outside its double-byte
// characters.
bool HasNoBlanks(std::string_view text);

// Passwords and secondary codes typed in the account windows hold 6 to 10 characters.
inline constexpr int32_t kMinSecret = 6;
inline constexpr int32_t kMaxSecret = 10;
