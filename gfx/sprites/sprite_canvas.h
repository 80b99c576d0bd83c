// The canvas every character and NPC frame passes through on its way to the screen: 8-bit
// palette indices become RGB565 pixels, optionally tinted by a colour-effect table and thinned
// to a checkerboard, at full or three-quarter size, then copied out with black as the
// transparent colour.
#pragma once

#include <cstdint>
#include <memory>

#include "gfx/pixel_routines.h"
#include "gfx/wb_pic.h"

// The point that each drawn frame is hit-tested against, in the coordinates of the picture
// drawn on. The drawers of characters, children and boats copy the pointer position here.
inline int32_t HitTestX = 0;
inline int32_t HitTestY = 0;

class Tquilmem8bit {
 public:
  Tquilmem8bit() = default;
  Tquilmem8bit(const Tquilmem8bit&) = delete;
  Tquilmem8bit& operator=(const Tquilmem8bit&) = delete;

  // Room for w x h pixels; the block is replaced only when its byte size changes.
  void SetSize(int32_t w, int32_t h);

  // Decodes a w x h frame (palette indices, rows packed) into the canvas. (x, y) is where it
  // will be drawn: the checkerboard follows the target's pixels, not the frame's. A frame larger
  // than the block leaves the canvas empty (0 x 0).
  void Render(int32_t x, int32_t y, int32_t checker, int32_t w, int32_t h, const uint8_t* frameData,
              const uint16_t* palette, int32_t effect);
  // The same at three quarters: every row and column whose index is a multiple of 4 is dropped.
  void RenderSmall(int32_t x, int32_t y, int32_t checker, int32_t w, int32_t h,
                   const uint8_t* frameData, const uint16_t* palette, int32_t effect);

  // The frame's palette after the effect: the full-size decode of a frame is its indices looked
  // up in these colours, then, when this answers true, the checkerboard cleared (see Render).
  static bool FullSizeColours(int32_t effect, int32_t checker, const uint16_t* palette,
                              uint16_t* colours);
  // The same for the three-quarter decode, which folds effects its own way (see RenderSmall).
  static bool SmallColours(int32_t effect, int32_t checker, const uint16_t* palette,
                           uint16_t* colours);
  // Rows or columns left of n at three quarters.
  static int32_t SmallSize(int32_t n) { return n - (n + 3) / 4; }
  // The w x h frame's indices at three quarters looked up in colours, packed into out
  // (SmallSize(w) x SmallSize(h) pixels).
  static void Shrink(const uint8_t* frameData, int32_t w, int32_t h, const uint16_t* colours,
                     uint16_t* out);
  // The checkerboard of a frame drawn at (x, y): row r clears the columns of parity
  // (x + y + r) & 1.
  static void ClearChecker(uint16_t* pixels, int32_t w, int32_t h, int32_t x, int32_t y);
  // Takes a frame already in 16-bit colours, as the runs of its non-black pixels (kept
  // elsewhere), in place of a decode. Such a frame has no black pixels to copy: Draw leaves
  // black out whatever keyed says.
  void Show(const KeyRunsView& runs);
  bool Fits(int32_t w, int32_t h) const;

  // Copies the frame onto pic at (x, y), leaving out black when keyed is 1, and claims the
  // mouse-over object for hitObject when (HitTestX, HitTestY) lies on a drawn pixel.
  void Draw(int32_t x, int32_t y, void* hitObject, uint8_t keyed, Twb_PlainPic& pic);

  int32_t AllocWidth = 0;
  int32_t AllocHeight = 0;
  int32_t AllocBytes = 0;
  int32_t Width = 0;  // of the frame now in the canvas, rows packed
  int32_t Height = 0;
  uint16_t* Pixels = nullptr;
  Twb_MemSur View;  // borrows Pixels; never owns them

 private:
  std::unique_ptr<uint16_t[]> block_;
  KeyRunsView shown_;  // a shown frame's runs; rows is nullptr for a decoded frame
};
