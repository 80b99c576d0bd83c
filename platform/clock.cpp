/*
 * Answers the time from an installed source or else from the system clocks, and converts between
 * dates and day or millisecond counts by integer arithmetic alone. Both conversions start the year
 * on 1 March, which puts the leap day last, and work in eras of 400 years, each 146097 days long.
 */
#include "platform/clock.h"

#include <sys/time.h>
#include <time.h>

#include <utility>

namespace platform {
namespace {
std::function<LocalTime()> localTimeSource;
std::function<uint32_t()> tickSource;
}  // namespace

LocalTime GetLocalTime() {
  if (localTimeSource) return localTimeSource();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     int(now.tv_nsec / 1000000)};
}

uint32_t GetTickCount() { return tickSource ? tickSource() : SystemTickCount(); }

uint32_t SystemTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The cast keeps the low 32 bits, so the count returns to 0 after 2^32 ms, about 49.7 days;
  // unsigned 32-bit differences stay right across that wrap.
  return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000);
}

uint64_t SystemMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint64_t(now.tv_sec) * 1000000 + uint64_t(now.tv_nsec) / 1000;
}

void SetLocalTimeSource(std::function<LocalTime()> source) { localTimeSource = std::move(source); }
void SetTickSource(std::function<uint32_t()> source) { tickSource = std::move(source); }

// Days from 1970-01-01 for a civil date (the well-known era-based algorithm).
int64_t DaysFromCivil(int year, int month, int day) {
  const int64_t y = int64_t(year) - (month <= 2);
  // Rounds down for negative years too: y = -1 gives era -1 and a year of era of 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0 here, so 1 January has index 10 and gives (153 * 10 + 2) / 5 = 306 days.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

LocalTime CivilFromMilliseconds(int64_t ms) {
  int64_t days = ms / 86400000;
  int64_t rest = ms % 86400000;
  // Division truncates towards zero: -1 ms leaves day 0 and a rest of -1, which the borrowed day
  // turns into 23:59:59.999 of day -1.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  const int year = int(yoe + era * 400 + (month <= 2));
  return {year,
          month,
          day,
          int(rest / 3600000),
          int(rest / 60000 % 60),
          int(rest / 1000 % 60),
          int(rest % 1000)};
}

int64_t MillisecondsFromCivil(const LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400000 + int64_t(t.hour) * 3600000 +
         int64_t(t.minute) * 60000 + int64_t(t.second) * 1000 + t.millisecond;
}

int DayOfWeek(int year, int month, int day) {
  const int64_t days = DaysFromCivil(year, month, day);
  // Day 0 was a Thursday, hence the 4. Adding 7 lifts a negative remainder: day -5 gives -1, then
  // 6, a Saturday.
  return int(((days + 4) % 7 + 7) % 7);
}

}  // namespace platform
