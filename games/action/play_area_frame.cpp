/*
 * Both functions lay strips on the same four places; the side strips take the corners.
 */
#include "games/action/play_area_frame.h"

#include "games/host/game_pictures.h"
#include "games/host/play_area.h"
#include "gfx/wb_pic.h"

void DrawPlayAreaBorder(const Twb_PlainPic& background, bool keyed) {
  // Each strip keeps its place in the background moved by (74, 4): source 629 lands at 703, source
  // 469 at 473.
  constexpr struct {
    Rect source;
    int32_t x, y;
  } kStrips[] = {{{0, 0, 11, 480}, 74, 4},
                 {{11, 0, 629, 11}, 85, 4},
                 {{629, 0, 640, 480}, 703, 4},
                 {{11, 469, 629, 480}, 85, 473}};
  for (const auto& strip : kStrips) DrawInPlayArea(background, strip.source, strip.x, strip.y, keyed);
}

void DrawPlayAreaFrameStrips(const Twb_MemSur& upDown, const Twb_MemSur& leftRight) {
  DrawPicture(leftRight, Rect{0, 0, 11, 480}, 74, 4);
  DrawPicture(leftRight, Rect{11, 0, 22, 480}, 703, 4);
  DrawPicture(upDown, Rect{0, 0, 618, 11}, 85, 4);
  DrawPicture(upDown, Rect{0, 11, 618, 22}, 85, 473);
}
