// Texts the hosted games write into the frame picture.
#pragma once

#include <cstdint>
#include <string_view>

struct GameTextStyle {
  bool large = false;
  uint8_t style = 0;  // 1 outlined
  uint16_t colour = 0xFFFF, back = 0;  // back 0: no box behind the characters
  int32_t width = 640, lineHeight = 20;
};

void DrawGameText(int32_t x, int32_t y, std::string_view text, const GameTextStyle& look);
