/*
 * Turns the local wall clock into a millisecond count and builds the re-arming stopwatch on it.
 */
#include "base/stopwatch.h"

#include "platform/clock.h"

namespace {
// 1899-12-30, the day 0 of the date-time values, lies 25,569 days before 1970-01-01.
constexpr int64_t kMsFrom1899To1970 = 25569LL * 86400000;
}  // namespace

int64_t LocalTimeMs() {
  return platform::MillisecondsFromCivil(platform::GetLocalTime()) + kMsFrom1899To1970;
}

NqvTime::NqvTime() : base_(LocalTimeMs()) {}

uint32_t NqvTime::Elapsed() const {
  return static_cast<uint32_t>(LocalTimeMs() - base_);
}

void NqvTime::Start() {
  // While an interval runs this changes nothing, so Start may be called on each tick without
  // pushing the expiry back.
  if (!armed_) return;
  start_ = Elapsed();
  armed_ = false;
}

bool NqvTime::Passed(uint32_t interval) {
  if (uint32_t(Elapsed() - start_) < interval) return false;
  armed_ = true;
  return true;
}
