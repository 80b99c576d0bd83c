/*
 * Checks the order a case-insensitive text comparison gives by the sign of its result, running
 * each pair in both directions so that swapping the arguments must reverse the sign.
 */
#include "platform/collate.h"

#include <gtest/gtest.h>

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// "a10" comes before "a9" because '1' is below '9': digits compare one at a time, not as a number.
TEST(CompareTextIgnoreCase, OrdersPunctuationDigitsLettersThenDoubleByte) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"Mask3", "MASK3", 0}, {"a", "B", -1},        {"b", "A", 1},       {"9", "a", -1},
      {"_x", "0", -1},       {"z", "\xB0\xA1", -1}, {"ab", "abc", -1},   {"", "a", -1},
      {"a10", "a9", -1},     {"\xB0\xA1", "\xB0\xA2", -1}, {"ROLE", "role", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(platform::CompareTextIgnoreCase(c.a, c.b)), c.expected) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(platform::CompareTextIgnoreCase(c.b, c.a)), -c.expected) << c.b << " / " << c.a;
  }
}

}  // namespace
