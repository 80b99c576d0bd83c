// The game master's repeat of the last function used (Alt+Z).
#pragma once

class Twb_MenuHandler;

// Sends the function named by the manager's GmLastFunction again, with the last target, value,
// text and extra byte, after a message-log line naming it. Numbers 0 and 22 on do nothing.
void RepeatGmFunction(const Twb_MenuHandler& handler);
