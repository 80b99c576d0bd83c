// The server's date and time, which the competition family message sets and the main loop
// moves on by whole seconds of the frame clock.
#pragma once

#include <cstdint>

// Days since 1899-12-30, as the server's date-time is kept; 0 while the server has sent none.
inline double ServerDateTime = 0;
// The frame clock at the last advance.
inline uint32_t ServerDateTimeAdvanced = 0;

// Adds the whole seconds since the last advance; the milliseconds beyond them are dropped.
void AdvanceServerDateTime(uint32_t frameClock);
