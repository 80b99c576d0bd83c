// Millisecond stopwatches polled from the 20 ms tick: NqvTime for periodic work (re-armed after
// each expiry), NqvTime_New for time-outs and throttles (stays expired until started again).
#pragma once

#include <cstdint>
#include <string>

// Milliseconds of local time since 1899-12-30 00:00.
int64_t LocalTimeMs();

class NqvTime {
 public:
  NqvTime();

  // Milliseconds since creation. The reading wraps like a 32-bit tick count, so differences of
  // readings stay right across a wrap and a clock set back makes the next Passed expire.
  uint32_t Elapsed() const;
  // Takes a new start reading on the first call after creation or after an expiry.
  void Start();
  // True once `interval` ms have gone by since the start reading; the interval then restarts
  // at the next Start, not at the moment of expiry.
  bool Passed(uint32_t interval);

 private:
  int64_t base_;  // LocalTimeMs at creation
  uint32_t start_ = 0;
  bool armed_ = true;
};

class NqvTime_New {
 public:
  void Reset() { start_ = 0; }
  void Start() { start_ = LocalTimeMs(); }
  // Negative while the local clock stands behind the last Start.
  int64_t Elapsed() const { return LocalTimeMs() - start_; }
  bool Passed(uint32_t interval) const { return Elapsed() >= int64_t(interval); }

  // "1天1时" or "1分1秒": days and hours, or minutes and seconds when both are 0. Written with
  // the other text helpers in text_utils.cpp.
  static std::string DurationText(int64_t ms);
  // Every unit that is at least 1: "1天1时1分1秒".
  static std::string DurationTextFull(int64_t ms);

 private:
  int64_t start_ = 0;  // 0 after creation and Reset: every interval has passed
};
