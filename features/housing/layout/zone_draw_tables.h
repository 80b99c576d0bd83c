// The fixed rules of the headquarters drawing, apart from the pictures: each piece's pixel
// correction, which pieces never turn see-through, how wall pieces join their neighbours, how
// damaged objects change their pieces, and the guardian beasts' name labels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct ZonePieceShift {
  int32_t dx = 0, dy = 0;
};
// The pixel correction of a piece (x to the right, y downwards).
ZonePieceShift ZonePieceShiftOf(uint16_t piece);

// Walls, towers and the pieces of their ruins stay solid when the own character walks behind.
bool IsHoverPiece(uint16_t piece);

// One picture of a wall piece, drawn `lift` pixels higher than its cell.
struct WallStroke {
  uint16_t piece = 0;
  int32_t lift = 0;
};
// The pictures of a stone wall piece (1 to 3) by its neighbours: bit 2 a stone piece at
// (x + 1, y), bit 1 at (x, y + 1).
std::vector<WallStroke> StoneWallStrokes(uint16_t piece, uint8_t neighbours);
// A wooden wall piece (4 to 6): bit 4 at (x + 1, y), 2 at (x, y + 1), 1 at (x - 1, y), 8 at
// (x, y - 1).
WallStroke WoodenWallStroke(uint16_t piece, uint8_t neighbours);

// How a piece of a damaged object (state 3 or 4) is drawn: not at all, or as `piece` moved by
// (dx, dy) pixels.
struct DamagedPiece {
  bool drawn = false;
  uint16_t piece = 0;
  int32_t dx = 0, dy = 0;
};
DamagedPiece DamagedPieceOf(uint16_t kindCode, uint8_t state, uint16_t piece);

// The name label of a guardian beast over its sprite.
struct BeastLabel {
  bool shown = false;
  std::string_view name;
  int32_t dx = 0, dy = 0;  // from the label position
  bool large = false;
  uint16_t colour = 0;
};
BeastLabel BeastLabelOf(uint16_t model, uint8_t status, uint8_t level);

// The stage controller's beast record (1 to 8) of a sprite piece 1001 to 1008 or of a beast
// model; 0 for none.
int32_t BeastRecordOfSprite(uint16_t piece);
int32_t BeastRecordOfModel(uint16_t model);
