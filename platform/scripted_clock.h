// The clocks of a scripted run. The steps of an event script are numbered by ticks, so while a
// ScriptedClock lives both clocks of the client, the tick count and the local time, go one tick
// length a tick however late a loaded machine makes the ticks: what a step sees (a walk under
// way, a notice still on the strip, a timer of the kit) is the same on every run.
#pragma once

#include <cstdint>

namespace platform {

class ScriptedClock {
 public:
  // Both clocks go on from their readings now.
  explicit ScriptedClock(uint32_t tickMs);
  // The system clocks again.
  ~ScriptedClock();
  ScriptedClock(const ScriptedClock&) = delete;
  ScriptedClock& operator=(const ScriptedClock&) = delete;

  // One tick length on both clocks.
  void Tick() { ++ticks_; }
  // Both clocks jump on by ms at once, so that a step can reach what runs for minutes.
  void Leap(uint32_t ms) { leapt_ += ms; }

 private:
  uint32_t Elapsed() const { return ticks_ * tickMs_ + leapt_; }

  const uint32_t tickMs_;
  const uint32_t startTicks_;
  const int64_t startLocalMs_;
  uint32_t ticks_ = 0;
  uint32_t leapt_ = 0;
};

}  // namespace platform
