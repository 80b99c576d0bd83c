/*
 * Moves a light round numbered cells, slowing by a table of intervals, until it rests on a chosen
 * cell. Start sets the target and the clock, and Step, called repeatedly with the same clock,
 * moves at most one cell a call.
 */
#include "features/trade/prize_games/ring_runner.h"

namespace {

constexpr uint32_t kStopAfter = 3400;

struct IntervalStep {
  uint32_t upTo, interval;
};
constexpr IntervalStep kIntervals[] = {
    {1600, 10}, {2400, 50}, {2800, 100}, {3200, 150}, {kStopAfter, 200}};
constexpr uint32_t kLastInterval = 400;

}  // namespace

// Bounds are inclusive: an elapsed 1600 still gives 10, 1601 gives 50, and beyond 3400 it is 400.
uint32_t RingRunner::StepInterval(uint32_t elapsed) {
  for (const IntervalStep& step : kIntervals)
    if (elapsed <= step.upTo) return step.interval;
  return kLastInterval;
}

void RingRunner::Start(uint8_t target, uint32_t now) {
  target_ = target;
  spinning_ = true;
  start_ = lastStep_ = now;
}

bool RingRunner::Step(uint32_t now) {
  if (!spinning_) return false;
  // Unsigned subtraction keeps the elapsed time right even when the clock wraps past its maximum.
  if (now - lastStep_ > StepInterval(now - start_)) {
    runner_ = runner_ >= cells_ ? 1 : uint8_t(runner_ + 1);
    lastStep_ = now;
  }
  // Passing the target earlier doesn't count; after 3400 the light crawls on until it meets the
  // target.
  if (now - start_ > kStopAfter && runner_ == target_) {
    spinning_ = false;
    return true;
  }
  return false;
}

void RingRunner::Reset() {
  spinning_ = false;
  target_ = 0;
}
