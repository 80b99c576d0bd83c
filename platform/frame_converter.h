// The conversion of 16-bit frames into a window's pixels of four bytes, giving the same pixels
// as SDL's blit, without SDL's preparation of a blit for every changed part and as arithmetic
// the compiler vectorises. SDL scales each colour field to eight bits, floor(v * 255 / max); a
// field that crosses the pixel's byte boundary is scaled in its two parts, added up, as SDL
// converts 16-bit pixels byte by byte. Which of the two SDL does is found by comparing both with
// SDL's conversion of every 16-bit value; where neither matches, or the window's pixels are not
// four bytes, SDL's blit is used.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

struct SDL_Surface;

namespace platform {

class FrameConverter {
 public:
  // One colour field of the frame's pixels and where its eight bits go in the window's.
  struct Field {
    uint32_t shift = 0;       // of the field in the 16-bit pixel
    uint32_t whole = 0;       // mask of the field, or of its part in the pixel's low byte
    uint32_t high = 0;        // mask of its part in the high byte when scaled in parts
    uint32_t multiplier = 0;  // floor(y / max) = (y * multiplier) >> kDown for y < 2^14
    uint32_t place = 0;       // shift of the eight bits in the window's pixel
  };

  // Finds (or keeps) the arithmetic for frames of SDL pixel format frameFormat shown on surfaces
  // of target's format; false where SDL's blit has to be used.
  bool Prepare(uint32_t frameFormat, const SDL_Surface& target);
  // Converts rect of the frame into target's pixels at the same place; target is not locked
  // and holds the rectangle.
  void Convert(const PixelView& frame, const Rect& rect, SDL_Surface& target) const;

 private:
  std::array<Field, 3> fields_{};
  uint32_t constant_ = 0;  // the bits every converted pixel has
  uint32_t frameFormat_ = 0, targetFormat_ = 0;
  bool ready_ = false;
};

}  // namespace platform
