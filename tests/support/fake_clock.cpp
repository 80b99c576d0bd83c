/*
 * Serves both platform clocks from one millisecond count, so they move together.
 */
#include "tests/support/fake_clock.h"

FakeClock::FakeClock(const platform::LocalTime& start) : now_(platform::MillisecondsFromCivil(start)) {
  platform::SetLocalTimeSource([this] { return Now(); });
  platform::SetTickSource([this] { return static_cast<uint32_t>(now_); });
}

// The installed functions hold this object's address, so both are cleared before it goes.
FakeClock::~FakeClock() {
  platform::SetLocalTimeSource({});
  platform::SetTickSource({});
}

void FakeClock::Set(const platform::LocalTime& t) { now_ = platform::MillisecondsFromCivil(t); }

platform::LocalTime FakeClock::Now() const { return platform::CivilFromMilliseconds(now_); }
