// SIGINT and SIGTERM ask the client to end. The handlers only note the signal: the main loop and
// every box that waits test for it and end the program through its ordinary shutdown. A second
// signal while that shutdown runs ends the process at once.
#pragma once

namespace platform {

void InstallStopSignals();
// The signal that asked the program to end; 0 while none has.
int StopSignal();

}  // namespace platform
