// What drawing one fighter puts into the frame picture, as a list of strokes: the fighter rules
// decide them, Paint carries each out. Sprites and figures go to the sprite composer, labels to
// the text renderer, sheet frames are added onto the picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The pictures drawn over fighters, frame by frame.
enum class FighterSheet : uint8_t {
  Crown,
  Token1,
  Token2,
  Token3,
  Glow076,
  Ring217,
  Ring218,
  Pill238,
  Special,
  // The war heroes' pictures of the battle screen's slots: the auras "twelve51".."twelve53",
  // the screen overlay "twelve_8" (the only one drawn keyed, not added), the centre overlay
  // "twelve62", the own hero's overlay "twelve_9" and the halo "Vaskerod1" (drawn whole).
  WarAura51,
  WarAura52,
  WarAura53,
  WarScreen,
  WarCentre,
  WarOwn,
  WarHalo
};

struct Stroke {
  enum Kind : uint8_t { kSprite, kSprite2, kFigure, kLabel, kLargeLabel, kSheet };
  static constexpr uint8_t kBody = 1, kShadow = 2;

  Kind kind = kSprite;
  int32_t x = 0, y = 0;
  int32_t model = 0;  // sprites and figures
  uint8_t anim = 0, direction = 0, frame = 0, effect = 0;
  uint8_t shadowKind = 0;
  uint8_t parts = kBody | kShadow;
  std::array<uint16_t, 3> look{};  // figures
  std::string text;                // labels
  uint16_t colour = 0;
  FighterSheet sheet = FighterSheet::Crown;  // sheets
  int32_t sheetFrame = 0;
};
using Strokes = std::vector<Stroke>;

void Paint(const Stroke& stroke);
