/*
 * Paints the pictures of a slot game at fixed sizes and adds them to the menu archive writer.
 * Plain buttons and panels come from the shared picture kit, while the two helpers here draw the
 * hollow frames and the prize cells.
 */
#include "tools/make_content/laba_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A frame drawn round a w x h box, transparent inside.
Canvas LabaFrame(int w, int h, int width, Rgb colour) {
  // The middle is left unpainted so that whatever lies under the frame shows through.
  Canvas c(w, h);
  c.FillRect(0, 0, w, width, colour);
  c.FillRect(0, h - width, w, width, colour);
  c.FillRect(0, 0, width, h, colour);
  c.FillRect(w - width, 0, width, h, colour);
  return c;
}

// A 56 x 56 prize cell with its label.
Canvas LabaCell(FontFace& face, const char* label, Rgb colour) {
  Canvas c(56, 56);
  c.Bevel(0, 0, 56, 56, kParchment, kParchmentDark);
  c.Ellipse(28, 22, 16, 14, colour);
  c.Text(face, 12, 28, 52, label, kBrown, Align::kCentre);
  return c;
}

}  // namespace

void AddLabaPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("LabaForm", CountedEntry(PanelPicture(522, 480)));
  menu.Add("LabaB1", CountedEntry(ButtonStrip(face, 92, 41, "领奖")));
  menu.Add("LabaB2", CountedEntry(ButtonStrip(face, 92, 41, "押右")));
  menu.Add("LabaB3", CountedEntry(ButtonStrip(face, 92, 41, "押左")));
  menu.Add("LabaB4", CountedEntry(ButtonStrip(face, 40, 40, "转")));
  // A 4-pixel border leaves an opening of 64 - 8 = 56 pixels square, exactly one LabaCell.
  menu.Add("LabaB5", CountedEntry(LabaFrame(64, 64, 4, kGold)));
  // The opening is 92 x 41, the same size as the buttons LabaB1 to LabaB3.
  menu.Add("LabaB6", CountedEntry(LabaFrame(100, 49, 4, kCinnabar)));
  Canvas decoration(60, 24);
  PaintLabel(decoration, face, 20, 30, 20, "拉霸", Align::kCentre);
  menu.Add("LabaB8", CountedEntry(decoration));
  menu.Add("Lab1", CountedEntry(LabaCell(face, "银两", kGold)));
  menu.Add("Lab58181", CountedEntry(LabaCell(face, "天书", kJade)));
  menu.Add("Lab34110", CountedEntry(LabaCell(face, "宝物", kCinnabar)));
}
