/*
 * Adds the window panel, four buttons, two hollow frames and a text label to the menu archive. The
 * captions are drawn in one text form only.
 */
#include "tools/make_content/ring_slot_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A frame drawn round a w x h box, transparent inside.
Canvas RingSlotFrame(int w, int h, int width, Rgb colour) {
  // The canvas starts unpainted and only the four edge bars are filled, so the middle stays open
  // for what lies beneath; the bars overlap at the corners in the same colour.
  Canvas c(w, h);
  c.FillRect(0, 0, w, width, colour);
  c.FillRect(0, h - width, w, width, colour);
  c.FillRect(0, 0, width, h, colour);
  c.FillRect(w - width, 0, width, h, colour);
  return c;
}

}  // namespace

void AddRingSlotPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("LabaForm", CountedEntry(PanelPicture(522, 480)));
  menu.Add("LabaB1", CountedEntry(ButtonStrip(face, 92, 41, "领奖")));
  menu.Add("LabaB2", CountedEntry(ButtonStrip(face, 92, 41, "押右")));
  menu.Add("LabaB3", CountedEntry(ButtonStrip(face, 92, 41, "押左")));
  menu.Add("LabaB4", CountedEntry(ButtonStrip(face, 40, 40, "转")));
  menu.Add("LabaB5", CountedEntry(RingSlotFrame(64, 64, 4, kGold)));
  // With 4 pixel bars the opening is 92 x 41, exactly the size given to the three wide buttons
  // above, so the two sizes should change together.
  menu.Add("LabaB6", CountedEntry(RingSlotFrame(100, 49, 4, kCinnabar)));
  Canvas decoration(60, 24);
  PaintLabel(decoration, face, 20, 30, 20, "拉霸", Align::kCentre);
  menu.Add("LabaB8", CountedEntry(decoration));
}
