// The light that runs round a prize ring (the ring slot machines and the treasure boxes): it
// steps fast, slows down over 3,400 ms and stops at its first arrival on the drawn cell after
// that.
#pragma once

#include <cstdint>

class RingRunner {
 public:
  explicit RingRunner(uint8_t cells) : cells_(cells) {}

  // The pause between two steps after `elapsed` ms of spinning.
  static uint32_t StepInterval(uint32_t elapsed);

  // Starts toward a cell (1..cells): spinning, both clocks := now.
  void Start(uint8_t target, uint32_t now);
  // One frame: steps when more than the interval has passed; true on the frame it stops.
  bool Step(uint32_t now);
  void Reset();

  uint8_t Runner() const { return runner_; }
  uint8_t Target() const { return target_; }
  bool Spinning() const { return spinning_; }

 private:
  uint8_t cells_;
  uint8_t runner_ = 1;
  uint8_t target_ = 0;
  bool spinning_ = false;
  uint32_t start_ = 0, lastStep_ = 0;
};
