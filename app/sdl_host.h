// The program's message loop on SDL: events into the main window, the sockets polled, and the
// main window's 20 ms tick, until the window is closed. WB_EVENT_SCRIPT may name a file of
// scripted steps (platform/event_script.h) played at their ticks; each step played logs the
// checksum of the frame shown then on stderr.
#pragma once

#include <vector>

#include "platform/event_script.h"

class TForm1;

// The steps of WB_EVENT_SCRIPT (none when it is not set). Relative names, of the script and of
// its pictures, are taken from the folder the run started in: WB_START_FOLDER when the
// starting script sets it, else the working folder. False, with the reason on stderr, for a
// script that cannot be read or has a malformed line.
bool LoadEventScript(std::vector<platform::ScriptStep>& steps);

void RunMessageLoop(TForm1& form, const std::vector<platform::ScriptStep>& script);
