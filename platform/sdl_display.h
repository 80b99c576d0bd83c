// The main window through SDL: 800 x 600, windowed or filling the desktop with an 800 x 600
// logical size, showing a 16-bit surface (RGB565, or RGB555). Its events go to the input sink
// and to the window's own handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_converter.h"
#include "platform/keys.h"
#include "platform/shown_frame.h"
#include "platform/surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace platform {

inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;

// The window's own events.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void Activated() = 0;
  virtual void Deactivated() = 0;
  virtual void CloseRequested() = 0;
};

// Starts SDL's video (and its event queue); false with SDL's reason.
bool StartSdlVideo(std::string& error);
// True when SDL's video shows nothing to a person: not started, or an off-screen driver.
bool InvisibleVideo();
// True when the video is invisible (no display was found and SDL fell back to an off-screen
// driver) although none was asked for through SDL_VIDEODRIVER.
bool FellBackToInvisibleVideo();
// Ends SDL; after the display was lost SDL is left as it is (display_loss.h).
void StopSdl();

class SdlDisplay {
 public:
  SdlDisplay();
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // The caption is UTF-8. False with SDL's reason.
  bool Open(bool fullScreen, PixelFormat format, const std::string& caption, std::string& error);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  PixelFormat Format() const { return format_; }

  // Shows the 800 x 600 surface, which must be in the display's format. Only the parts that
  // differ from the frame shown before are converted and sent to the display, nothing when the
  // frame is the same and the window was neither uncovered nor resized.
  void Present(Surface& surface);
  // The window, for reading back what it shows.
  SDL_Window* Window() const { return window_; }

 private:
  // Notes the window events after which its whole picture must be shown again.
  static int WatchWindow(void* display, SDL_Event* event);
  void ShowChanged(const PixelView& pixels, SDL_Surface& frame, SDL_Surface& shown);
  void ShowScaled(SDL_Surface& frame, SDL_Surface& shown);
  void DropScaler();
  // The frame's pixels as an SDL surface, made anew only when they moved or changed size.
  SDL_Surface* FrameOver(void* pixels, int32_t width, int32_t height, int32_t pitch);
  void DropFrame();

  SDL_Window* window_ = nullptr;
  PixelFormat format_ = PixelFormat::kRgb565;
  ShownFrame shownFrame_;
  std::vector<Rect> changed_;
  std::vector<SDL_Rect> sentRects_;
  SDL_Surface* frame_ = nullptr;
  FrameConverter converter_;
  SDL_Surface* shownSurface_ = nullptr;
  bool wholeFrameDue_ = true;
  // A window of another size than the frame shows it stretched, kept in proportion, by SDL's
  // software renderer drawing into the window's surface.
  SDL_Renderer* scaler_ = nullptr;
  SDL_Texture* scaledFrame_ = nullptr;
};

// Waits up to timeoutMs for an event, then hands every queued one on: input through the
// translator, focus changes and the close request to the window's handler.
class SdlInputTranslator;
void PumpSdlEvents(uint32_t timeoutMs, SdlInputTranslator& input, WindowEvents& window);

}  // namespace platform
