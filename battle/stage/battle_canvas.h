// What the battle field's overlay layers draw into the frame picture: a cell of a picture set,
// colour-keyed with the plain blit, and a line of text in the normal font, line height 15.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"

class TMyImage;
class Twb_MemSur;

struct CellCut {
  int32_t row = 0, column = 0, originX = 0, originY = 0, width = 0, height = 0;
};

class BattleCanvas {
 public:
  virtual ~BattleCanvas() = default;
  virtual void Cell(TMyImage& set, const CellCut& cut, int32_t x, int32_t y) = 0;
  virtual void Text(int32_t x, int32_t y, std::string_view text, uint16_t colour) = 0;
  // A line in the large font: mode 4 always white, mode 5 in the colour (the battle text's modes).
  virtual void LargeText(int32_t x, int32_t y, std::string_view text, uint16_t colour,
                         uint8_t mode) = 0;
  // The item's ground picture from the item picture cache, keyed, top-left at (x, y).
  virtual void ItemPicture(uint16_t item, int32_t x, int32_t y) = 0;
  // A part of a picture, colour-keyed, top-left at (x, y).
  virtual void Picture(const Twb_MemSur& picture, const Rect& part, int32_t x, int32_t y) = 0;
  // One layer of a figure's first standing frame, facing the viewer, foot point at (x, y).
  virtual void Figure(int32_t model, int32_t x, int32_t y) = 0;
  // A still picture of the sprite sets (markers, blasts, scenery on cells) at (x, y).
  virtual void Sprite(int32_t sprite, int32_t x, int32_t y) = 0;
  // A cell of a set, or a part of a picture, added onto the frame (colour-keyed).
  virtual void AdditiveCell(TMyImage& set, const CellCut& cut, int32_t x, int32_t y) = 0;
  virtual void AdditivePicture(const Twb_MemSur& picture, const Rect& part, int32_t x,
                               int32_t y) = 0;
};

// The layers' text colours.
inline constexpr uint16_t kWhiteText = 0xFFFF, kBlueText = 0x001F, kRedText = 0xF800,
                          kYellowText = 0xFFE0;

// lo <= v <= hi: the layers' screen boxes and cell runs are inclusive.
inline bool LayerWithin(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The man id for whom the battle field shows its inspection texts (cell coordinates, counters).
inline constexpr int32_t kFieldInspectorManId = 90000001;
