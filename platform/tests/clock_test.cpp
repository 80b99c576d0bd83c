/*
 * Checks the calendar arithmetic by round trips and known dates, then that a FakeClock drives the
 * tick count and the local time together.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace {

TEST(Calendar, RoundTripsAcrossLeapYearsAndTheOldEra) {
  const platform::LocalTime times[] = {
      {1899, 12, 30, 0, 0, 0, 0}, {1970, 1, 1, 0, 0, 0, 0},     {2000, 2, 29, 23, 59, 59, 999},
      {2026, 3, 7, 9, 5, 12, 43}, {2100, 3, 1, 12, 0, 0, 0},
  };
  for (const auto& t : times) {
    // Covers dates before 1970, whose millisecond counts are negative, and the days around
    // leap-year ends.
    const auto back = platform::CivilFromMilliseconds(platform::MillisecondsFromCivil(t));
    EXPECT_EQ(back.year, t.year);
    EXPECT_EQ(back.month, t.month);
    EXPECT_EQ(back.day, t.day);
    EXPECT_EQ(back.hour, t.hour);
    EXPECT_EQ(back.minute, t.minute);
    EXPECT_EQ(back.second, t.second);
    EXPECT_EQ(back.millisecond, t.millisecond);
  }
  EXPECT_EQ(platform::DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(platform::DaysFromCivil(1899, 12, 31) - platform::DaysFromCivil(1899, 12, 30), 1);
  EXPECT_EQ(platform::DayOfWeek(2026, 12, 12), 6);  // a Saturday
  EXPECT_EQ(platform::DayOfWeek(1899, 12, 30), 6);
}

TEST(FakeClock, DrivesBothClocksAndRestoresThem) {
  {
    // Scoped so that the real clocks are back before the last check.
    FakeClock clock({2026, 3, 7, 23, 59, 59, 990});
    const uint32_t tick = platform::GetTickCount();
    clock.Advance(20);
    // Unsigned subtraction stays right even if the tick count wraps.
    EXPECT_EQ(platform::GetTickCount() - tick, 20u);
    const auto now = platform::GetLocalTime();
    EXPECT_EQ(now.day, 8);
    EXPECT_EQ(now.hour, 0);
    // 990 + 20 passes the second, and with it midnight, leaving 10.
    EXPECT_EQ(now.millisecond, 10);
  }
  EXPECT_GT(platform::GetLocalTime().year, 2000);
}

}  // namespace
