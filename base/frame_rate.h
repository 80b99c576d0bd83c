// The main timer's measured frame rate: its ticks counted over the last whole second. The main
// loop counts every tick; the battle's move timing reads the rate.
#pragma once

#include <cstdint>

#include "base/globals.h"

class FrameRateMeter {
 public:
  // One tick at the millisecond clock reading; a second after the counting began the count
  // becomes the rate and counting starts again.
  void CountTick(uint32_t nowMs);
  int32_t Rate() const { return rate_; }

 private:
  uint32_t secondStart_ = 0;
  int32_t ticks_ = 0;
  int32_t rate_ = 0;
  bool counting_ = false;
};

inline Global<FrameRateMeter> FrameRate;

// The measured rate; 0 before the first second and without the meter.
int32_t MeasuredFrameRate();
