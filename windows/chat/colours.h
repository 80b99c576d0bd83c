// The 16-bit (5-6-5) colours the game's windows draw their texts in.
#pragma once

#include <cstdint>

namespace colour {
inline constexpr uint16_t kWhite = 0xFFFF;
inline constexpr uint16_t kYellow = 0xFFE0;
inline constexpr uint16_t kGreen = 0x07E0;
inline constexpr uint16_t kCyan = 0x07FF;
inline constexpr uint16_t kRed = 0xF800;
inline constexpr uint16_t kBlue = 0x001F;
inline constexpr uint16_t kOrange = 0xFC00;
inline constexpr uint16_t kDark = 0x0841;
}  // namespace colour
