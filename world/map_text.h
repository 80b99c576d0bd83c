// A line of text over the map (names, titles, bubbles), drawn into the frame picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/frame_pics.h"
#include "gfx/wb_tpu_chin.h"

inline void DrawMapText(int32_t x, int32_t y, uint16_t colour, int32_t width, int32_t lineHeight,
                        std::string_view text, uint8_t style = 0) {
  if (!TextRenderer || !FramePic || text.empty()) return;
  TextRenderer->DrawTextToPic(x, y, style, colour, 0, width, lineHeight, text, *FramePic, 1);
}
