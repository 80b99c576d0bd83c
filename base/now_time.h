// The main loop's millisecond clock reading, taken by the main window's 20 ms tick at the start
// of every tick. Held here until the application shell owns it; whatever runs in that tick
// reads this one value rather than the clock.
#pragma once

#include <cstdint>

inline uint32_t wb_NowTime = 0;
