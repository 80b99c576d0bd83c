// A stopwatch on the main loop's clock (wb_NowTime), so that tests set the time. At zero, as
// after creation, every interval counts as passed.
#pragma once

#include <cstdint>
#include <limits>

#include "base/now_time.h"

class CountdownWatch {
 public:
  void Reset() { running_ = false; }
  void Start() {
    running_ = true;
    start_ = wb_NowTime;
  }
  uint32_t Elapsed() const {
    return running_ ? wb_NowTime - start_ : std::numeric_limits<uint32_t>::max();
  }
  bool Passed(uint32_t ms) const { return Elapsed() >= ms; }

 private:
  bool running_ = false;
  uint32_t start_ = 0;
};
