/*
 * Clipping works in screen coordinates: the rectangle where the source lands is cut to the play
 * area, and what was cut at the left and top is then carried over to the source.
 */
#include "games/host/play_area.h"

#include <algorithm>

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"

Rect ClipToPlayArea(int32_t& x, int32_t& y, const Rect& source) {
  const int32_t left = std::max(x, kPlayAreaLeft);
  const int32_t top = std::max(y, kPlayAreaTop);
  const int32_t right = std::min(x + source.Width(), kPlayAreaRight);
  const int32_t bottom = std::min(y + source.Height(), kPlayAreaBottom);
  if (right <= left || bottom <= top) return {};
  Rect visible;
  // A strip cell from 48 to 96 placed at x 50 loses its first 24 columns, so 72 to 96 land at x
  // 74.
  visible.left = source.left + left - x;
  visible.top = source.top + top - y;
  visible.right = visible.left + (right - left);
  visible.bottom = visible.top + (bottom - top);
  // The position moves only now, because the source offsets above need the old one.
  x = left;
  y = top;
  return visible;
}

void DrawInPlayArea(const Twb_MemSur& picture, const Rect& source, int32_t x, int32_t y,
                    bool keyed) {
  if (!picture.Pixels || !FramePic || !FramePic->Pixels) return;
  const Rect visible = ClipToPlayArea(x, y, source);
  if (!visible.Empty()) FramePic->DrawRectTo(x, y, picture, visible, keyed ? 1 : 0);
}

void DrawWholeInPlayArea(const Twb_MemSur& picture, int32_t x, int32_t y, bool keyed) {
  DrawInPlayArea(picture, Rect{0, 0, picture.Width, picture.Height}, x, y, keyed);
}
