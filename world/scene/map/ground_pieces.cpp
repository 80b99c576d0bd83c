/*
 * Turns the coast and cliff codes of a map's cells into rectangles on sprite sheets and draws them
 * over the ground. A code v splits into group g = (v - 1) / 3 and variant h = (v - 1) % 3: the
 * group picks the band of the sheet and the offset, the variant the column within that band. The
 * two drawing functions walk the cells through ForCells, ask the matching lookup for a piece and
 * hand it to DrawPiece; cells without a piece are skipped.
 */
#include "world/scene/map/ground_pieces.h"

namespace {

SheetPiece Piece(int32_t x, int32_t width, int32_t top, int32_t bottom, int32_t dx, int32_t dy) {
  return {{x, top, x + width, bottom}, dx, dy};
}

// Coast groups 1 to 11 (and 16 to 26 on the sheet's second half): rows of 144-pixel pieces.
struct CoastRow {
  int32_t top, bottom, offsetX;
};
// Indexed by group; groups 0, 6 and 9 have no piece.
constexpr std::optional<CoastRow> kCoastRows[12] = {
    std::nullopt,          CoastRow{0, 144, 0},      CoastRow{144, 288, -48},
    CoastRow{288, 432, 0}, CoastRow{432, 528, 0},    CoastRow{528, 672, 0},
    std::nullopt,          CoastRow{672, 816, 0},    CoastRow{816, 912, -48},
    std::nullopt,          CoastRow{912, 1056, -48}, CoastRow{1056, 1200, -48}};

template <class Each>
void ForCells(const NormalMap& map, int32_t firstColumn, int32_t lastColumn, int32_t firstRow,
              int32_t lastRow, Each each) {
  // Both limits are inclusive. Going row by row lets a lower row's piece cover the overhang of the
  // row above, and cells outside the map are dropped here, so callers may pass ranges beyond its
  // edges.
  for (int32_t row = firstRow; row <= lastRow; ++row)
    for (int32_t column = firstColumn; column <= lastColumn; ++column)
      if (map.InMap(column, row)) each(column, row);
}

void DrawPiece(Twb_PlainPic& target, const Twb_MemSur& sheet, const GroundView& view,
               int32_t column, int32_t row, const SheetPiece& piece) {
  target.DrawRectTo(column * kCell - view.viewX + piece.offsetX,
                    row * kCell - view.viewY + piece.offsetY, sheet, piece.source, 1);
}

}  // namespace

// Code 8 gives g = 2, h = 1: columns 144 to 288, rows 144 to 288, drawn 48 pixels left of its
// cell.
std::optional<SheetPiece> CoastPiece(uint8_t v) {
  if (v == 0 || v == 46 || v == 92) return std::nullopt;
  const int32_t g = (v - 1) / 3, h = (v - 1) % 3;
  if (g >= 12 && g <= 14) return Piece(96 * h, 96, 96 * g + 48, 96 * g + 144, 0, 0);
  if (g >= 27 && g <= 29)
    return Piece(96 * h, 96, 2688 + 96 * (g - 27), 2784 + 96 * (g - 27), 0, 0);
  // The second half repeats the table 1488 pixels down with groups counted from 16: code 49 gives
  // g = 16, k = 1, rows 1488 to 1632. Groups 0, 15 and from 30 up end at the range check below.
  const int32_t y0 = g >= 16 ? 1488 : 0;
  const int32_t k = g >= 16 ? g - 15 : g;
  if (k < 1 || k > 11 || !kCoastRows[k]) return std::nullopt;
  const CoastRow& row = *kCoastRows[k];
  return Piece(144 * h, 144, y0 + row.top, y0 + row.bottom, row.offsetX, 0);
}

std::optional<SheetPiece> CliffPiece(uint8_t v, uint8_t below) {
  if (v == 0 || v >= 46) return std::nullopt;
  const int32_t g = (v - 1) / 3, h = (v - 1) % 3;
  // With nothing below, b is 0 and bg is 0 as well, because -1 / 3 truncates to 0. Codes 1 to 3
  // share that group, so the cases test b itself.
  const int32_t b = below, bg = (b - 1) / 3;
  const int32_t wide = 144 * h, narrow = 96 * h;
  switch (g) {
    case 1:
      // The cell below decides the bottom edge: code 4 over an empty cell takes 240 pixel rows,
      // over code 7 (bg = 2) only 144.
      return Piece(wide, 144, 0, b == 0 || bg == 5 ? 240 : 144, -48, 0);
    case 2:
      return Piece(wide, 144, 240, b == 0 || bg == 10 ? 480 : 288, -96, 0);
    case 3:
      return Piece(narrow, 96, 480, b != 0 ? 576 : 672, -48, 48);
    case 4:
      return Piece(wide, 144, 672, bg == 5 ? 864 : 796, -48, 0);
    case 5:
      return Piece(wide, 144, 864,
                   b == 0 || bg == 1 || bg == 5 ? 1056
                   : bg == 13                   ? 988
                                                : 960,
                   0, 0);
    case 6:
      return Piece(narrow, 96, 864, 912, -48, 48);
    case 7:
      return Piece(narrow, 96, 1056, bg == 5 ? 1248 : 1152, -48, 48);
    case 8:
      return Piece(wide, 144, 1248, bg == 10 ? 1440 : 1382, -96, 0);
    case 9:
      return Piece(narrow, 96, 1344, 1392, -48, 0);
    case 10:
      return Piece(wide, 144, 1440,
                   b == 0 || bg == 2 || bg == 10 ? 1632
                   : bg == 14                    ? 1564
                                                 : 1536,
                   -144, 0);
    case 11:
      return Piece(narrow, 96, 1632, bg == 10 ? 1824 : 1738, -48, 48);
    case 12:
    case 13:
      return Piece(narrow, 96, 96 * g + 672, 96 * g + 768, -48, 0);
    case 14:
      return Piece(narrow, 96, 2016, 2108, -48, 0);
    default:
      return std::nullopt;
  }
}

std::optional<SheetPiece> FlowingCliffPiece(uint8_t v) {
  if (v == 0 || v == 46 || v == 92) return std::nullopt;
  const int32_t g = (v - 1) / 3, x = 48 * ((v - 1) % 3);
  if (g >= 1 && g <= 4) return Piece(x, 48, 48 * (g - 1), 48 * g, 0, 0);
  if (g == 5 || g == 7 || g == 10) return Piece(x, 48, 48 * (g - 1), 48 * (g + 1), 0, 0);
  if (g == 8) return Piece(x, 48, 48 * g, 48 * (g + 1), 0, 0);
  if (g == 11) return Piece(x, 48, 48 * g, 48 * g + 96, 0, 0);
  // Group 12 covers 624 to 672, right after group 11. Of group 15 only codes 47 and 48 arrive
  // here, as 46 was refused above.
  if (g >= 12 && g <= 15) return Piece(x, 48, 48 * (g + 1), 48 * g + 96, 0, 0);
  return std::nullopt;
}

void DrawCoastPieces(Twb_PlainPic& target, const NormalMap& map, const Twb_MemSur& sheet,
                     const GroundView& view) {
  ForCells(map, view.cellX - 2, view.cellX + view.visibleColumns + 3, view.cellY - 2,
           view.cellY + view.visibleRows + 3, [&](int32_t column, int32_t row) {
             if (auto piece = CoastPiece(map.Cell(column, row).coast))
               DrawPiece(target, sheet, view, column, row, *piece);
           });
}

void DrawCliffPieces(Twb_PlainPic& target, const NormalMap& map, const Twb_MemSur& sheet,
                     const GroundView& view, bool flowing) {
  if (flowing) {
    ForCells(map, view.cellX - 2, view.cellX + view.visibleColumns + 3, view.cellY - 2,
             view.cellY + view.visibleRows + 3, [&](int32_t column, int32_t row) {
               if (auto piece = FlowingCliffPiece(map.Cell(column, row).cliff))
                 DrawPiece(target, sheet, view, column, row, *piece);
             });
    return;
  }
  // Starts four rows above the view because tall cliff pieces hang down into it.
  ForCells(map, view.cellX, view.cellX + view.visibleColumns + 1, view.cellY - 4,
           view.cellY + view.visibleRows + 1, [&](int32_t column, int32_t row) {
             const uint8_t below = map.Cell(column, row + 2).cliff;
             if (auto piece = CliffPiece(map.Cell(column, row).cliff, below))
               DrawPiece(target, sheet, view, column, row, *piece);
           });
}
