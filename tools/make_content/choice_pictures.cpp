/*
 * Paints the backgrounds, buttons and step signs for several menu windows and adds each one to the
 * caller's archive under a fixed name. Panels come straight from the shared kit, while the small
 * helpers supply the gradient bar and the strips. Nothing is built or written here, so the caller
 * must still finish the archive.
 */
#include "tools/make_content/choice_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

Canvas ExperienceBar() {
  Canvas c(200, 33);
  c.VerticalGradient(0, 0, 200, 33, palette::kJade, palette::kGoldDark);
  return c;
}

// Takes the sign painter as a template argument, so each lambda goes straight through to
// SymbolStrip.
template <class PaintSign>
Canvas Step(PaintSign sign) {
  return SymbolStrip(11, 11, sign);
}

}  // namespace

void AddChoicePictures(MrgWriter& menu, FontFace& face) {
  // A light panel: the lists and windows over it write in blue and near-black.
  Canvas parchment(353, 217);
  PaintPanel(parchment, 0, 0, 353, 217, palette::kCream, palette::kParchmentDark);
  menu.Add("amuse21", CountedEntry(parchment));
  menu.Add("cwugon1", CountedEntry(PanelPicture(274, 184)));
  menu.Add("child02", CountedEntry(PanelPicture(290, 340)));
  menu.Add("m9_005", CountedEntry(PanelPicture(445, 410)));
  menu.Add("m9_022", CountedEntry(PanelPicture(298, 354)));
  menu.Add("Life07", CountedEntry(ExperienceBar()));
  struct Button {
    const char* name;
    int width;
    const char* caption;
  };
  // Several names share one caption but stay separate entries, so a caption change may need making
  // twice, as for m9_009 and m9_010.
  for (const Button& b : {Button{"m9_006", 77, "供奉"}, {"m9_007", 77, "供花"},
                          {"m9_008", 77, "跟随"}, {"m9_009", 77, "取消跟随"},
                          {"m9_010", 77, "取消跟随"}, {"m9_011", 77, "神力附体"},
                          {"m9_012", 77, "神力附体"}, {"m9_013", 77, "解除附体"},
                          {"m9_014", 50, "配点"}, {"m9_015", 50, "配点"}}) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.width, 29, Caption(b.caption, true))));
  }
  // A plus: with an 11-pixel frame both strokes run from 2.5 to 8.5 and cross at 5.5. lottery3
  // repeats only the level stroke.
  menu.Add("lottery2", CountedEntry(Step([](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    c.Line(x + 2.5, y + h / 2.0, x + w - 2.5, y + h / 2.0, 1.5, ink);
    c.Line(x + w / 2.0, y + 2.5, x + w / 2.0, y + h - 2.5, 1.5, ink);
  })));
  menu.Add("lottery3", CountedEntry(Step([](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    c.Line(x + 2.5, y + h / 2.0, x + w - 2.5, y + h / 2.0, 1.5, ink);
  })));
}
