// The display going away under the client (the X server ended or its connection broke). The
// display library would end the process from inside whatever call noticed it, with the program
// in the middle of a tick; instead the loss is noted, every later call on that connection does
// nothing, and the client ends at its next tick through its ordinary shutdown.
#pragma once

struct SDL_Window;

namespace platform {

// Watches the display connection the window lives on (X11 only; nothing on other drivers).
// Before the first window (null) a connection that breaks ends the process at once: there is
// nothing to save yet.
void WatchDisplayLoss(SDL_Window* window);
bool DisplayLost();
// Run just before the process ends at once: when another connection of the display libraries
// breaks, the library does not let the program go on.
void SetDisplayLossLastWords(void (*lastWords)());
// Ends the process after the display was lost, without the display libraries' own teardown,
// which would use the broken connection.
[[noreturn]] void EndAfterDisplayLoss(int status);

}  // namespace platform
