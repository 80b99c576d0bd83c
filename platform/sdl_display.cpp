#include "platform/sdl_display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/display_loss.h"
#include "platform/sdl_input.h"

namespace platform {

bool StartSdlVideo(std::string& error) {
  // SIGINT and SIGTERM are the client's own (stop_signal.h), not a close request of the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The windows are drawn by SDL itself into the display's own framebuffer: a graphics driver
  // would go on using the display's connection, from threads of its own, after that connection
  // broke (display_loss.h).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
    WatchDisplayLoss(nullptr);
    return true;
  }
  error = SDL_GetError();
  return false;
}

bool InvisibleVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool FellBackToInvisibleVideo() {
  return !std::getenv("SDL_VIDEODRIVER") && InvisibleVideo();
}

void StopSdl() {
  if (!DisplayLost()) SDL_Quit();
}

SdlDisplay::~SdlDisplay() {
  Close();
}

bool SdlDisplay::Open(bool fullScreen, PixelFormat format, const std::string& caption,
                      std::string& error) {
  Close();
  format_ = format;
  const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth, kScreenHeight, flags);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_) {
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    texture_ = SDL_CreateTexture(
        renderer_, format == PixelFormat::kRgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565,
        SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  }
  if (!texture_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  WatchDisplayLoss(window_);
  SDL_StartTextInput();
  return true;
}

void SdlDisplay::Close() {
  // After the display was lost, releasing would use the broken connection.
  if (!DisplayLost()) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void SdlDisplay::Present(Surface& surface) {
  if (!texture_) return;
  const LockedPixels pixels = surface.Lock();
  if (pixels.pixels) SDL_UpdateTexture(texture_, nullptr, pixels.pixels, pixels.pitch);
  surface.Unlock();
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void PumpSdlEvents(uint32_t timeoutMs, SdlInputTranslator& input, WindowEvents& window) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, int(timeoutMs))) return;
  do {
    if (event.type == SDL_QUIT) {
      window.CloseRequested();
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) window.Activated();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) window.Deactivated();
    } else {
      input.Handle(event);
    }
  } while (SDL_PollEvent(&event));
}

}  // namespace platform
