// The main window's screen on the SDL window; RGB555 when the environment variable WB_RGB555
// is 1, as on a display whose 16-bit mode has five bits of green.
#pragma once

#include "app/screen_port.h"
#include "platform/sdl_display.h"

class SdlScreen : public ScreenPort {
 public:
  SdlScreen();

  bool Open(bool fullScreen, const std::string& caption) override;
  platform::PixelFormat Format() const override { return format_; }
  bool CanDraw() const override { return display_.IsOpen(); }
  void Present(platform::Surface& frame) override { display_.Present(frame); }

 private:
  platform::SdlDisplay display_;
  platform::PixelFormat format_;
};
