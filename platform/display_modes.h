// The desktop's display mode, which the client wants at 16 bits per pixel: read the current
// mode, switch to another and back. The SDL desktop is taken as 16-bit, so it is never
// switched; tests put in a desktop of their own.
#pragma once

#include <cstdint>

namespace platform {

struct DisplayMode {
  int32_t width = 800, height = 600, bitsPerPixel = 16;
};

class DisplayModes {
 public:
  virtual ~DisplayModes() = default;
  // The desktop's mode as the system keeps it.
  virtual DisplayMode Current() = 0;
  // Switches the desktop and keeps the mode as the system's; false when refused.
  virtual bool Apply(const DisplayMode& mode) = 0;
};

class SdlDisplayModes : public DisplayModes {
 public:
  DisplayMode Current() override;
  bool Apply(const DisplayMode& mode) override;
};

}  // namespace platform
