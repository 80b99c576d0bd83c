// The battle's stopwatches on the wall clock (the local date-time that tests can replace):
// TGTime counts milliseconds and restarts with a counter of laps, KTime fires at most once per
// interval while its owner polls it.
#pragma once

#include <cstdint>
#include <string>

#include "base/stopwatch.h"

struct TGTime {
  static constexpr int32_t kCounterWrap = 3000;
  // Answered when the clock stands before the start, so a time-out fires at once, not never.
  static constexpr uint32_t kClockWentBack = 1000000;

  int32_t Counter = 0;
  int32_t Increment = 0;
  int64_t Start = 0;  // LocalTimeMs at the last Reset or Restart
  std::string Text;

  // Start := now, Increment := 1, Counter := 0.
  void Reset();
  uint32_t ElapsedMs() const;
  // Start := now and one more lap; the counter never holds 3000, it wraps to 0.
  void Restart();
};

// StartCount marks the time when armed; IsPassed(n) re-arms once n ms went by since the mark.
// Polled StartCount then IsPassed(n) answers true at most once per n ms. The owner's fields
// below carry no behaviour: the status display blinks Toggle, the own role keeps a timed
// effect in RunStart, RunSeconds and Running.
class KTime : public NqvTime {
 public:
  void StartCount() { Start(); }
  bool IsPassed(int32_t ms) { return Passed(ms < 0 ? 0u : uint32_t(ms)); }

  uint8_t Toggle = 0;
  int64_t RunStart = 0;  // LocalTimeMs
  int32_t RunSeconds = 0;
  uint8_t RunFlag = 0;
  uint8_t Running = 0;
  uint8_t Frame = 0;  // the frame of the picture the timed effect shows
};
