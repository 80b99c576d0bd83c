#include "app/account/account_text.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountTextTest, OnlySingleByteLettersAreRaised) {
  EXPECT_EQ(UpperCaseAnsi("player1x"), "PLAYER1X");
  // The trail byte 0x61 of a double-byte character is no letter.
  EXPECT_EQ(UpperCaseAnsi(std::string("a\x81\x61z", 4)), std::string("A\x81\x61Z", 4));
}

TEST(AccountTextTest, BlanksAndControlBytesCountOnlyOutsideDoubleByteCharacters) {
  const struct {
    std::string text;
    bool passes;
  } cases[] = {
      {"", false},
      {"abc", true},
      {"a c", false},
      {"a\tc", false},
      {std::string("\xB0\x20", 2), true},  // a lead byte takes the blank as its trail
      {"\x7F", true},
  };
  for (const auto& c : cases) EXPECT_EQ(HasNoBlanks(c.text), c.passes) << c.text;
}

}  // namespace
