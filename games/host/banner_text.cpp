/*
 * Every text here ends in DrawGameText, outlined and with line height 30. Banners and notes differ
 * in font size, colour and wrap width; the other functions only fix places and values.
 */
#include "games/host/banner_text.h"

#include <algorithm>
#include <string>

#include "games/host/game_text.h"

namespace {
constexpr uint8_t kOutlined = 1;
constexpr int32_t kBannerLine = 30, kBannerWidth = 300;
}  // namespace

void DrawBannerText(int32_t x, int32_t y, std::string_view text) {
  DrawGameText(x, y, text,
               GameTextStyle{true, kOutlined, kBannerYellow, 0, kBannerWidth, kBannerLine});
}

void DrawNoteText(int32_t x, int32_t y, std::string_view text, uint16_t colour, int32_t width) {
  DrawGameText(x, y, text, GameTextStyle{false, kOutlined, colour, 0, width, kBannerLine});
}

void DrawClickToStart(std::string_view rules) {
  DrawNoteText(240, 200, rules, kBannerYellow, 330);
  DrawStartCall(200);
}

void DrawStartCall(int32_t width) {
  DrawNoteText(280, 330, "请点选滑鼠开始游戏……", kNoteMagenta, width);
}

void DrawBannerNumber(int32_t x, int32_t y, int64_t number) {
  DrawBannerText(x, y, std::to_string(number));
}

void DrawSecondsLeft(uint32_t start, uint32_t now, int32_t limitSeconds) {
  // The subtraction is unsigned, so it survives a wrap of the clock. With a limit of 60 and 12,500
  // ms gone, 12 whole seconds leave 48; past the limit the cap holds the display at 0.
  const int64_t seconds = std::min<int64_t>((now - start) / 1000, limitSeconds);
  DrawBannerNumber(380, 10, limitSeconds - seconds);
}
