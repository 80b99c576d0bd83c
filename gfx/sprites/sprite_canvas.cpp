/*
 * Turns one palette-indexed frame at a time into 16-bit pixels and copies it onto a picture. A
 * decode first runs the 256 palette entries through the effect's table, then looks every pixel up
 * in the result, and last clears the checkerboard. SetSize must have made room beforehand, since a
 * frame that does not fit leaves the canvas empty. Draw uses whatever the last decode or Show left
 * behind: shown_ decides between borrowed runs and the canvas's own pixels, which is why each
 * decode resets it.
 */
#include "gfx/sprites/sprite_canvas.h"

#include "base/errors.h"
#include "gfx/colour_effects.h"

namespace {

// How an effect number colours a frame: through a table (or not), and whether it forces the
// checkerboard.
struct Colouring {
  // nullptr leaves the palette's colours as they are.
  const uint16_t* table;
  bool checker;
};

// Effects 1 to 9 and 21 to 30 use their own table; the rest fold onto those and force the
// checkerboard. Effect 13 becomes table 3 checkered, and 33 becomes table 23 checkered.
Colouring FullSizeColouring(int32_t effect, int32_t checker) {
  const bool asked = checker != 0;
  if (effect <= 0) return {nullptr, asked};
  if (effect <= 9 || (effect >= 21 && effect <= 30)) return {EffectColourTable(effect), asked};
  if (effect <= 20) return {EffectColourTable(effect % 10), true};  // 10 and 20: no table
  return {EffectColourTable(effect % 10 + 20), true};
}

// The reduced decode knows only effect 10 as a checkerboard effect, and tints nothing while the
// checkerboard is on; numbers without a table draw plain colours.
Colouring SmallColouring(int32_t effect, int32_t checker) {
  if (checker != 0 || effect == 10) return {nullptr, true};
  return {EffectColourTable(effect), false};
}

// The frame's palette as it will be drawn: one look-up per pixel instead of two.
void ColourPalette(const uint16_t* palette, const uint16_t* table, uint16_t* out) {
  // The table is indexed by the 16-bit colour itself, not by the palette index.
  for (int i = 0; i < 256; ++i) out[i] = table ? table[palette[i]] : palette[i];
}

// Parity of x + y + r, without overflow.
uint32_t Parity(int32_t x, int32_t y, int32_t r) {
  // Unsigned sums wrap without changing the lowest bit, so negative positions work too: -3 gives
  // 1, where a signed remainder would give -1.
  return (uint32_t(x) + uint32_t(y) + uint32_t(r)) & 1;
}

}  // namespace

void Tquilmem8bit::SetSize(int32_t w, int32_t h) {
  // Worked out in 64 bits so that the range test below sees the true size.
  const int64_t bytes = int64_t(w) * h * 2 + 8;
  if (w < 0 || h < 0 || bytes > INT32_MAX) throw RangeError("canvas size out of range");
  AllocWidth = w;
  AllocHeight = h;
  // A 100 x 50 canvas and a 50 x 100 one both need 10008 bytes and share the block. The old block
  // is released before the new one is requested, so the two never exist together.
  if (!block_ || bytes != AllocBytes) {
    block_.reset();
    block_ = std::make_unique_for_overwrite<uint16_t[]>(size_t(bytes) / 2);
  }
  AllocBytes = int32_t(bytes);
  Pixels = block_.get();
  shown_ = {};
}

// Compares areas, not sides, because rows are packed: a 200 x 10 frame fits a block made for 50 x
// 40.
bool Tquilmem8bit::Fits(int32_t w, int32_t h) const {
  return w >= 0 && h >= 0 && int64_t(w) * h <= int64_t(AllocWidth) * AllocHeight;
}

bool Tquilmem8bit::FullSizeColours(int32_t effect, int32_t checker, const uint16_t* palette,
                                   uint16_t* colours) {
  const Colouring colouring = FullSizeColouring(effect, checker);
  ColourPalette(palette, colouring.table, colours);
  return colouring.checker;
}

bool Tquilmem8bit::SmallColours(int32_t effect, int32_t checker, const uint16_t* palette,
                                uint16_t* colours) {
  const Colouring colouring = SmallColouring(effect, checker);
  ColourPalette(palette, colouring.table, colours);
  return colouring.checker;
}

void Tquilmem8bit::Shrink(const uint8_t* frameData, int32_t w, int32_t h, const uint16_t* colours,
                          uint16_t* out) {
  // Row and column 0 are multiples of 4, so both loops can start at 1. A width of 8 keeps columns
  // 1, 2, 3, 5, 6 and 7, the 6 that SmallSize(8) promises.
  for (int32_t r = 1; r < h; ++r) {
    if (r % 4 == 0) continue;
    const uint8_t* in = frameData + size_t(r) * w;
    for (int32_t c = 1; c < w; ++c) {
      if (c % 4 != 0) *out++ = colours[in[c]];
    }
  }
}

void Tquilmem8bit::ClearChecker(uint16_t* pixels, int32_t w, int32_t h, int32_t x, int32_t y) {
  for (int32_t r = 0; r < h; ++r) {
    uint16_t* out = pixels + size_t(r) * w;
    // Clears the pixels whose target coordinates add up to an even number. At x = 5, y = 2 the
    // first row starts at column 1, which lies on 6 + 2 = 8.
    for (int32_t c = int32_t(Parity(x, y, r)); c < w; c += 2) out[c] = 0;
  }
}

// Only the view is kept, so the runs behind it must last until Draw has been called.
void Tquilmem8bit::Show(const KeyRunsView& runs) {
  Width = runs.width;
  Height = runs.height;
  shown_ = runs;
}

void Tquilmem8bit::Render(int32_t x, int32_t y, int32_t checker, int32_t w, int32_t h,
                          const uint8_t* frameData, const uint16_t* palette, int32_t effect) {
  shown_ = {};
  if (!Fits(w, h)) w = h = 0;
  Width = w;
  Height = h;
  if (w == 0 || h == 0) return;
  uint16_t colours[256];
  const bool checkered = FullSizeColours(effect, checker, palette, colours);
  for (size_t i = 0; i < size_t(w) * h; ++i) Pixels[i] = colours[frameData[i]];
  if (checkered) ClearChecker(Pixels, w, h, x, y);
}

void Tquilmem8bit::RenderSmall(int32_t x, int32_t y, int32_t checker, int32_t w, int32_t h,
                               const uint8_t* frameData, const uint16_t* palette, int32_t effect) {
  shown_ = {};
  if (!Fits(w, h)) w = h = 0;
  // Even a frame that fits can shrink to nothing: SmallSize(1) is 0.
  Width = SmallSize(w);
  Height = SmallSize(h);
  if (Width == 0 || Height == 0) return;
  uint16_t colours[256];
  const bool checkered = SmallColours(effect, checker, palette, colours);
  Shrink(frameData, w, h, colours, Pixels);
  // Runs on the reduced pixels, so that the pattern stays one pixel fine instead of being thinned
  // along with the frame.
  if (checkered) ClearChecker(Pixels, Width, Height, x, y);
}

void Tquilmem8bit::Draw(int32_t x, int32_t y, void* hitObject, uint8_t keyed, Twb_PlainPic& pic) {
  if (shown_.rows) {
    pic.DrawRunsHitTo(hitObject, HitTestX, HitTestY, x, y, shown_);
    return;
  }
  View.Width = Width;
  View.Height = Height;
  View.Pitch = Width * 2;
  View.Pixels = Pixels;
  View.Allocated = 0;
  View.SetKeyFlag(keyed);
  // Zero, which the checkerboard also writes, becomes the transparent colour only for keyed 1;
  // with any other value the cleared pixels are not keyed out here.
  if (keyed == 1) View.SetColorKey(0);
  pic.DrawHitTo(hitObject, HitTestX, HitTestY, x, y, View, keyed);
}
