// The sea's millisecond clock: the main loop's reading for this tick, so that everything drawn
// or stepped in one tick sees the same time.
#pragma once

#include <cstdint>

#include "base/now_time.h"

inline uint32_t FrameTimeMs() {
  return wb_NowTime;
}
