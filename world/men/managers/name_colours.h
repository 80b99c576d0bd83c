// The colours (RGB565) of the names and titles drawn over men and NPCs.
#pragma once

#include <cstdint>

inline constexpr uint16_t kNameRed = 0xF800, kNameYellow = 0xFFE0, kNameWhite = 0xFFFF,
                          kNameCyan = 0x07FF, kTitleGreen = 0x07E0, kTitleOrange = 0xFE04;

// Red for a killer; else white above 350 good-evil, cyan below -350, yellow between.
constexpr uint16_t NameColourOf(int32_t killer, int32_t goodEvil) {
  if (killer > 0) return kNameRed;
  if (goodEvil > 350) return kNameWhite;
  if (goodEvil < -350) return kNameCyan;
  return kNameYellow;
}
