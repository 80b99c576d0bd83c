// Frames of the generated character figures as 8-bit palette indices: a body layer (skin, hair,
// under-clothes) and a costume layer (robe) that the client composes, in eight directions and
// a few simple motions.
#pragma once

#include <cstdint>
#include <string>

// Palette indices the layers use; 0 is transparent.
enum FigureIndex : uint8_t {
  kSkin = 1,
  kSkinShade,
  kHair,
  kEye,
  kUnder,
  kUnderShade,
  kMouth,
  kRobe = 16,
  kRobeShade,
  kSash,
  kTrim,
  kShoe,
};

enum class FigureLayer { kBody, kCostume };
enum class Motion { kStand, kWalk, kGesture };

inline constexpr int kFigureWidth = 48, kFigureHeight = 100;
// Where the frame lies from the figure's reference point, 56 pixels above the foot point: the
// lowest painted row (95) lands on the row above the foot point.
inline constexpr int kFigureOffsetX = -24, kFigureOffsetY = -40;

// One frame: phase runs from 0 to 1 over the motion's cycle; direction 0 to 7 (4 faces the
// viewer, 0 turns away). Motions are quantised, so many frames repeat exactly.
std::string PaintFigureFrame(FigureLayer layer, bool female, Motion motion, int direction,
                             double phase);

// One frame of a pet (kinds 0 to 18) in the same frame space, painted with the robe indices
// (body, shade), the trim (belly), the sash (ears) and the eye: a round creature that bounces.
std::string PaintPetFrame(int kind, int direction, double phase);
