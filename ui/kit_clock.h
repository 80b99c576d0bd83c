// The kit's clock. The main loop stores GetTickMs in MainLoopClock at the start of every tick,
// and every timer of the kit (button release, blink, hint delay) compares against that value.
#pragma once

#include <cstdint>

inline uint32_t MainLoopClock = 0;

// The local time (LocalTimeMs) at which the main window was created; 0 until the shell sets it.
inline int64_t ProgramStartTime = 0;

// Milliseconds since ProgramStartTime; 1000 before it is set or while the local clock does not
// stand after it. The count wraps after 2^32 ms.
uint32_t GetTickMs();
