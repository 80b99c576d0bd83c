/*
 * Turns a layout piece into what is drawn: the frame's piece number, the corner of its picture and
 * the tint. AnimatedLayoutPiece advances state owned by the caller, while the other functions keep
 * none. The corner from AnchorPiece is in screen pixels, the same space in which OwnManBehindPiece
 * compares the character.
 */
#include "features/housing/layout/layout_piece_drawing.h"

#include "gfx/wb_pic.h"
#include "world/men/man_manager.h"

namespace {

constexpr int32_t kPieceCentredFrom = 97;  // narrower pictures are not centred on their cell
constexpr int32_t kCellHalfWidth = 48, kCellBottom = 16;
constexpr int32_t kSeeThroughFoot = 10;  // the bottom rows a character never hides behind
constexpr uint8_t kPieceKeyed = 1;

// The tints by colour number 1 to 9 (index 0 unused).
constexpr std::array<uint16_t, 10> kLayoutTintColours = {0,     20480, 1600,  20,    22080,
                                                         20500, 6474,  21140, 20480, 3200};

}  // namespace

// The cursor moves only for animated pieces, so a piece keeps its phase entry only if the caller
// resets the cursor each frame and draws in the same order. With 4 frames and phase 3, piece 200
// shows 200 on an even frame and 203 on an odd one.
uint16_t AnimatedLayoutPiece(const PieceAnimation& animation, uint16_t piece, uint8_t frames) {
  if (frames < 2) return piece;
  const size_t k = animation.cursor;
  uint8_t& phase = animation.table[k];
  if (animation.frameCounter % 2 == 0) phase = uint8_t((phase + 1) % frames);
  animation.cursor = uint16_t((k + 1) % animation.table.size());
  // The remainder is needed on odd frames too, as a table entry not yet stepped may exceed the
  // frame count.
  return uint16_t(piece + phase % frames);
}

PieceCorner AnchorPiece(int32_t screenX, int32_t screenY, const Twb_MemSur& picture,
                        uint8_t anchorMode) {
  // A 120 by 80 picture at (500, 300) in mode 0 gets left 500 - 60 - 48 = 392 and top 300 - 80 +
  // 16 = 236.
  const int32_t half = picture.Width >= kPieceCentredFrom ? picture.Width / 2 : 0;
  return {screenX - half - (anchorMode == 0 ? kCellHalfWidth : 0),
          screenY - picture.Height + kCellBottom};
}

void DrawTintedPiece(Twb_PlainPic& target, const Twb_MemSur& picture, int32_t left, int32_t top,
                     int32_t code) {
  if (code == 0) return target.DrawTo(left, top, picture, kPieceKeyed);
  if (code >= 1 && code <= 9)
    return target.DrawBrightTo(left, top, picture, kLayoutTintColours[size_t(code)]);
  if (code == 10) return target.DrawCheckerTo(left, top, picture);
  if (code >= 11 && code <= 19)
    target.DrawCheckerColourTo(left, top, picture, kLayoutTintColours[size_t(code - 10)]);
}

bool OwnManBehindPiece(const PieceCorner& corner, const Twb_MemSur& picture, uint8_t depthBias,
                       int32_t viewX, int32_t viewY) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return false;
  const int32_t ox = own->GetX() - viewX, oy = own->GetY() - viewY;
  // With top 236, height 80 and bias 16 the limit is 290, so rows 236 to 289 count.
  const int32_t bottom = corner.top + picture.Height - depthBias - kSeeThroughFoot;
  return ox >= corner.left && ox < corner.left + picture.Width && oy >= corner.top && oy < bottom;
}
