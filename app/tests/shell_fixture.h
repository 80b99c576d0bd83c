// The installation a launcher leaves, built by the tests: <root>/zazor/ is the program's folder
// (and the working folder), <root>/share/ the data folder; the minimal files the start-up needs,
// a screen and a desktop that record what the main window does with them, and the message boxes
// collected instead of shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/screen_port.h"
#include "platform/display_modes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"

class FakeScreen : public ScreenPort {
 public:
  bool Open(bool fullScreen, const std::string& caption) override {
    ++opens;
    openedFullScreen = fullScreen;
    openedCaption = caption;
    return true;
  }
  platform::PixelFormat Format() const override { return format; }
  bool CanDraw() const override { return canDraw; }
  void Present(platform::Surface& frame) override;

  platform::PixelFormat format = platform::PixelFormat::kRgb565;
  bool canDraw = true;
  int opens = 0;
  bool openedFullScreen = false;
  std::string openedCaption;
  int presents = 0;
  uint16_t lastCentrePixel = 0;  // of the last frame shown
};

class FakeDesktop : public platform::DisplayModes {
 public:
  platform::DisplayMode Current() override { return current; }
  bool Apply(const platform::DisplayMode& mode) override {
    applied.push_back(mode);
    current = mode;
    return true;
  }

  platform::DisplayMode current{1280, 1024, 16};
  std::vector<platform::DisplayMode> applied;
};

class ShellFolder {
 public:
  ShellFolder();
  ~ShellFolder();
  ShellFolder(const ShellFolder&) = delete;
  ShellFolder& operator=(const ShellFolder&) = delete;

  std::string Program() const { return dir / "zazor/"; }
  std::string Data() const { return dir / "share/"; }
  void WriteProgramFile(std::string_view name, std::string_view bytes) const;
  void WriteDataFile(std::string_view name, std::string_view bytes) const;
  // The effect and daily-login tables, the item table file, the fonts, the widget kit's picture
  // archive, the expansion archives and the mandatory palettes.
  void WriteStartupFiles() const;

  TempDir dir;
  std::vector<std::string> messages;  // message boxes shown, in the system code page

 private:
  std::string savedWorkingFolder_;
};

// A baseline JPEG of one colour.
std::string SolidJpeg(int width, int height, uint8_t red, uint8_t green, uint8_t blue);
