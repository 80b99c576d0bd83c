#include "tools/make_content/poke_ring_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The board's body at (120, 10): cell (i, j) of the client's grid lies at (75 + 65i, 56 + 40j)
// on the screen, 54 by 38.
Canvas PokeBoardBody() {
  Canvas c = PanelPicture(680, 520);
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const int x = 75 + 65 * i - 120, y = 56 + 40 * j - 10;
      c.FillRect(x, y, 54, 38, kParchment);
      c.FrameRect(x, y, 54, 38, 1, kParchmentDark);
    }
  }
  return c;
}

// The strip whose parts x 200..400 and 400..560 label the white and the red counter.
Canvas PokeHeader(FontFace& face, bool simplified) {
  Canvas c(560, 50);
  c.Bevel(200, 4, 180, 40, kInkLight, kInk);
  c.Text(face, 20, 290, 32, Caption("剩余奖品", simplified), kGold, Align::kCentre);
  c.Bevel(400, 4, 150, 40, kInkLight, kInk);
  c.Text(face, 20, 475, 32, Caption("剩余头奖", simplified), kGold, Align::kCentre);
  return c;
}

// A poked cell: the paper torn open, a cinnabar seal on it.
Canvas PokedMark(FontFace& face, bool simplified) {
  Canvas c(54, 38);
  c.FillRect(0, 0, 54, 38, kBrown);
  c.Ring(27, 19, 15, 15, 3, kCinnabar);
  c.Text(face, 16, 27, 25, Caption("已戳", simplified), kCinnabar, Align::kCentre);
  return c;
}

// The ring machine's body at (310, 150): its 22 cells on the screen as the client places them.
Canvas RingBody() {
  Canvas c = PanelPicture(313, 264);
  const int cells[22][2] = {{325, 160}, {366, 160}, {407, 160}, {448, 160}, {489, 160}, {530, 160},
                            {571, 160}, {571, 201}, {571, 242}, {571, 283}, {571, 324}, {571, 365},
                            {530, 365}, {489, 365}, {448, 365}, {407, 365}, {366, 365}, {325, 365},
                            {325, 324}, {325, 283}, {325, 242}, {325, 201}};
  for (const auto& cell : cells) {
    PaintWell(c, cell[0] - 310, cell[1] - 150, 36, 36);
  }
  return c;
}

Canvas RingRunner() {
  Canvas c(38, 38);
  c.FrameRect(0, 0, 38, 38, 3, kGold);
  return c;
}

Canvas RingLabel(FontFace& face, const char* text, Rgb back) {
  Canvas c(70, 30);
  c.Bevel(0, 0, 70, 30, back, kInk);
  c.Text(face, 16, 35, 21, text, kCream, Align::kCentre);
  return c;
}

}  // namespace

void AddPokeAndRingPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("HaPoke1", CountedEntry(PokeBoardBody()));
  for (const bool simplified : {false, true}) {
    const std::string suffix = simplified ? "s" : "";
    menu.Add("HaPoke2" + suffix, CountedEntry(PokeHeader(face, simplified)));
    menu.Add("HaPoke6" + suffix, CountedEntry(PokedMark(face, simplified)));
  }
  menu.Add("trbox03", CountedEntry(RingBody()));
  menu.Add("trbox04", CountedEntry(ButtonStrip(face, 24, 24, "拉")));
  menu.Add("trbox05", CountedEntry(RingRunner()));
  menu.Add("trbox06", CountedEntry(RingLabel(face, "准备", kJade)));
  menu.Add("trbox07", CountedEntry(RingLabel(face, "领奖", kCinnabar)));
}
