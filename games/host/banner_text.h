// The outlined texts of the puzzle and reflex games: banners in the large font (yellow, line
// height 30, wrap width 300), notes in the small font, and the seconds-left counter.
#pragma once

#include <cstdint>
#include <string_view>

void DrawBannerText(int32_t x, int32_t y, std::string_view text);
void DrawNoteText(int32_t x, int32_t y, std::string_view text, uint16_t colour, int32_t width);
// The rules (yellow, wrap width 330) at (240, 200) over the call to press to start (magenta).
void DrawClickToStart(std::string_view rules);
// The call to press to start, wrapped at width.
void DrawStartCall(int32_t width);
// The number in the large banner style.
void DrawBannerNumber(int32_t x, int32_t y, int64_t number);
// limitSeconds less the whole seconds since start (at most limitSeconds), at (380, 10).
void DrawSecondsLeft(uint32_t start, uint32_t now, int32_t limitSeconds);

inline constexpr uint16_t kBannerYellow = 0xFFE0, kNoteMagenta = 0xF81F;
