/*
 * Turns text into a 32-bit number or into nothing. ParseDecimal and ParseHex share Parse and
 * differ in the base and in whether a sign may lead.
 */
#include "app/text_numbers.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

int DigitValue(char c, int base) {
  // 99 lies above both bases, so a character that is no digit fails the same test as "a" in base
  // 10.
  int value = 99;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  return value < base ? value : -1;
}

std::optional<int32_t> Parse(std::string_view text, int base, bool signAllowed) {
  text = TrimBlanks(text);
  bool negative = false;
  if (signAllowed && !text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    // Lets 2147483648 through until the sign is applied, so that "-2147483648" parses; stopping
    // here also keeps long digit strings from overflowing 64 bits.
    if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Refuses 2147483648 when no minus sign came before it.
  if (value > INT32_MAX) return std::nullopt;
  return int32_t(value);
}

}  // namespace

std::optional<int32_t> ParseDecimal(std::string_view text) {
  return Parse(text, 10, true);
}

std::optional<int32_t> ParseHex(std::string_view text) {
  return Parse(text, 16, false);
}
