#include "platform/sdl_display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/display_loss.h"
#include "platform/sdl_input.h"
#include "platform/sleep.h"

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

SdlDisplay::SdlDisplay() = default;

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
  // The frames go straight into the window's own pixels, which SDL sends to the display: no
  // graphics driver (StartSdlVideo) and no copy through a texture.
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    error = SDL_GetError();
    Close();
    return false;
  }
  SDL_AddEventWatch(&SdlDisplay::WatchWindow, this);
  wholeFrameDue_ = true;
  WatchDisplayLoss(window_);
  SDL_StartTextInput();
  return true;
}

void SdlDisplay::Close() {
  if (window_) SDL_DelEventWatch(&SdlDisplay::WatchWindow, this);
  DropScaler();
  DropFrame();
  // After the display was lost, releasing the window would use the broken connection.
  if (!DisplayLost() && window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  shownSurface_ = nullptr;
}

int SdlDisplay::WatchWindow(void* display, SDL_Event* event) {
  auto& self = *static_cast<SdlDisplay*>(display);
  if (event->type != SDL_WINDOWEVENT || !self.window_ ||
      event->window.windowID != SDL_GetWindowID(self.window_)) {
    return 0;
  }
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      self.wholeFrameDue_ = true;
      break;
    default:
      break;
  }
  return 0;
}

void SdlDisplay::DropScaler() {
  // The renderer draws into memory only; it holds nothing of the display's connection.
  if (scaledFrame_) SDL_DestroyTexture(scaledFrame_);
  if (scaler_) SDL_DestroyRenderer(scaler_);
  scaledFrame_ = nullptr;
  scaler_ = nullptr;
}

void SdlDisplay::Present(Surface& surface) {
  if (!window_) return;
  // SDL makes the window's surface anew when the window's size changed, maybe where the old
  // one was: the renderer drawing into the old one goes with it.
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return;
  if (wholeFrameDue_ || shown != shownSurface_) {
    DropScaler();
    shownSurface_ = shown;
    shownFrame_.Forget();
    wholeFrameDue_ = true;
  }
  const LockedPixels pixels = surface.Lock();
  const int32_t width = surface.Width(), height = surface.Height();
  const PixelView view{pixels.pixels, pixels.pitch, width, height};
  changed_.clear();
  if (pixels.pixels) shownFrame_.Take(view, changed_);
  SDL_Surface* frame =
      changed_.empty() ? nullptr : FrameOver(pixels.pixels, width, height, pixels.pitch);
  if (frame) {
    if (shown->w == width && shown->h == height) {
      ShowChanged(view, *frame, *shown);
    } else {
      ShowScaled(*frame, *shown);
    }
    wholeFrameDue_ = false;
  } else if (!changed_.empty()) {
    shownFrame_.Forget();  // not shown after all
  }
  surface.Unlock();
}

SDL_Surface* SdlDisplay::FrameOver(void* pixels, int32_t width, int32_t height, int32_t pitch) {
  // Kept from frame to frame: a new wrapper each frame would cost an allocation and SDL's
  // choice of blitter on every present.
  if (frame_ && frame_->pixels == pixels && frame_->w == width && frame_->h == height &&
      frame_->pitch == pitch) {
    return frame_;
  }
  DropFrame();
  frame_ = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, width, height, 16, pitch,
      format_ == PixelFormat::kRgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565);
  return frame_;
}

void SdlDisplay::DropFrame() {
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = nullptr;
}

void SdlDisplay::ShowChanged(const PixelView& pixels, SDL_Surface& frame, SDL_Surface& shown) {
  // SDL's own conversion from the frame's 16 bits to the window's pixels, the one its
  // renderers use: through its table where the window's pixels have four bytes.
  const bool converted = converter_.Prepare(frame.format->format, shown) &&
                         (!SDL_MUSTLOCK(&shown) || SDL_LockSurface(&shown) == 0);
  sentRects_.clear();
  for (const Rect& part : changed_) {
    SDL_Rect rect{part.left, part.top, part.Width(), part.Height()};
    SDL_Rect to = rect;
    if (converted) {
      converter_.Convert(pixels, part, shown);
    } else if (SDL_BlitSurface(&frame, &rect, &shown, &to) != 0) {
      shownFrame_.Forget();
      return;
    }
    sentRects_.push_back(rect);
  }
  if (converted && SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
  SDL_UpdateWindowSurfaceRects(window_, sentRects_.data(), int(sentRects_.size()));
}

void SdlDisplay::ShowScaled(SDL_Surface& frame, SDL_Surface& shown) {
  if (!scaler_) {
    scaler_ = SDL_CreateSoftwareRenderer(&shown);
    if (scaler_) {
      SDL_RenderSetLogicalSize(scaler_, frame.w, frame.h);
      scaledFrame_ = SDL_CreateTexture(scaler_, frame.format->format, SDL_TEXTUREACCESS_STREAMING,
                                       frame.w, frame.h);
    }
  }
  if (!scaledFrame_ || SDL_UpdateTexture(scaledFrame_, nullptr, frame.pixels, frame.pitch) != 0) {
    shownFrame_.Forget();
    return;
  }
  SDL_SetRenderDrawColor(scaler_, 0, 0, 0, 255);
  SDL_RenderClear(scaler_);
  SDL_RenderCopy(scaler_, scaledFrame_, nullptr, nullptr);
  SDL_RenderPresent(scaler_);
  SDL_UpdateWindowSurface(window_);
}

namespace {

// The next event, waiting up to timeoutMs for one. SDL's off-screen drivers have nothing to
// wait on, so SDL would look for events every millisecond of the wait; nothing but this thread
// puts events in their queue, so the wait is one sleep.
bool NextEvent(uint32_t timeoutMs, SDL_Event& event) {
  if (timeoutMs == 0 || !InvisibleVideo()) return SDL_WaitEventTimeout(&event, int(timeoutMs));
  if (SDL_PollEvent(&event)) return true;
  Sleep(timeoutMs);
  return SDL_PollEvent(&event);
}

}  // namespace

void PumpSdlEvents(uint32_t timeoutMs, SdlInputTranslator& input, WindowEvents& window) {
  SDL_Event event;
  if (!NextEvent(timeoutMs, event)) return;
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
