#include "platform/sdl_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// The picture SDL's software renderer makes of the frame on a window of the given size: what
// the window showed when every frame went through a streaming texture and the renderer.
std::vector<uint32_t> RendererPicture(Surface& frame, int32_t width, int32_t height) {
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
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
  std::vector<uint32_t> picture(size_t(width) * size_t(height));
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(&picture[size_t(y) * size_t(width)],
                static_cast<const uint8_t*>(target->pixels) + y * target->pitch, size_t(width) * 4);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return picture;
}

// What the window shows, in the same layout.
std::vector<uint32_t> WindowPicture(SDL_Window* window) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  std::vector<uint32_t> picture;
  if (!shown || shown->format->format != SDL_PIXELFORMAT_RGB888) return picture;
  picture.resize(size_t(shown->w) * size_t(shown->h));
  for (int32_t y = 0; y < shown->h; ++y) {
    std::memcpy(&picture[size_t(y) * size_t(shown->w)],
                static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch,
                size_t(shown->w) * 4);
  }
  return picture;
}

uint32_t& WindowPixel(SDL_Window* window, int32_t x, int32_t y) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shown->pixels) + y * shown->pitch)[x];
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
  void Open(PixelFormat format) {
    std::string error;
    ASSERT_TRUE(display_.Open(false, format, "test", error)) << error;
    SDL_Surface* shown = SDL_GetWindowSurface(display_.Window());
    ASSERT_NE(shown, nullptr);
    if (shown->format->format != SDL_PIXELFORMAT_RGB888) GTEST_SKIP() << "other window pixels";
  }

  SdlDisplay display_;
};

TEST_F(SdlDisplayTest, ShowsWhatSdlsRendererShowed) {
  for (const PixelFormat format : {PixelFormat::kRgb565, PixelFormat::kRgb555}) {
    SCOPED_TRACE(format == PixelFormat::kRgb565 ? "RGB565" : "RGB555");
    Open(format);
    Surface frame(kScreenWidth, kScreenHeight, format);
    Paint(frame);
    display_.Present(frame);
    EXPECT_TRUE(WindowPicture(display_.Window()) ==
                RendererPicture(frame, kScreenWidth, kScreenHeight));
    display_.Close();
  }
}

TEST_F(SdlDisplayTest, AFrameShownAgainLeavesNoStalePicture) {
  Open(PixelFormat::kRgb565);
  SDL_Window* window = display_.Window();
  Surface frame(kScreenWidth, kScreenHeight);
  Paint(frame);
  display_.Present(frame);
  // A mark in the window's own pixels, where the frames do not reach them: the same frame is
  // not shown again, so the mark stays ...
  const uint32_t mark = 0x123456;
  WindowPixel(window, 10, 10) = mark;
  display_.Present(frame);
  EXPECT_EQ(WindowPixel(window, 10, 10), mark);
  // ... and so it does when another part of the frame changes, which is shown.
  SetPixel(frame, 700, 500, 0xffff);
  display_.Present(frame);
  EXPECT_EQ(WindowPixel(window, 10, 10), mark);
  EXPECT_EQ(WindowPixel(window, 700, 500),
            RendererPicture(frame, kScreenWidth, kScreenHeight)[500 * kScreenWidth + 700]);
  // A change where the mark is shows the frame's pixel.
  SetPixel(frame, 11, 10, 0);
  display_.Present(frame);
  EXPECT_NE(WindowPixel(window, 10, 10), mark);
  EXPECT_TRUE(WindowPicture(window) == RendererPicture(frame, kScreenWidth, kScreenHeight));
  // Uncovered, the window shows the whole frame again although the frame did not change.
  WindowPixel(window, 10, 10) = mark;
  Expose(window);
  display_.Present(frame);
  EXPECT_TRUE(WindowPicture(window) == RendererPicture(frame, kScreenWidth, kScreenHeight));
}

TEST_F(SdlDisplayTest, AResizedWindowShowsTheFrameStretchedAndBack) {
  Open(PixelFormat::kRgb565);
  SDL_Window* window = display_.Window();
  Surface frame(kScreenWidth, kScreenHeight);
  Paint(frame);
  display_.Present(frame);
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
    EXPECT_TRUE(WindowPicture(window) == RendererPicture(frame, size.width, size.height));
    // A change while stretched shows too.
    SetPixel(frame, 400, 300, uint16_t(size.width));
    display_.Present(frame);
    EXPECT_TRUE(WindowPicture(window) == RendererPicture(frame, size.width, size.height));
  }
}

}  // namespace
}  // namespace platform
