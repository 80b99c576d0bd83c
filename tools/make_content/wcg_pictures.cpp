/*
 * Turns a few painters (framed strip, hollow frame, bevelled square, ring mark) into a window's
 * picture set. AddWcgPictures calls them with sizes and colours, encodes each canvas as a counted
 * entry and adds it to the caller's archive under a fixed name. The button captions are the one
 * use of the font.
 */
#include "tools/make_content/wcg_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// Shared by the camp squares and, for blue, by a name strip's wash, so both keep one shade.
constexpr Rgb kWcgCampBlue{40, 96, 220}, kWcgCampYellow{236, 200, 40};

// A w x h strip: a gradient with a thin gold frame.
Canvas WcgStrip(int w, int h, Rgb top, Rgb bottom) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, top, bottom);
  c.FrameRect(0, 0, w, h, 1, palette::kGoldDark);
  return c;
}

// A translucent-looking wash over a name strip: a tinted frame two pixels wide, open inside.
Canvas WcgWash(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.FrameRect(0, 0, w, h, 2, colour);
  return c;
}

Canvas WcgSquare(int size, Rgb colour) {
  Canvas c(size, size);
  c.Bevel(0, 0, size, size, colour, Mix(colour, Rgb{0, 0, 0}, 96));
  return c;
}

// The confirmation marks: an empty ring, or the ring with a tick.
Canvas WcgConfirmMark(bool confirmed) {
  Canvas c(16, 16);
  c.Ring(8, 8, 6.5, 6.5, 1.6, palette::kGold);
  if (confirmed) {
    // Two strokes that meet at (7, 11), over the same ring as the empty mark, so switching marks
    // changes nothing but the tick.
    c.Line(4.5, 8.5, 7, 11, 1.8, palette::kJade);
    c.Line(7, 11, 12, 4.5, 1.8, palette::kJade);
  }
  return c;
}

}  // namespace

// The background, slider and header strip (cser_1..3) serve the champion-king windows too.
void AddWcgPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("cser_1", CountedEntry(PanelPicture(500, 450)));
  menu.Add("cser_2", CountedEntry(WcgStrip(15, 27, palette::kGold, palette::kGoldDark)));
  menu.Add("cser_3", CountedEntry(WcgStrip(430, 34, palette::kInkLight, palette::kInk)));
  menu.Add("cser_4", CountedEntry(WcgStrip(180, 35, palette::kInkLight, palette::kInk)));
  menu.Add("cser_6", CountedEntry(WcgStrip(210, 28, palette::kInkLight, palette::kInk)));
  // An arrowhead to the right: in an 18 x 18 frame it runs (5.5, 4.5), (12.5, 9), (5.5, 13.5). The
  // points are relative to x and y, which place the frame within the strip.
  menu.Add("cser_7",
           CountedEntry(SymbolStrip(18, 18, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             c.Line(x + 5.5, y + 4.5, x + w - 5.5, y + h / 2.0, 1.6, ink);
             c.Line(x + w - 5.5, y + h / 2.0, x + 5.5, y + h - 4.5, 1.6, ink);
           })));
  menu.Add("cser_8", CountedEntry(WcgStrip(24, 24, palette::kParchment, palette::kParchmentDark)));
  menu.Add("color_b1", CountedEntry(WcgSquare(20, kWcgCampBlue)));
  menu.Add("color_y2", CountedEntry(WcgSquare(20, kWcgCampYellow)));
  // The same 180 x 35 as cser_4, so the frame follows that strip's edge.
  menu.Add("wcsel_r", CountedEntry(WcgWash(180, 35, palette::kCinnabar)));
  menu.Add("wcsel_b", CountedEntry(WcgWash(180, 35, kWcgCampBlue)));
  menu.Add("wcsel_c", CountedEntry(WcgStrip(145, 25, Rgb{88, 84, 80}, Rgb{60, 58, 56})));
  menu.Add("ash009", CountedEntry(WcgConfirmMark(false)));
  menu.Add("ash010", CountedEntry(WcgConfirmMark(true)));
  struct Button {
    // The two numberings do not run in step (15 goes with 9, but 20 with 12), so both names are
    // spelled out.
    const char *simplified, *traditional, *caption;
  };
  // The first entry names its type because the list's type is deduced from it.
  for (const Button& b : {Button{"cser_15", "cser_9", "加入"},
                          {"cser_16", "cser_10", "建立"},
                          {"cser_17", "cser_11", "离开"},
                          {"cser_20", "cser_12", "开始"}}) {
    menu.Add(b.simplified, CountedEntry(ButtonStrip(face, 95, 32, Caption(b.caption, true))));
    menu.Add(b.traditional, CountedEntry(ButtonStrip(face, 95, 32, Caption(b.caption, false))));
  }
}
