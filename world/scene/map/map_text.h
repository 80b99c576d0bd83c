// Texts and picture frames of the map's overlay passes (names, titles, bubbles, icons), drawn
// onto the back surface after the depth-sorted scene has been shaded onto it.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/wb_tpu_chin.h"

// The line height of the labels over characters and vehicles.
inline constexpr int32_t kMapLabelLineHeight = 15;

inline void DrawMapText(int32_t x, int32_t y, uint16_t colour, int32_t width, int32_t lineHeight,
                        std::string_view text, uint8_t style = 0) {
  if (!TextRenderer || !BackSurface || text.empty()) return;
  TextRenderer->DrawText(x, y, style, colour, 0, width, lineHeight, text, *BackSurface, 1);
}

// Frame `frame` of a strip of frameW x frameH frames side by side, at (x, y).
inline void DrawMapStripFrame(int32_t picture, int32_t frame, int32_t frameW, int32_t frameH,
                              int32_t x, int32_t y) {
  if (picture < 0 || !CachePicDB || !BackSurface) return;
  CachePicDB->DrawPictureRect(picture, *BackSurface, x, y,
                              Rect{frame * frameW, 0, (frame + 1) * frameW, frameH}, true);
}
