#include "base/display_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/codepage.h"
#include "platform/sysinfo.h"

namespace {

using namespace std::string_literals;

// Quoted Chinese literals are GBK bytes at run time; Big5 bytes are spelled out.
const std::string kBig5Guojia = "\xB0\xEA\xAE\x61";  // 國家

class DisplayTextTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SimplifiedLocale = saved_;
    platform::SetSystemLocaleOverride(std::nullopt);
    platform::SetMessageBoxHook(nullptr);
  }

 private:
  bool saved_ = SimplifiedLocale;
};

TEST_F(DisplayTextTest, ConvertsToBig5OnlyOffASimplifiedLocale) {
  struct Case {
    bool simplified;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {false, "国家", kBig5Guojia},
      {true, "国家", "国家"},
      {false, "头发", "\xC0\x59\xB5\x6F"},  // 頭發: character by character, not 頭髮
      {false, "ok 1", "ok 1"},
      {false, "", ""},
      {true, "", ""},
  };
  for (const Case& c : cases) {
    SimplifiedLocale = c.simplified;
    EXPECT_EQ(ToDisplayText(c.text), c.expected) << c.simplified << " " << c.text;
    EXPECT_EQ(ToDisplayPChar(c.text), c.expected) << c.simplified << " " << c.text;
  }
}

TEST_F(DisplayTextTest, Big5ToGBConvertsAndSimplifies) {
  struct Case {
    std::string big5;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {kBig5Guojia, "\xB9\xFA\xBC\xD2"},  // 国家
      {"\xB0\xAE\xB6\xA9", "干隆"},       // 乾隆: the phrase would keep 乾
      {"abc", "abc"},
      {"", ""},
      // Malformed input: a lone lead byte, a stray high byte, a byte never used.
      {"\xB0", "?"},
      {"\xFF", "?"},
      {"\xB0\xEA\xB0", "国?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TGBBIG5Convert::Big5ToGB(c.big5), c.expected) << c.big5;
    EXPECT_EQ(Big5TextToGB(c.big5), c.expected) << c.big5;
  }
}

TEST_F(DisplayTextTest, GBToBig5SurvivesWhatBig5Lacks) {
  struct Case {
    std::string gb;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", ""},          {"\x81", "?"},
      {"\xFF", "?"},     {"\x80", "\xA3\xE1"},   // the euro sign exists in both
      {"a\x81!", "a?!"}, {"鲃国", "?\xB0\xEA"},  // no traditional form in GBK, none at all in Big5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TGBBIG5Convert::GBToBig5(c.gb), c.expected) << c.gb;
  }
}

// The desktop reads a text only up to its first zero byte, in both directions; a text shown
// unchanged keeps every byte.
TEST_F(DisplayTextTest, ConversionsEndAtTheFirstZeroByte) {
  EXPECT_EQ(TGBBIG5Convert::GBToBig5("国\0家"s), "\xB0\xEA");
  EXPECT_EQ(TGBBIG5Convert::GBToBig5("\0国"s), "");
  EXPECT_EQ(TGBBIG5Convert::Big5ToGB(kBig5Guojia.substr(0, 2) + '\0' + kBig5Guojia.substr(2)),
            "国");
  SimplifiedLocale = false;
  EXPECT_EQ(ToDisplayText("国\0家"s), "\xB0\xEA");
  SimplifiedLocale = true;
  EXPECT_EQ(ToDisplayText("国\0家"s), "国\0家"s);
}

TEST_F(DisplayTextTest, DateTimeLeavesOutTheTimeOnlyAtExactMidnight) {
  struct Case {
    platform::LocalTime time;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{2026, 3, 7, 0, 0, 0, 0}, "2026-3-7"},
      {{2026, 3, 7, 9, 5, 2, 0}, "2026-3-7 9:05:02"},
      {{2026, 12, 31, 23, 59, 59, 999}, "2026-12-31 23:59:59"},
      {{2026, 3, 7, 0, 0, 0, 1}, "2026-3-7 0:00:00"},
      {{2026, 3, 7, 0, 0, 1, 0}, "2026-3-7 0:00:01"},
  };
  for (bool simplified : {true, false}) {
    SimplifiedLocale = simplified;
    for (const Case& c : cases) EXPECT_EQ(DateTimeToText(c.time), c.expected) << simplified;
  }
}

// The contest windows' form: slashes, the time from one-digit hours, the date alone at midnight;
// values outside the calendar are refused as by DateTimeToText.
TEST_F(DisplayTextTest, ContestDateTimeUsesSlashesAndRefusesValuesOutsideTheCalendar) {
  const struct {
    double days;
    const char* expected;
  } cases[] = {
      {45000, "2023/3/15"},
      {45000.5, "2023/3/15 12:00:00"},
      {45000 + (9 * 3600 + 5 * 60 + 2) / 86400.0, "2023/3/15 9:05:02"},
      {-1, "1899/12/29"},
      {0, "1899/12/30"},
      // Before 1899-12-30 the whole part is the day and the fraction's size the time.
      {-1.25, "1899/12/29 6:00:00"},
      {-0.5, "1899/12/30 12:00:00"},
      // A time that rounds up to midnight stays on its day, the last one too.
      {std::nextafter(2958466.0, 0.0), "9999/12/31 23:59:59"},
      {-693593, "1/1/1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ContestDateTimeText(c.days), c.expected) << c.days;
  for (double bad : {std::nan(""), 1e300, -1e9, 2958466.0, -693594.0})
    EXPECT_THROW(ContestDateTimeText(bad), RangeError) << bad;
}

TEST_F(DisplayTextTest, DetectSetsTheFlagFromTheSystemLocale) {
  for (bool simplified : {true, false}) {
    platform::SetSystemLocaleOverride(simplified);
    SimplifiedLocale = !simplified;
    EXPECT_EQ(DetectSimplifiedLocale(), simplified);
    EXPECT_EQ(SimplifiedLocale, simplified);
  }
}

std::string shownMessage;

TEST_F(DisplayTextTest, ShowDisplayMessageShowsTheDisplayText) {
  platform::SetMessageBoxHook([](const std::string& text) { shownMessage = text; });
  SimplifiedLocale = false;
  ShowDisplayMessage("国家");
  EXPECT_EQ(shownMessage, kBig5Guojia);
  SimplifiedLocale = true;
  ShowDisplayMessage("国家");
  EXPECT_EQ(shownMessage, "国家");
}

}  // namespace
