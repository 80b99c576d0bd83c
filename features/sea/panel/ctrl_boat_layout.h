// The sailing panel's fixed layout and tables: its place on the screen, the command buttons,
// the headings' start angles and the ship types' base power.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t kPanelLeft = 0, kPanelTop = 442, kPanelWidth = 800, kPanelHeight = 158;

// A command button of tags 1..8: picture, place relative to the panel, size and hint. The hints
// are the sea command names the ferry bar shows too; the panel turns tags 2 and 3 to the
// weigh-anchor and set-sail hints when it is made.
struct PanelCommandPlace {
  const char* picture;
  int32_t left, top, size;
  const char* hint;
};
inline constexpr std::array<PanelCommandPlace, 8> kPanelCommands = {{
    {"seaf61", 137, 78, 36, "肉搏"},
    {"seaf62", 177, 78, 36, "停泊"},
    {"seaf60", 217, 78, 36, "收帆"},
    {"seaf59", 539, 78, 36, "援助"},
    {"seaf58", 579, 78, 36, "分配"},
    {"seaf57", 619, 78, 36, "用水手划"},
    {"seaf73", 182, 36, 25, "修复"},
    {"seaf70", 212, 36, 25, "登岸"},
}};

// Start angle in degrees of headings 1..16.
inline constexpr std::array<uint16_t, 16> kSectorStart = {90,  113, 135, 158, 180, 203, 225, 248,
                                                          270, 293, 315, 338, 0,   23,  45,  68};

// Base sailing power of ship types 1..8.
inline constexpr std::array<int32_t, 8> kShipBasePower = {50, 55, 60, 70, 80, 90, 55, 50};

// The compass frame 1..8 of the own ship's facing 0..7.
inline uint8_t CompassFrameOfFacing(uint8_t facing) {
  constexpr std::array<uint8_t, 8> kFrames = {1, 8, 7, 6, 5, 4, 3, 2};
  return facing < kFrames.size() ? kFrames[facing] : 1;
}
