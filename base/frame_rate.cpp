/*
 * Counts timer ticks and publishes the total once at least a second has passed.
 */
#include "base/frame_rate.h"

namespace {
constexpr uint32_t kRateSecondMs = 1000;
}  // namespace

void FrameRateMeter::CountTick(uint32_t nowMs) {
  if (!counting_) {
    counting_ = true;
    secondStart_ = nowMs;
  }
  // Unsigned subtraction stays right when the clock wraps to 0. The tick that closes a second is
  // counted in the next.
  if (nowMs - secondStart_ >= kRateSecondMs) {
    rate_ = ticks_;
    ticks_ = 0;
    secondStart_ = nowMs;
  }
  ++ticks_;
}

int32_t MeasuredFrameRate() {
  return FrameRate ? FrameRate->Rate() : 0;
}
