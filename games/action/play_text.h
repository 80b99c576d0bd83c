// Texts the action games write into the frame picture (GBK, printf-formatted by the caller).
#pragma once

#include <cstdint>
#include <string_view>

struct PlayText {
  int32_t x = 0, y = 0;
  uint16_t colour = 0, second = 0;
  int32_t wrapWidth = 300, lineHeight = 20;
  bool large = false;  // the large font instead of the 16-pixel one
};

void DrawPlayText(const PlayText& where, std::string_view text);
