#include "platform/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Display* watched = nullptr;
bool lost = false;
void (*lastWords)() = nullptr;

// Called by Xlib for every connection that breaks, before the connection's exit handler.
int OnConnectionBroken(Display* display) {
  lost = true;
  std::fprintf(stderr, "The display %s was lost.\n", XDisplayString(display));
  if (display == watched) return 0;
  if (lastWords) lastWords();
  std::fflush(nullptr);
  std::_Exit(1);
}

// Returning lets the program go on; every later request on the connection does nothing.
void KeepRunning(Display*, void*) {
  lost = true;
}

}  // namespace

void WatchDisplayLoss(SDL_Window* window) {
  XSetIOErrorHandler(OnConnectionBroken);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  if (watched == info.info.x11.display) return;
  watched = info.info.x11.display;
  XSetIOErrorExitHandler(watched, KeepRunning, nullptr);
}

bool DisplayLost() {
  return lost;
}

void SetDisplayLossLastWords(void (*words)()) {
  lastWords = words;
}

void EndAfterDisplayLoss(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform
