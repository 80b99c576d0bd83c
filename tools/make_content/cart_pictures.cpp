/*
 * Paints the ticket window's background, its list panel and the buttons, and adds them to the
 * menu. The background is built from a table of fields, so a label and its well are placed
 * together, and it is painted once for each text setting. The symbol buttons hand SymbolStrip a
 * function that draws in the rectangle and ink it is given, with strokes set out from the centre.
 */
#include "tools/make_content/cart_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The ticket window's fields: a label left of a well where the window writes the choice.
struct TicketField {
  const char* label;
  // labelX places the label; x, y and w place the well, whose height is 26 for every field.
  int labelX, x, y, w;
};
// The rows at 208 and 240 leave 6 pixels between their wells, so a taller well soon closes the
// gap.
constexpr TicketField kTicketFields[] = {
    {"路线", 24, 70, 146, 130},  {"讫站", 246, 294, 146, 125}, {"人数", 456, 505, 146, 125},
    {"票价", 246, 294, 208, 150}, {"行程", 240, 288, 240, 260},
};

Canvas TicketBackground(FontFace& face, bool simplified) {
  Canvas c(738, 351);
  PaintPanel(c, 0, 0, 738, 351, kInkLight, kInk);
  // 369 is half the window's width of 738 and must follow it if that changes.
  PaintLabel(c, face, 22, 369, 40, Caption("车马票务", simplified), Align::kCentre);
  PaintWell(c, 270, 62, 200, 26);
  for (const TicketField& field : kTicketFields) {
    // Tied to the well's top, so both move together: a well at 146 puts the label at 165.
    PaintLabel(c, face, 16, field.labelX, field.y + 19, Caption(field.label, simplified));
    PaintWell(c, field.x, field.y, field.w, 26);
  }
  return c;
}

// A pointed-down arrow on a button face.
Canvas DropArrow() {
  return SymbolStrip(25, 25, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    // Dividing by 2.0 keeps the half pixel of an odd size: 25 has its centre at 12.5, where
    // integer division would pull the arrow off centre.
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    c.Line(cx - 6, cy - 3, cx, cy + 4, 2, ink);
    c.Line(cx + 6, cy - 3, cx, cy + 4, 2, ink);
  });
}

// The ride buttons: a wheel (switch the view) and an opened door (get off).
Canvas Wheel() {
  return SymbolStrip(36, 36, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    // The ring reaches 12 pixels from the centre, and the spokes end on the middle of its stroke.
    c.Ring(cx, cy, 11, 11, 2, ink);
    c.Line(cx - 11, cy, cx + 11, cy, 1.5, ink);
    c.Line(cx, cy - 11, cx, cy + 11, 1.5, ink);
  });
}
Canvas Door() {
  return SymbolStrip(36, 36, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    c.Line(cx - 8, cy - 12, cx - 8, cy + 12, 2, ink);
    // The top edge falls 4 pixels towards the right while the bottom stays level, which makes the
    // door look swung open.
    c.Line(cx - 8, cy - 12, cx + 6, cy - 8, 2, ink);
    c.Line(cx + 6, cy - 8, cx + 6, cy + 12, 2, ink);
    c.Line(cx - 8, cy + 12, cx + 6, cy + 12, 2, ink);
  });
}

}  // namespace

void AddCartPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("ctg001", CountedEntry(TicketBackground(face, false)));
  // The entry with the trailing "s" holds the simplified text; the two labelled buttons below are
  // added in one version.
  menu.Add("ctg001s", CountedEntry(TicketBackground(face, true)));
  Canvas list(129, 151);
  PaintWell(list, 0, 0, 129, 151);
  menu.Add("Ctg002", CountedEntry(list));
  menu.Add("Ctg003", CountedEntry(DropArrow()));
  menu.Add("Ctg004", CountedEntry(ButtonStrip(face, 97, 30, "购买")));
  menu.Add("Ctg005", CountedEntry(ButtonStrip(face, 97, 30, "离开")));
  menu.Add("ctg006", CountedEntry(Wheel()));
  menu.Add("ctg007", CountedEntry(Door()));
}
