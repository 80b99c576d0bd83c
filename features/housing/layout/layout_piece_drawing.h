// What the home and headquarters layouts share when they put one piece on the screen: its
// animation frame, its anchoring on the cell, the tinted drawing of the layout-alone views and
// the test whether the own character stands behind it.
#pragma once

#include <array>
#include <cstdint>

class Twb_MemSur;
class Twb_PlainPic;

// The random table of a layout gives every animated piece drawn in a frame its own phase (the
// next entry each time); the phases move on every second frame.
struct PieceAnimation {
  std::array<uint8_t, 1024>& table;
  uint16_t& cursor;
  uint8_t frameCounter;
};
uint16_t AnimatedLayoutPiece(const PieceAnimation& animation, uint16_t piece, uint8_t frames);

struct PieceCorner {
  int32_t left = 0, top = 0;
};
// The top-left corner of a piece's picture on its cell's screen point: the bottom 16 pixels
// below the point, pictures of 97 pixels or more centred, anchor mode 0 one half-cell left.
PieceCorner AnchorPiece(int32_t screenX, int32_t screenY, const Twb_MemSur& picture,
                        uint8_t anchorMode);

// Tint code c = group x 10 + colour: 0 plain, 1-9 brightened by the colour, 10 checkerboard,
// 11-19 checkerboard in the colour, anything else draws nothing.
void DrawTintedPiece(Twb_PlainPic& target, const Twb_MemSur& picture, int32_t left, int32_t top,
                     int32_t code);

// The own character (its map point less the view) stands within the picture, above its bottom
// rows that never hide anyone.
bool OwnManBehindPiece(const PieceCorner& corner, const Twb_MemSur& picture, uint8_t depthBias,
                       int32_t viewX, int32_t viewY);
