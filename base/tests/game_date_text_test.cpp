/*
 * Checks the texts made from a running count of quarters: 8 to a double hour, 96 to a day, 2880 to
 * a month, 34560 to a year.
 */
#include "base/game_date_text.h"

#include <gtest/gtest.h>

TEST(GameDateTextTest, QuartersMakeYearsMonthsDaysAndDoubleHours) {
  const struct {
    uint32_t quarters;
    const char* text;
  } cases[] = {
      {0, "Tarvel1年1月1日子时0刻"},
      {95, "Tarvel1年1月1日亥时7刻"},
      {34560 + 2880 + 96 + 9, "Tarvel2年2月2日丑时1刻"},
      {34560 - 1, "Tarvel1年12月30日亥时7刻"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameDateText(c.quarters), c.text) << c.quarters;
}

// A year later the same text: month and day take two characters each.
TEST(GameDateTextTest, MonthDayTextPadsAndWrapsAtTheYear) {
  // The largest count leaves 23295 after whole years: 8 months, 2 days, 7 double hours and 7
  // quarters.
  const struct {
    uint32_t quarters;
    const char* text;
  } cases[] = {{0, " 1月 1日子时0刻"},
               {34559, "12月30日亥时7刻"},
               {34560, " 1月 1日子时0刻"},
               {2880 * 9 + 96 * 9 + 8 * 6 + 3, "10月10日午时3刻"},
               {4294967295u, " 9月 3日未时7刻"}};
  for (const auto& c : cases) EXPECT_EQ(GameMonthDayText(c.quarters), c.text) << c.quarters;
}
