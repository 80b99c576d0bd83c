// A stopwatch on the main loop's clock (wb_NowTime) that paces the frames of the skill shows and
// their effects: a start holds while the watch runs, and the first test that finds the interval
// passed stops it, so that the next start takes a new start time.
#pragma once

#include <cstdint>

#include "base/now_time.h"

class FrameWatch {
 public:
  void Start() {
    if (running_) return;
    start_ = wb_NowTime;
    running_ = true;
  }
  bool Passed(uint32_t interval) {
    if (wb_NowTime - start_ < interval) return false;
    running_ = false;
    return true;
  }

 private:
  uint32_t start_ = 0;
  bool running_ = false;
};
