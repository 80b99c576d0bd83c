/*
 * Both functions walk a GBK string character by character and step over the byte after a lead
 * byte, so a trail byte of 0x61 is neither raised as a letter nor tested as a blank.
 */
#include "app/account/account_text.h"

#include <cstdint>

std::string UpperCaseAnsi(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); ++i) {
    const uint8_t b = uint8_t(result[i]);
    if (b >= 128) {
      ++i;  // a lead byte: its trail byte stays as it is
    } else if (b >= 'a' && b <= 'z') {
      result[i] = char(b - 'a' + 'A');
    }
  }
  return result;
}

bool HasNoBlanks(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = uint8_t(text[i]);
    if (b >= 128) {
      ++i;
    } else if (b <= 32) {
      return false;
    }
  }
  return true;
}
