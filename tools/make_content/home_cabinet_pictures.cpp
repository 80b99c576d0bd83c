/*
 * Paints each background as a panel with two grids of sunk wells, their places read from a table,
 * and adds it to the menu archive. The panel goes down first, since it would cover the wells.
 */
#include "tools/make_content/home_cabinet_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// A grid of 36 x 36 cells: the first cell's corner, the pitch across, columns and rows.
struct CabinetWells {
  int x, y, pitch, columns, rows;
};

struct CabinetBackground {
  const char* name;
  int w, h;
  CabinetWells left, right;
};

constexpr CabinetBackground kCabinetBackgrounds[] = {
    {"home15", 619, 418, {79, 126, 40, 5, 4}, {335, 124, 40, 5, 4}},
    {"home14", 527, 401, {94, 100, 40, 2, 3}, {202, 100, 41, 5, 4}},
};

void PaintCabinetWells(Canvas& c, const CabinetWells& wells) {
  for (int r = 0; r < wells.rows; ++r) {
    for (int col = 0; col < wells.columns; ++col) {
      // A well starts 2 pixels before its cell, so 2 + 36 + 2 gives its 40. Rows are always 40
      // apart; a column pitch of 41 keeps a 1 pixel gap between neighbours.
      PaintWell(c, wells.x + wells.pitch * col - 2, wells.y + 40 * r - 2, 40, 40);
    }
  }
}

}  // namespace

void AddHomeCabinetPictures(MrgWriter& menu) {
  for (const CabinetBackground& b : kCabinetBackgrounds) {
    Canvas c(b.w, b.h);
    PaintPanel(c, 0, 0, b.w, b.h, palette::kInkLight, palette::kInk);
    PaintCabinetWells(c, b.left);
    PaintCabinetWells(c, b.right);
    menu.Add(b.name, CountedEntry(c));
  }
}
