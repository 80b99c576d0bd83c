/*
 * Checks the converter from 16-bit frames to 32-bit window pixels against SDL's own blit, which
 * serves as the reference. Prepare is called first with the frame's format and the window surface
 * and says whether the pair is supported; Convert then copies a rectangle of the frame to the same
 * place in the window. A window with another pixel size is refused, which leaves the caller to use
 * SDL.
 */
#include "platform/frame_converter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

// The caller owns the surface and frees it with SDL_FreeSurface.
SDL_Surface* Pixels(uint32_t format, int bits) {
  return SDL_CreateRGBSurfaceWithFormat(0, 256, 256, bits, format);
}

uint32_t& At(SDL_Surface& surface, int x, int y) {
  // The pitch is in bytes, so the row is found before the cast to 32-bit pixels.
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch)[x];
}

// Every 16-bit value in a 256 x 256 frame, converted by the converter and by SDL's blit into
// windows of four-byte pixels: the same pixels, also for a part of the frame alone.
TEST(FrameConverterTest, ConvertsEveryValueAsSdlsBlit) {
  const uint32_t frames[] = {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB555};
  const uint32_t windows[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGBA8888};
  for (const uint32_t frameFormat : frames) {
    SDL_Surface* frame = Pixels(frameFormat, 16);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(frame->pixels) + y * frame->pitch)[x] =
            uint16_t(y * 256 + x);
    // The view only points into the frame's pixels, so the frame is freed after the last
    // conversion that uses it.
    const PixelView view{static_cast<const uint16_t*>(frame->pixels), frame->pitch, 256, 256};
    for (const uint32_t windowFormat : windows) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(frameFormat)) + " on " +
                   SDL_GetPixelFormatName(windowFormat));
      SDL_Surface* bySdl = Pixels(windowFormat, 32);
      SDL_Surface* converted = Pixels(windowFormat, 32);
      ASSERT_EQ(SDL_BlitSurface(frame, nullptr, bySdl, nullptr), 0);
      FrameConverter converter;
      ASSERT_TRUE(converter.Prepare(frameFormat, *converted));
      // A known filler, so a pixel the converter skips shows up as a difference instead of holding
      // a value left from before.
      SDL_FillRect(converted, nullptr, 0x12345678);
      converter.Convert(view, Rect{0, 0, 256, 256}, *converted);
      int differ = 0;
      // The whole 32-bit value is compared, including the byte that formats without alpha leave
      // unused. Counting gives one failure per format pair instead of up to 65536.
      for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) differ += At(*converted, x, y) != At(*bySdl, x, y);
      EXPECT_EQ(differ, 0);
      // A part: the pixels around it stay.
      SDL_FillRect(converted, nullptr, 0x12345678);
      // The rectangle is left, top, right, bottom, with right and bottom excluded: (39, 8) is its
      // last pixel, while (40, 8) and (3, 9) lie just outside and keep the filler.
      converter.Convert(view, Rect{3, 5, 40, 9}, *converted);
      EXPECT_EQ(At(*converted, 3, 5), At(*bySdl, 3, 5));
      EXPECT_EQ(At(*converted, 39, 8), At(*bySdl, 39, 8));
      EXPECT_EQ(At(*converted, 2, 5), 0x12345678u);
      EXPECT_EQ(At(*converted, 40, 8), 0x12345678u);
      EXPECT_EQ(At(*converted, 3, 9), 0x12345678u);
      SDL_FreeSurface(bySdl);
      SDL_FreeSurface(converted);
    }
    SDL_FreeSurface(frame);
  }
}

// Windows whose pixels are not four bytes are left to SDL's blit.
TEST(FrameConverterTest, LeavesOtherWindowsToSdl) {
  // These have two and three bytes a pixel.
  for (const uint32_t windowFormat : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, windowFormat);
    ASSERT_NE(window, nullptr);
    FrameConverter converter;
    EXPECT_FALSE(converter.Prepare(SDL_PIXELFORMAT_RGB565, *window));
    SDL_FreeSurface(window);
  }
}

}  // namespace
}  // namespace platform
