// The check of an 18-character resident identity number: its form (length, century, month,
// day, leap year, check character) and whether its holder is 18 or older today.
#pragma once

#include <cstdint>
#include <string_view>

enum IdentityResult : int32_t {
  kIdentityAdult = 0,      // well formed, the holder is 18 or older today
  kIdentityLength = 1,     // not 18 characters
  kIdentityCentury = 2,    // century digits not 18, 19 or 20
  kIdentityMonth = 3,      // month not 1 to 12
  kIdentityDay31 = 4,      // day outside a month of 31 days
  kIdentityDay30 = 5,      // day outside a month of 30 days
  kIdentityFebruary = 6,   // day outside February of the birth year
  kIdentityCheckChar = 7,  // the check character does not match
  kIdentityUnderage = 8,   // well formed, the holder is not yet 18 today
};

// Reads today's local date. A non-digit in the first 17 places fails the step that reads its
// field (century 2, month 3, day 4 to 6); anywhere else it gives 7.
int32_t CheckIdentityNumber(std::string_view text);
// The check character ('0'..'9' or 'X') of the first 17 characters; '\0' when they are not 17
// digits.
char IdentityCheckChar(std::string_view text);
