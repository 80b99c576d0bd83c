/*
 * Fixes the exact results of the text helpers: line and field splitting, number reading, account
 * forms, the file version and the duration texts of NqvTime_New. The cases concentrate on the
 * borders where helpers that look alike differ, such as which blanks are accepted and whether bad
 * input gives 0 or no value. Apart from the version override and a temporary directory, the tests
 * work on plain values.
 */
#include "base/text_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/stopwatch.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SplitTextLinesTest, SplitsAtLineEndsOfEitherForm) {
  using Lines = std::vector<std::string>;
  // A line feed closes a line and does not open another, so "one\n" is one line and an empty text
  // has none, while two line feeds in a row keep the blank line between them.
  const struct {
    const char* text;
    Lines lines;
  } kCases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\n\ntwo\r\n", {"one", "", "two"}},
      {"\r\n", {""}},
      {"a\rb\r\r\n", {"a\rb\r"}},  // only the carriage return before the line feed goes
  };
  for (const auto& [text, lines] : kCases) EXPECT_EQ(SplitTextLines(text), lines) << text;
}

TEST(TextToIntTest, ReadsDecimalIntegersOrGivesZero) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Leading spaces are skipped, but a trailing space or a leading tab makes the text invalid. Both
  // ends of the 32-bit range are accepted and one step beyond gives 0, so a caller cannot tell a
  // bad text from a real 0.
  const Case cases[] = {
      {"42", 42},
      {"  -17", -17},
      {"+5", 5},
      {"", 0},
      {"-", 0},
      {"12 ", 0},
      {"1a", 0},
      {"\t5", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NormalizeAccountTest, DropsBlanksAndLowersCapitalBytes) {
  EXPECT_EQ(NormalizeAccount(" Ab C1 "), "abc1");
  // The second byte of a double-byte character is lowered as well when it is 'A'..'Z'.
  EXPECT_EQ(NormalizeAccount("\xB0\x41X"), "\xB0\x61x");
  // 0xC1 is 'A' with the high bit set, and '@' and '[' are the neighbours of 'A' and 'Z'; none of
  // them may be lowered.
  EXPECT_EQ(NormalizeAccount("\xC1\xC1@[z"), "\xC1\xC1@[z");
}

TEST(IsDigitTextTest, TrimsControlBytesAndBlanks) {
  struct Case {
    const char* text;
    bool expected;
  };
  // A text that is empty after trimming counts as digits, so a caller that needs at least one
  // digit has to check for that itself.
  const Case cases[] = {{"", true},        {"   ", true},  {"12a", false}, {" 42 ", true},
                        {"\t7\r\n", true}, {"4 2", false}, {"-1", false},  {"\xB0\xA1", false}};
  for (const Case& c : cases) EXPECT_EQ(IsDigitText(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DecimalNameTest, ANameIsANumberWhenItHoldsDecimalDigitsOnly) {
  const struct {
    const char* name;
    // An empty optional keeps an invalid name apart from the name "0", which TextToInt cannot do.
    // Leading zeros are accepted, so "0160" and "160" give the same number.
    std::optional<int32_t> number;
  } rows[] = {{"217", 217},
              {"0160", 160},
              {"0", 0},
              {"2147483647", INT32_MAX},
              {"2147483648", std::nullopt},
              {"", std::nullopt},
              {"-1", std::nullopt},
              {"+5", std::nullopt},
              {"12a", std::nullopt},
              {" 12", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(DecimalName(row.name), row.number) << row.name;
}

TEST(NthFieldTest, SplitsAtTheDelimiter) {
  struct Case {
    const char* text;
    int32_t n;
    const char* delimiter;
    const char* expected;
  };
  // Fields count from 1, and a number outside the fields gives the same empty text as an empty
  // field. In the last row the match after "a" loses just its first colon, which leaves ":b::c",
  // so field 2 is ":b".
  const Case cases[] = {
      {"a;;b", 1, ";", "a"},
      {"a;;b", 2, ";", ""},
      {"a;;b", 3, ";", "b"},
      {"a;;b", 4, ";", ""},
      {"a;;b", 0, ";", ""},
      {"a;;b", -1, ";", ""},
      {"", 1, ";", ""},
      {"abc", 1, ";", "abc"},
      {"a;b;", 3, ";", ""},
      {"9 10", 2, " ", "10"},
      {"x\ty", 2, "\t", "y"},
      {"Key:7", 2, ":", "7"},
      // A longer delimiter: the search goes on from the match's second character.
      {"a::b::c", 2, "::", ":b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NthField(c.text, c.n, c.delimiter), c.expected)
        << '"' << c.text << "\" n=" << c.n << " delimiter=\"" << c.delimiter << '"';
}

TEST(AccountFormTest, FormsNumericAndLetterDigitAccounts) {
  struct Case {
    const char* account;
    const char* prefix;
    const char* expected;
  };
  // An account of digits gets the prefix and at least eight digits. One of letters followed by
  // digits ignores the prefix and pads its digits, so "abc123" becomes "abc00000123". Other forms,
  // such as "a1b2", come back as they were given, with case and blanks intact. Nine digits still
  // take the prefix; ten as in "1234567890" do not.
  const Case cases[] = {
      {"abc123", "", "abc00000123"},
      {"Ab 12", "", "ab00000012"},
      {"a1b2", "", "a1b2"},
      {"abcdefghij1", "", "abcdefghij1"},
      {"Abcdefghi 1", "", "Abcdefghi 1"},  // normalised to ten bytes: unchanged
      {"abc", "xy", "abc"},
      {"123", "xy", "xy00000123"},
      {"12", "", "00000012"},
      {"999999999", "xy", "xy999999999"},
      {"1234567890", "xy", "1234567890"},
      {"12 ", "xy", "xy00000000"},  // the trailing blank makes the number read as 0
      {"0000000000000012", "xy", "xy00000012"},
      // Beyond 32 bits the number reads as 0; the account must stay as it is.
      {"4294967296", "xy", "4294967296"},
      {"99999999999999999999", "xy", "99999999999999999999"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AccountForm(c.account, c.prefix), c.expected)
        << '"' << c.account << "\" prefix \"" << c.prefix << '"';
}

TEST(GetFileVersionTextTest, OnlyTheProgramFileCarriesAVersion) {
  platform::SetProgramVersionOverride("9.8.7.6");
  EXPECT_EQ(GetFileVersionText(platform::ProgramPath()), "9.8.7.6");
  // Removes the override, so that tests running later in the same program do not see the made-up
  // version.
  platform::SetProgramVersionOverride(std::nullopt);

  TempDir dir;
  EXPECT_EQ(GetFileVersionText(dir.Write("other.exe", "MZ")), "");
  EXPECT_EQ(GetFileVersionText(""), "");
}

TEST(DurationTextTest, IsGbk) {
  EXPECT_EQ(NqvTime_New::DurationText(90061000), "\x31\xCC\xEC\x31\xCA\xB1");  // 1天1时
  EXPECT_EQ(NqvTime_New::DurationTextFull(90061000),
            "\x31\xCC\xEC\x31\xCA\xB1\x31\xB7\xD6\x31\xC3\xEB");  // 1天1时1分1秒
}

TEST(DurationTextTest, ShortAndFullForms) {
  struct Case {
    int64_t ms;
    const char* text;
    const char* full;
  };
  // 90061000 ms is one of each unit. The short form drops minutes and seconds as soon as there is
  // a day or an hour, so 3660000 is "1时" there but "1时1分" in full. Parts of a second are cut off:
  // 1999 ms is one second and 999 ms is nothing.
  const Case cases[] = {
      {90061000, "1天1时", "1天1时1分1秒"},
      {86400000, "1天", "1天"},
      {3660000, "1时", "1时1分"},
      {3600000, "1时", "1时"},
      {61000, "1分1秒", "1分1秒"},
      {1999, "1秒", "1秒"},
      {999, "", ""},
      {0, "", ""},
      {-90061000, "", ""},
      {864000000000, "10000天", "10000天"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NqvTime_New::DurationText(c.ms), c.text) << c.ms;
    EXPECT_EQ(NqvTime_New::DurationTextFull(c.ms), c.full) << c.ms;
  }
}

}  // namespace
