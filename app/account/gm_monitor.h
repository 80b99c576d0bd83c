// The monitor command's repeat: while a game master's monitor is on, the main loop sends the
// monitor request again every time the chosen number of minutes has passed.
#pragma once

#include "base/globals.h"
#include "base/stopwatch.h"

// The main window's GM stopwatch, made at start-up; the repeat measures its minutes with it.
inline Global<NqvTime> GmStopwatch;

// One main-loop tick of a game master: takes the stopwatch's mark, and with the monitor on and
// its minutes not 0 sends command 15 to the monitor target once the minutes have passed.
void RepeatGmMonitor();
