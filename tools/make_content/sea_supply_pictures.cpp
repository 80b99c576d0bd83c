/*
 * Paints the supply window's body and its control strips, and adds each to the menu archive as a
 * counted entry. The three symbol painters are callbacks for SymbolStrip, which hands them a
 * cell's corner, size and ink, so they must draw relative to x and y.
 */
#include "tools/make_content/sea_supply_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

constexpr int kSupplyW = 399, kSupplyH = 507;
// The amount editors' tops (64 by 18 at x 170); the well frames each by a few pixels.
constexpr int kSupplyWellTops[] = {81, 116, 154, 189, 230, 265, 303};

void SupplyPlus(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  c.Line(x + 3, y + h / 2.0, x + w - 3, y + h / 2.0, 2, ink);
  c.Line(x + w / 2.0, y + 3, x + w / 2.0, y + h - 3, 2, ink);
}

void SupplyMinus(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  c.Line(x + 3, y + h / 2.0, x + w - 3, y + h / 2.0, 2, ink);
}

void SupplyCross(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  c.Line(x + 6, y + 6, x + w - 6, y + h - 6, 2, ink);
  c.Line(x + w - 6, y + 6, x + 6, y + h - 6, 2, ink);
}

}  // namespace

void AddSeaSupplyPictures(MrgWriter& menu, FontFace& face) {
  Canvas body = PanelPicture(kSupplyW, kSupplyH);
  // The well leaves 4 pixels beside the editor and 3 above and below: the first spans y 78 to 102
  // around an editor from 81 to 99.
  for (int top : kSupplyWellTops) PaintWell(body, 166, top - 3, 72, 24);
  menu.Add("seaf10", CountedEntry(body));
  menu.Add("seaf11", CountedEntry(ButtonStrip(face, 64, 28, "确定")));
  menu.Add("seaf12", CountedEntry(ButtonStrip(face, 64, 28, "重置")));
  menu.Add("seaf13", CountedEntry(SymbolStrip(15, 15, SupplyPlus)));
  menu.Add("seaf14", CountedEntry(SymbolStrip(15, 15, SupplyMinus)));
  menu.Add("seaf20", CountedEntry(SymbolStrip(23, 23, SupplyCross)));
}
