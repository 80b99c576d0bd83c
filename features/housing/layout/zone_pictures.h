// The pictures of the headquarters pieces in use, looked for in "pic\KComMrg3.Mrg",
// "pic\KComMrg2.Mrg", "pic\KComMrg.Mrg" and last "pic\KComMrg4.Mrg", and the drawing of one
// piece: frame, anchoring, correction, then tinted in the layout-alone view and the battle, or
// see-through and picked among the characters.
#pragma once

#include <cstdint>

#include "features/housing/layout/home_piece_cache.h"

class TRusk_KDraw;

// Where and how one piece is drawn.
struct ZonePieceDraw {
  int32_t viewX = 0, viewY = 0;
  uint8_t state = 0;  // the object's damage state, for the defence effects
  int32_t record = 0;
  int32_t tintTens = 0, tintUnits = 0;
  uint16_t piece = 0;
  int32_t layer = 0;
  int32_t cellY = 0, cellX = 0;
};

class TKRusk_CachePic : public LayoutPieceCache {
 public:
  explicit TKRusk_CachePic(TRusk_KDraw& layout);

  // The record when its piece was drawn see-through, else -1.
  int32_t DrawPiece(const ZonePieceDraw& d);

  int32_t seeThroughRecord = -1;
  uint8_t seeThrough = 0;
  int32_t beastCellX = 0, beastCellY = 0;  // (0, 0): no beast drawn yet

 private:
  // A guardian beast's sprite on its cell; it becomes the beast cell and its label's place.
  void DrawBeastSprite(const ZonePieceDraw& d, int32_t beastRecord);
  bool NearBeast(int32_t cellX, int32_t cellY) const;

  TRusk_KDraw& layout_;
};
