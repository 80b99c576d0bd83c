// What the main window needs of the screen: the window it shows its frames in, opened when the
// display is first initialised, its pixel form, and the showing of a finished frame. The SDL
// window serves the program; tests put in one of their own.
#pragma once

#include <string>

#include "platform/surface.h"

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;
  // The caption is GBK. False when no window can be made.
  virtual bool Open(bool fullScreen, const std::string& caption) = 0;
  virtual platform::PixelFormat Format() const = 0;
  // False while frames cannot be shown.
  virtual bool CanDraw() const = 0;
  virtual void Present(platform::Surface& frame) = 0;
};
