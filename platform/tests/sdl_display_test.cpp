#include "platform/sdl_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/sdl_input.h"

namespace platform {
namespace {

// The rows of a surface's pixels, without what lies between them.
std::vector<uint8_t> Rows(const SDL_Surface& surface) {
  const size_t rowBytes = size_t(surface.w) * surface.format->BytesPerPixel;
  std::vector<uint8_t> rows(rowBytes * size_t(surface.h));
  for (int32_t y = 0; y < surface.h; ++y) {
    std::memcpy(&rows[size_t(y) * rowBytes],
                static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch, rowBytes);
  }
  return rows;
}

// What the window shows.
std::vector<uint8_t> WindowPicture(SDL_Window* window) {
  return Rows(*SDL_GetWindowSurface(window));
}

// The picture SDL's software renderer makes of the frame on the window at its present size:
// what the window showed when every frame went through a streaming texture and the renderer.
std::vector<uint8_t> RendererPicture(Surface& frame, SDL_Window* window) {
  const SDL_Surface& shown = *SDL_GetWindowSurface(window);
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, shown.w, shown.h, 32, shown.format->format);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  SDL_Texture* texture = SDL_CreateTexture(
      renderer,
      frame.Format() == PixelFormat::kRgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565,
      SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  const LockedPixels pixels = frame.Lock();
  SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
  frame.Unlock();
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::vector<uint8_t> picture = Rows(*target);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return picture;
}

// A pixel of the window as bytes: a mark put into the window's own pixels.
uint8_t& WindowByte(SDL_Window* window, int32_t x, int32_t y) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  return static_cast<uint8_t*>(shown->pixels)[y * shown->pitch + x * shown->format->BytesPerPixel];
}

// Every 16-bit value somewhere in the frame, and a pattern beside them.
void Paint(Surface& frame) {
  const LockedPixels pixels = frame.Lock();
  for (int32_t y = 0; y < frame.Height(); ++y) {
    auto* row =
        reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels.pixels) + y * pixels.pitch);
    for (int32_t x = 0; x < frame.Width(); ++x) row[x] = uint16_t(y * frame.Width() + x * 7);
  }
  frame.Unlock();
}

void SetPixel(Surface& frame, int32_t x, int32_t y, uint16_t value) {
  const LockedPixels pixels = frame.Lock();
  reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels.pixels) + y * pixels.pitch)[x] =
      value;
  frame.Unlock();
}

void Expose(SDL_Window* window) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&event);
  SDL_FlushEvent(SDL_WINDOWEVENT);
}

class SdlDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    // The window's own pixels: SDL's off-screen drivers keep them in memory.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(StartSdlVideo(error)) << error;
  }
  void TearDown() override {
    display_.Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  // Opens the window in the frame's format and shows the frame, painted.
  void OpenAndShow(Surface& frame) {
    std::string error;
    ASSERT_TRUE(display_.Open(false, frame.Format(), "test", error)) << error;
    Paint(frame);
    display_.Present(frame);
  }
  bool ShowsAsRenderer(Surface& frame) {
    return WindowPicture(display_.Window()) == RendererPicture(frame, display_.Window());
  }

  SdlDisplay display_;
};

TEST_F(SdlDisplayTest, ShowsWhatSdlsRendererShowed) {
  for (const PixelFormat format : {PixelFormat::kRgb565, PixelFormat::kRgb555}) {
    SCOPED_TRACE(format == PixelFormat::kRgb565 ? "RGB565" : "RGB555");
    Surface frame(kScreenWidth, kScreenHeight, format);
    ASSERT_NO_FATAL_FAILURE(OpenAndShow(frame));
    EXPECT_TRUE(ShowsAsRenderer(frame));
    display_.Close();
  }
}

TEST_F(SdlDisplayTest, AFrameShownAgainLeavesNoStalePicture) {
  Surface frame(kScreenWidth, kScreenHeight);
  ASSERT_NO_FATAL_FAILURE(OpenAndShow(frame));
  SDL_Window* window = display_.Window();
  // A mark in the window's own pixels, where the frames do not reach them: the same frame is
  // not shown again, so the mark stays ...
  const uint8_t mark = uint8_t(~WindowByte(window, 10, 10));
  WindowByte(window, 10, 10) = mark;
  display_.Present(frame);
  EXPECT_EQ(WindowByte(window, 10, 10), mark);
  // ... and so it does when another part of the frame changes, which is shown.
  SetPixel(frame, 700, 500, 0xffff);
  display_.Present(frame);
  EXPECT_EQ(WindowByte(window, 10, 10), mark);
  WindowByte(window, 10, 10) = uint8_t(~mark);
  EXPECT_TRUE(ShowsAsRenderer(frame));
  WindowByte(window, 10, 10) = mark;
  // A change beside the mark shows the frame's pixels around it.
  SetPixel(frame, 11, 10, 0);
  display_.Present(frame);
  EXPECT_TRUE(ShowsAsRenderer(frame));
  // Uncovered, the window shows the whole frame again although the frame did not change.
  WindowByte(window, 10, 10) = uint8_t(~WindowByte(window, 10, 10));
  Expose(window);
  display_.Present(frame);
  EXPECT_TRUE(ShowsAsRenderer(frame));
}

TEST_F(SdlDisplayTest, AResizedWindowShowsTheFrameStretchedAndBack) {
  Surface frame(kScreenWidth, kScreenHeight);
  ASSERT_NO_FATAL_FAILURE(OpenAndShow(frame));
  SDL_Window* window = display_.Window();
  struct Size {
    int32_t width, height;
  };
  // Wider and taller than the frame's proportion, then the frame's own size again: the same
  // frame each time, shown whole in the new window.
  for (const Size size : {Size{1000, 600}, Size{1000, 900}, Size{kScreenWidth, kScreenHeight}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_PumpEvents();
    int32_t width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    ASSERT_EQ(width, size.width);
    ASSERT_EQ(height, size.height);
    display_.Present(frame);
    EXPECT_TRUE(ShowsAsRenderer(frame));
    // A change while stretched shows too.
    SetPixel(frame, 400, 300, uint16_t(size.width));
    display_.Present(frame);
    EXPECT_TRUE(ShowsAsRenderer(frame));
  }
}

// Input that goes nowhere; the window's close requests counted.
class QuietSink : public InputSink {
 public:
  void KeyDown(uint16_t&, uint8_t) override {}
  void KeyUp(uint16_t&, uint8_t) override {}
  void Char(uint16_t) override {}
  void MouseDown(int32_t, uint8_t, int32_t, int32_t) override {}
  void MouseUp(int32_t, uint8_t, int32_t, int32_t) override {}
  void MouseMove(uint8_t, int32_t, int32_t) override {}
  void DblClick() override {}
};
class CloseCount : public WindowEvents {
 public:
  void Activated() override {}
  void Deactivated() override {}
  void CloseRequested() override { ++closes; }
  int closes = 0;
};

double MsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The main loop waits here between ticks: on an off-screen driver (every test run of the client)
// the wait lasts its time, yet a queued event is still handed on. (What the wait costs the
// processor is measured by scripts/idle-cpu.sh, not by a timed test.)
TEST_F(SdlDisplayTest, AWaitOnAnOffScreenDriverLastsAndStillHandsOnEvents) {
  QuietSink sink;
  SdlInputTranslator input(sink);
  CloseCount window;
  constexpr uint32_t kWaitMs = 300;
  const double wallBefore = MsOf(CLOCK_MONOTONIC);
  PumpSdlEvents(kWaitMs, input, window);
  EXPECT_GE(MsOf(CLOCK_MONOTONIC) - wallBefore, kWaitMs - 1.0);
  EXPECT_EQ(window.closes, 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  PumpSdlEvents(kWaitMs, input, window);
  EXPECT_EQ(window.closes, 1);
}

}  // namespace
}  // namespace platform
