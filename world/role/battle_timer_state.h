// A timed battle state of the own role that the server starts and ends (school qi family): its
// stopwatch runs 300 seconds while the flag is set; the battle's command check and fighter
// display read both.
#pragma once

#include <cstdint>

#include "base/stopwatch.h"

struct BattleTimerState {
  static constexpr int32_t kSeconds = 300;

  void Start() {
    startedMs = LocalTimeMs();
    seconds = kSeconds;
    flag = 1;
  }
  void End() {
    flag = 0;
    value = 1;
  }

  int32_t value = 0;  // 1 once the server ended it
  uint8_t flag = 0;
  int64_t startedMs = 0;  // LocalTimeMs at the start
  int32_t seconds = 0;
};
