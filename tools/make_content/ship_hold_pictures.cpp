/*
 * Paints the buttons, arrows, marks and bars of the ship hold and part-making windows and adds
 * them to the menu archive as counted entries. Buttons and arrows are strips made by the shared
 * picture kit, while the marks, chat frame and time bar are drawn directly on small canvases.
 */
#include "tools/make_content/ship_hold_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// A strip of three frames with a solid triangle pointing left or right.
Canvas HoldArrowStrip(int size, bool right) {
  return SymbolStrip(size, size, [right](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    const double tip = right ? x + w * 0.75 : x + w * 0.25;
    const double back = right ? x + w * 0.3 : x + w * 0.7;
    // Fills the triangle with a fan of lines from the back edge to the tip. At size 28 their
    // starts lie 0.84 pixels apart, less than the 1.5 stroke, so no gaps show.
    for (double t = 0; t <= 1.0; t += 0.05) {
      c.Line(back, y + h * (0.2 + 0.6 * t), tip, y + h * 0.5, 1.5, ink);
    }
  });
}

// A 60 x 60 slot mark: a frame of the colour with a transparent middle.
Canvas HoldSlotMark(Rgb colour) {
  Canvas mark(60, 60);
  mark.FrameRect(0, 0, 60, 60, 3, colour);
  return mark;
}

}  // namespace

void AddShipHoldPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("seaf21", CountedEntry(ButtonStrip(face, 55, 26, "完成")));
  // Adds each caption in both forms; the suffix and the Caption flag must agree, so "seaf34s"
  // holds the simplified text and "seaf34" the other.
  for (bool simplified : {true, false}) {
    const char* suffix = simplified ? "s" : "";
    menu.Add(std::string("seaf34") + suffix,
             CountedEntry(ButtonStrip(face, 64, 28, Caption("雇人", simplified))));
    menu.Add(std::string("seaf35") + suffix,
             CountedEntry(ButtonStrip(face, 64, 28, Caption("自制", simplified))));
  }
  menu.Add("seaf27", CountedEntry(HoldArrowStrip(16, false)));
  menu.Add("seaf28", CountedEntry(HoldArrowStrip(16, true)));
  menu.Add("seaf29", CountedEntry(HoldArrowStrip(28, false)));
  menu.Add("seaf30", CountedEntry(HoldArrowStrip(28, true)));
  menu.Add("seaf15", CountedEntry(ChevronStrip(39, 37, true)));
  menu.Add("seaf16", CountedEntry(ChevronStrip(39, 37, false)));
  // The close button ("seaf20") comes with the supply window's pictures.
  menu.Add("btn001", CountedEntry(ChevronStrip(20, 20, true)));
  menu.Add("seaf22", CountedEntry(HoldSlotMark(palette::kGold)));
  menu.Add("seaf23", CountedEntry(HoldSlotMark(palette::kCinnabar)));
  Canvas discard(32, 44);
  discard.FillRect(0, 0, 32, 44, palette::kCinnabar, 160);
  // The frame follows the fill, which would otherwise tint the gold edge.
  discard.FrameRect(0, 0, 32, 44, 2, palette::kGold);
  menu.Add("seaf31", CountedEntry(discard));
  // The chat frame lies under the channel buttons and the chat line.
  Canvas chat(436, 24);
  PaintPanel(chat, 0, 0, 436, 24, palette::kInkLight, palette::kInk);
  PaintWell(chat, 93, 2, 340, 20);
  menu.Add("seaf33", CountedEntry(chat));
  // The fill is smaller than its frame below: centred in it, 7 pixels remain at each side and 3
  // above and below.
  Canvas fill(48, 6);
  fill.VerticalGradient(0, 0, 48, 6, palette::kJade, Mix(palette::kJade, palette::kInk, 120));
  menu.Add("tbr001", CountedEntry(fill));
  Canvas frame(62, 12);
  frame.FillRect(0, 0, 62, 12, palette::kInk);
  frame.FrameRect(0, 0, 62, 12, 1, palette::kGold);
  menu.Add("tbr002", CountedEntry(frame));
}
