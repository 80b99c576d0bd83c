// The screen and desktop of an in-process client for the benchmarks: a frame is shown as the
// SDL window shows it, a copy into the texture's pixels; the desktop keeps its mode.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "app/screen_port.h"

class BufferScreen : public ScreenPort {
 public:
  bool Open(bool, const std::string&) override { return true; }
  platform::PixelFormat Format() const override { return platform::PixelFormat::kRgb565; }
  bool CanDraw() const override { return true; }
  void Present(platform::Surface& frame) override {
    const platform::LockedPixels pixels = frame.Lock();
    std::memcpy(shown_.data(), pixels.pixels, shown_.size() * 2);
    frame.Unlock();
  }

 private:
  std::vector<uint16_t> shown_ = std::vector<uint16_t>(800 * 600);
};

class FixedDesktop : public platform::DisplayModes {
 public:
  platform::DisplayMode Current() override { return {}; }
  bool Apply(const platform::DisplayMode&) override { return true; }
};
