#include "tools/make_content/famous_fight_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A dark plate under a member's name, which the window writes in red.
Canvas FamousNamePlate() {
  Canvas c(160, 28);
  c.Bevel(0, 0, 160, 28, Rgb{236, 226, 200}, Rgb{200, 186, 150});
  c.FrameRect(0, 0, 160, 28, 1, kGoldDark);
  return c;
}

// A camp's banner: a pole and a pennant of the camp's colour.
Canvas FamousEmblem(Rgb colour) {
  Canvas c(32, 80);
  c.FillRect(4, 2, 4, 76, kBrown);
  c.FillRect(8, 6, 22, 30, colour);
  c.FrameRect(8, 6, 22, 30, 1, kGold);
  return c;
}

// A battlefield's view: a forest of three trunks, or a white plain under a pale sky.
Canvas FamousScene(bool forest) {
  Canvas c(90, 70);
  c.VerticalGradient(0, 0, 90, 70, forest ? Rgb{120, 170, 120} : Rgb{190, 214, 236},
                     forest ? Rgb{40, 90, 50} : Rgb{244, 248, 252});
  if (forest) {
    for (int t = 0; t < 3; ++t) {
      c.FillRect(18 + 26 * t, 34, 5, 30, kBrown);
      c.Ellipse(20.5 + 26 * t, 30, 12, 16, Rgb{30, 110, 50});
    }
  } else {
    c.FillRect(0, 46, 90, 24, Rgb{250, 252, 255});
  }
  c.FrameRect(0, 0, 90, 70, 2, kGoldDark);
  return c;
}

// One character of the title in gold on a small seal.
Canvas FamousTitleSeal(FontFace& face, const std::string& character) {
  Canvas c(64, 60);
  c.Ellipse(32, 30, 30, 28, kCinnabar);
  PaintLabel(c, face, 40, 32, 45, character, Align::kCentre);
  return c;
}

// A small round choice mark, filled in its pressed frame.
Canvas FamousChoiceMark(int w, int h) {
  return SymbolStrip(w, h, [](Canvas& c, int x, int y, int sw, int sh, Rgb ink) {
    c.Ellipse(x + sw / 2.0, y + sh / 2.0, sw / 3.0, sh / 3.0, ink);
  });
}

}  // namespace

void AddFamousFightPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("market06", CountedEntry(FamousNamePlate()));
  const Rgb campColours[] = {kCinnabar, kJade, Rgb{60, 80, 170}};
  for (int camp = 1; camp <= 3; ++camp) {
    menu.Add("god00" + std::to_string(camp), CountedEntry(FamousEmblem(campColours[camp - 1])));
  }
  menu.Add("Scene1750", CountedEntry(FamousScene(true)));
  menu.Add("Scene1751", CountedEntry(FamousScene(false)));
  const char* title[] = {"名", "门", "之", "战"};
  for (int seal = 1; seal <= 4; ++seal) {
    const std::string name = "Famous" + std::to_string(seal);
    menu.Add(name + "s", CountedEntry(FamousTitleSeal(face, Caption(title[seal - 1], true))));
    menu.Add(name, CountedEntry(FamousTitleSeal(face, Caption(title[seal - 1], false))));
  }
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"amuse04", "加入"}, {"amuse06", "取消"}, {"amuse07", "开始"}};
  for (const auto& b : buttons)
    menu.Add(b.name, CountedEntry(ButtonStrip(face, 48, 20, b.caption)));
  menu.Add("seaf25", CountedEntry(FamousChoiceMark(10, 11)));
  menu.Add("seaf26", CountedEntry(FamousChoiceMark(10, 11)));
  menu.Add("seaf74", CountedEntry(FamousChoiceMark(29, 29)));
}
