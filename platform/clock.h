// The two clocks of the client: the local date-time and a monotonic millisecond count.
// Both can be replaced by tests so that nothing ever has to sleep.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Reads the local date and time (the source a test installed, else the system clock).
LocalTime GetLocalTime();
// Milliseconds from an arbitrary start, never going back; wraps like a 32-bit tick count.
uint32_t GetTickCount();
// The system's monotonic milliseconds, whatever source is installed: for pacing a loop in real
// time while the game reads a replaced clock.
uint32_t SystemTickCount();
// The system's monotonic microseconds: for work measured within one tick.
uint64_t SystemMicroseconds();

// Installs a replacement source; an empty function restores the system clock.
void SetLocalTimeSource(std::function<LocalTime()> source);
void SetTickSource(std::function<uint32_t()> source);

// Calendar arithmetic on the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day);  // 1970-01-01 is day 0
LocalTime CivilFromMilliseconds(int64_t msSinceEpoch);  // inverse, with the time of day
int64_t MillisecondsFromCivil(const LocalTime& t);
int DayOfWeek(int year, int month, int day);  // 0 = Sunday

}  // namespace platform
