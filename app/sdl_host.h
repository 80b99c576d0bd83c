// The program's message loop on SDL: events into the main window, the sockets polled, and the
// main window's 20 ms tick, until the window is closed. WB_EVENT_SCRIPT may name a file of
// scripted steps (platform/event_script.h) played at their ticks.
#pragma once

class TForm1;

void RunMessageLoop(TForm1& form);
