// Figures for windows, drawn straight onto the display surface: each frame's non-black pixels
// overwrite the surface, optionally only inside a clip rectangle.
#include <algorithm>

#include "gfx/pixel_routines.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_frame_cycles.h"
#include "gfx/sprites/sprite_rules.h"
#include "platform/surface.h"

namespace {

// The canvas's frame onto the surface at (x, y), black left out, within clip unless its width
// is 0, in the surface's own pixel form.
void OverlayCanvas(const Tquilmem8bit& canvas, platform::Surface& surface, int32_t x, int32_t y,
                   const Rect& clip) {
  // 64-bit, so a position near the int32_t limits plus the canvas size cannot overflow.
  int64_t left = x, top = y;
  int64_t right = left + canvas.Width, bottom = top + canvas.Height;
  if (clip.Width() != 0) {
    left = std::max<int64_t>(left, clip.left), top = std::max<int64_t>(top, clip.top);
    right = std::min<int64_t>(right, clip.right), bottom = std::min<int64_t>(bottom, clip.bottom);
  }
  left = std::max<int64_t>(left, 0), top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, surface.Width());
  bottom = std::min<int64_t>(bottom, surface.Height());
  // Leaves before the lock is taken, so there is nothing to unlock.
  if (right <= left || bottom <= top) return;
  const platform::LockedPixels locked = surface.Lock();
  if (!locked.pixels) return;
  // Back to canvas coordinates: at x = -10 with a 50-pixel canvas and no clip, left is 0 and right
  // 40, so columns 10 to 49 are copied.
  const Rect source{int32_t(left - x), int32_t(top - y), int32_t(right - x), int32_t(bottom - y)};
  // Key 0 is black in both pixel forms, so one key serves either blit.
  const auto blit =
      surface.Format() == platform::PixelFormat::kRgb555 ? MmxBlitKeyed555 : MmxBlitKeyed;
  blit(canvas.Pixels, locked.pixels, source, int32_t(left), int32_t(top), 0, canvas.Width * 2,
       locked.pitch);
  surface.Unlock();
}

}  // namespace

// Renders the frame through its palette into Canvas, then overlays the result; a frame without
// info or pixels draws nothing.
void Tmainrole::DrawOnDisplay(TSpriteFrames& set, FrameRoom room, int32_t k,
                              const TStampedPalette& palette, int32_t rx, int32_t ry,
                              int32_t effect, platform::Surface& display, const Rect& clipRect) {
  const TRoleFrameInfo* f = set.Frame(k);
  const uint8_t* in = set.Pixels(k, *room.bytes);
  if (!f || !in) return;
  Canvas.Render(0, 0, 0, f->Width, f->Height, in, palette.data(), effect);
  OverlayCanvas(Canvas, display, rx + f->OffsetX, ry + f->OffsetY, clipRect);
}

void Tmainrole::DrawRoleOnCanvas(int32_t x, int32_t y, int32_t sprite, int32_t action,
                                 int32_t direction, int32_t frame, platform::Surface& display,
                                 const Rect& clipRect, int32_t effect) {
  // Draws 41378 first, underneath, with the arguments still unadjusted; 41378 is outside this
  // range, so the recursion goes one level deep.
  if (sprite >= 41379 && sprite <= 41390)
    DrawRoleOnCanvas(x, y, 41378, action, direction, frame, display, clipRect, effect);
  // Directions 0 to 7 become 0 to 3 when halved and 0 when divided by 8. A forced action must be
  // set before NpcFrameCycle is asked with it.
  if ((sprite >= 10664 && sprite <= 10667) || (sprite >= 10727 && sprite <= 10730)) {
    action = 2;
    direction /= 2;
  } else if (sprite == 42015 || sprite == 42016) {
    direction /= 2;
  } else if (sprite == 10689 || (sprite >= 10717 && sprite <= 10722) ||
             (sprite >= 10761 && sprite <= 10771)) {
    action = 2;
    direction /= 8;
  }
  frame %= NpcFrameCycle(sprite, action);
  // Checked after the division, so 10 becomes 5 for a halved sprite but 4 for an undivided one.
  if (direction < 0 || direction > 7) direction = 4;
  // Halved after the wrap, so each picture lasts two steps: in a cycle of 8, frames 6 and 7 both
  // give 3.
  if (action == 2 && sprite != 44093) frame /= 2;
  y -= 52;
  ApplySpriteRules(x, y, sprite, action, direction, frame, false);
  int32_t slot;
  const TRoleFrameInfo* f = FindNpcFrame(sprite, action, direction, frame, slot);
  if (!f) return;
  // Extra rows downwards for a few sprites, added only at the draw, after the frame has been
  // found.
  int32_t correction = 0;
  if (sprite == 42103) correction = 32;
  if (sprite == 42105 || sprite == 10571 || sprite == 10573) correction = 13;
  if (sprite == 10572) correction = 21;
  DrawOnDisplay(NpcSlots[slot], NpcRoom(), frame, NpcSlots[slot].Palette, x, y + correction, effect,
                display, clipRect);
}
