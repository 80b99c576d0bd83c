#include "platform/display_modes.h"

#include <SDL.h>

namespace platform {

DisplayMode SdlDisplayModes::Current() {
  DisplayMode mode;
  SDL_DisplayMode desktop;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    mode.width = desktop.w;
    mode.height = desktop.h;
  }
  return mode;  // the window's texture converts, so the desktop counts as 16-bit
}

bool SdlDisplayModes::Apply(const DisplayMode&) {
  return true;
}

}  // namespace platform
