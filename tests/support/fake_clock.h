// Replaces both platform clocks for the life of the object; time moves only by Advance.
#pragma once

#include <cstdint>

#include "platform/clock.h"

class FakeClock {
 public:
  explicit FakeClock(const platform::LocalTime& start = {2026, 3, 7, 9, 5, 12, 43});
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Advance(int64_t ms) { now_ += ms; }
  void Set(const platform::LocalTime& t);
  platform::LocalTime Now() const;

 private:
  int64_t now_;  // ms since 1970-01-01 local time
};
