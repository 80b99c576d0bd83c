/*
 * Walks an identity number field by field and returns the code of the first step that fails, then
 * compares the birth date with the platform's local date. TwoDigits reports non-digits as -1,
 * which the month and day tests reject as out of range. The order of the steps is part of the
 * result, since a text with several errors gets only the first code.
 */
#include "base/identity_number.h"

#include "platform/clock.h"

namespace {

constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr char kCheckChars[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
// February is tested apart, by the birth year.
constexpr int kMonthDays[13] = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The two digits at the 1-based position; -1 when either is not a digit.
int TwoDigits(std::string_view text, size_t position) {
  const char a = text[position - 1], b = text[position];
  if (!IsDigit(a) || !IsDigit(b)) return -1;
  return (a - '0') * 10 + (b - '0');
}

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

// Reads only the first 17 characters, so the full number can be passed.
char IdentityCheckChar(std::string_view text) {
  if (text.size() < 17) return '\0';
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) {
    if (!IsDigit(text[i])) return '\0';
    sum += (text[i] - '0') * kWeights[i];
  }
  // The remainder picks the character: sixteen zeros and a 1 sum to 2, which gives 'X'.
  return kCheckChars[sum % 11];
}

int32_t CheckIdentityNumber(std::string_view text) {
  if (text.size() != 18) return kIdentityLength;
  const int century = TwoDigits(text, 7);
  if (century != 18 && century != 19 && century != 20) return kIdentityCentury;
  const int shortYear = TwoDigits(text, 9);
  const int month = TwoDigits(text, 11);
  const int day = TwoDigits(text, 13);
  const char check = text[17] == 'x' ? 'X' : text[17];

  // Must come before the day test, which uses the month as an index into kMonthDays.
  if (month < 1 || month > 12) return kIdentityMonth;
  if (month != 2 && (day < 1 || day > kMonthDays[month]))
    return kMonthDays[month] == 31 ? kIdentityDay31 : kIdentityDay30;
  // Tested only now, so that a bad month or day is reported first.
  if (shortYear < 0) return kIdentityCheckChar;
  const int year = century * 100 + shortYear;
  if (month == 2 && (day < 1 || day > (IsLeapYear(year) ? 29 : 28))) return kIdentityFebruary;
  const char expected = IdentityCheckChar(text);
  if (expected == '\0' || expected != check) return kIdentityCheckChar;

  const platform::LocalTime today = platform::GetLocalTime();
  const bool adult = year + 18 < today.year ||
                     (year + 18 == today.year &&
                      (month < today.month || (month == today.month && day < today.day)));
  return adult ? kIdentityAdult : kIdentityUnderage;
}
