// A check the followers' tests share: when a follower's animation frame steps.
#pragma once

#include <cstdint>

#include "base/now_time.h"
#include "world/men/followers/follower_walk.h"

// Whether the frame stays at `delay` ms after its last step and steps once a millisecond later,
// each time through `update` (the follower's per-frame step).
template <class Update>
bool FrameStepsAfter(FollowerWalk& walk, uint32_t delay, Update update) {
  walk.frame = 0;
  walk.frameTime = wb_NowTime;
  wb_NowTime += delay;
  update();
  const bool early = walk.frame != 0;
  wb_NowTime += 1;
  update();
  return !early && walk.frame == 1;
}
