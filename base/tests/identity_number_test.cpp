/*
 * Checks that an 18-character identity number gets the result code of the first step it fails, or
 * else the adult or underage code. Most cases are built from a birth date with a matching check
 * character, so the date alone decides the result. The fixture holds a clock fixed at noon on 7
 * March 2026, which makes the age cases repeatable.
 */
#include "base/identity_number.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_clock.h"

namespace {

// Today is 7 March 2026 in every test.
class IdentityNumberTest : public ::testing::Test {
 protected:
  // A number of region 110105 and sequence 002 born on `yyyymmdd`, with its check character.
  static std::string Born(const std::string& yyyymmdd) {
    const std::string first17 = "110105" + yyyymmdd + "002";
    return first17 + IdentityCheckChar(first17);
  }
  FakeClock clock_{{2026, 3, 7, 12, 0, 0, 0}};
};

TEST_F(IdentityNumberTest, CheckCharactersOfPublishedNumbers) {
  EXPECT_EQ(IdentityCheckChar("11010519491231002"), 'X');
  EXPECT_EQ(IdentityCheckChar("44052418800101001"), '4');
  // The function needs exactly 17 digits: 16 digits, or 17 characters with a letter among them,
  // give the NUL character instead of a check character.
  EXPECT_EQ(IdentityCheckChar("1101051949123100"), '\0');
  EXPECT_EQ(IdentityCheckChar("1101051949123100A"), '\0');
}

TEST_F(IdentityNumberTest, ResultCodesOfMalformedNumbers) {
  struct Case {
    std::string number;
    int32_t code;
  };
  // The first three numbers have 17, 19 and 0 characters. 1900 and 1999 are not leap years, so 29
  // February fails there, while 2000 is one and fails only from the 30th.
  const Case cases[] = {
      {"11010519491231002", kIdentityLength},
      {"11010519491231002XX", kIdentityLength},
      {"", kIdentityLength},
      {Born("21000101"), kIdentityCentury},
      {Born("17990101"), kIdentityCentury},
      {Born("19900001"), kIdentityMonth},
      {Born("19901301"), kIdentityMonth},
      {Born("19900100"), kIdentityDay31},
      {Born("19900132"), kIdentityDay31},
      {Born("19900431"), kIdentityDay30},
      {Born("19900631"), kIdentityDay30},
      {Born("19000229"), kIdentityFebruary},
      {Born("19990229"), kIdentityFebruary},
      {Born("20000230"), kIdentityFebruary},
      {Born("20000200"), kIdentityFebruary},
      {"11010519491231002Y", kIdentityCheckChar},
      {"110105194912310021", kIdentityCheckChar},
      {"440524188001010015", kIdentityCheckChar},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdentityNumber(c.number), c.code) << c.number;
}

TEST_F(IdentityNumberTest, WellFormedDatesOfAdultsPass) {
  for (const char* date : {"20000229", "20040229", "19901231", "19900430", "18800101"})
    EXPECT_EQ(CheckIdentityNumber(Born(date)), kIdentityAdult) << date;
  EXPECT_EQ(CheckIdentityNumber("11010519491231002X"), kIdentityAdult);
  EXPECT_EQ(CheckIdentityNumber("440524188001010014"), kIdentityAdult);
}

TEST_F(IdentityNumberTest, ALowerCaseXCountsAsTheCheckCharacterX) {
  EXPECT_EQ(CheckIdentityNumber("11010519491231002x"), kIdentityAdult);
}

TEST_F(IdentityNumberTest, TheEighteenthBirthdayIsStillUnderage) {
  struct Case {
    const char* date;
    int32_t code;
  };
  // Somebody born on 7 March 2008 turns 18 on the clock's day and still counts as underage; one
  // day earlier is adult. The February and April dates show that the month is compared before the
  // day.
  const Case cases[] = {
      {"20080306", kIdentityAdult},    {"20080307", kIdentityUnderage},
      {"20080308", kIdentityUnderage}, {"20080207", kIdentityAdult},
      {"20080407", kIdentityUnderage}, {"20071231", kIdentityAdult},
      {"20090101", kIdentityUnderage},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdentityNumber(Born(c.date)), c.code) << c.date;
}

// A character that is not a digit fails the step that reads its field, never reads as a number.
TEST_F(IdentityNumberTest, NonDigitsGetAResultCode) {
  struct Case {
    const char* number;
    int32_t code;
  };
  const Case cases[] = {
      {"11010A19491231002X", kIdentityCheckChar},  // region
      {"1101051A491231002X", kIdentityCentury},
      {"1101051949A231002X", kIdentityMonth},
      {"110105194901A1002X", kIdentityDay31},
      {"110105194904A1002X", kIdentityDay30},
      {"110105194902A1002X", kIdentityFebruary},
      {"11010519A91231002X", kIdentityCheckChar},  // year
      {"1101051949123100AX", kIdentityCheckChar},  // sequence
      {"11010519-91231002X", kIdentityCheckChar},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdentityNumber(c.number), c.code) << c.number;
  // The letter in the region makes IdentityCheckChar return NUL, so a number that ends in NUL
  // would match if the two were merely compared. It must be refused all the same.
  EXPECT_EQ(CheckIdentityNumber(std::string("11010A19491231002") + '\0'), kIdentityCheckChar);
}

}  // namespace
