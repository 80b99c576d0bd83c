// What the control bar keeps of the portable stall: its two timers (state 1 frozen, 2 running;
// start and duration), a stall value the server sends and whether the own stall is open. The
// item pop-up of the stall item reads the timers.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

inline constexpr uint8_t kStallTimerFrozen = 1, kStallTimerRunning = 2;

struct StallTimer {
  uint8_t state = 0;
  uint32_t start = 0;
  int32_t duration = 0;
};

struct ControlBarStall {
  std::array<StallTimer, 2> timers{};
  int32_t stallValue = 0;
  bool ownStallOpen = false;
};

inline Global<ControlBarStall> ControlBarStallHolder;
inline ControlBarStall& BarStall() {
  if (!ControlBarStallHolder) ControlBarStallHolder.Create();
  return *ControlBarStallHolder;
}
