#include "tools/make_content/shark_menu_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kSharkWater{24, 62, 96};
constexpr Rgb kSharkBelly{232, 232, 224};

// The menu: the title, the pool the shark swims in, the item wells (3 rows of 4) beside the
// scroll's track, and the well the value lines are written on.
Canvas SharkMenuBackground(FontFace& face) {
  Canvas c(534, 420);
  PaintPanel(c, 0, 0, 534, 420, kInkLight, kInk);
  PaintLabel(c, face, 20, 267, 34, "宠物鲨鱼", Align::kCentre);
  c.VerticalGradient(40, 45, 460, 125, kSharkWater, kInk);
  c.FrameRect(40, 45, 460, 125, 2, kGoldDark);
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 4; ++col) PaintWell(c, 75 + 40 * col, 226 + 40 * r, 40, 40);
  }
  PaintWell(c, 250, 232, 16, 96);
  PaintWell(c, 300, 182, 200, 170);
  return c;
}

// A shark of the colour, facing right, in a 260 x 120 keyed picture.
Canvas SharkPicture(Rgb body) {
  Canvas c(260, 120);
  c.Ellipse(120, 62, 95, 30, body);
  c.Ellipse(128, 74, 70, 14, kSharkBelly);
  c.Line(30, 60, 5, 30, 9, body);
  c.Line(30, 64, 5, 95, 9, body);
  c.Line(110, 35, 130, 8, 10, body);
  c.Ellipse(188, 54, 5, 5, kCream);
  c.Ellipse(189, 54, 2, 2, kBrown);
  c.Line(196, 70, 212, 68, 2, kCinnabar);
  return c;
}

// Frame f of the feeding: a fish drops from the top and the shark's mouth opens to meet it.
void PaintFeedingFrame(Canvas& c, int f) {
  const int x0 = 340 * f;
  c.Ellipse(x0 + 170, 150, 110, 36, {96, 110, 128});
  c.Ellipse(x0 + 176, 166, 80, 16, kSharkBelly);
  const double jaw = 4 + (f % 8);
  c.Line(x0 + 250, 150 - jaw, x0 + 280, 140 - jaw, 6, {96, 110, 128});
  c.Line(x0 + 250, 158 + jaw, x0 + 280, 168 + jaw, 6, {96, 110, 128});
  const int fishY = 20 + 8 * f;
  c.Ellipse(x0 + 282, fishY, 14, 6, kGold);
  c.Line(x0 + 266, fishY, x0 + 258, fishY - 6, 3, kGold);
}

}  // namespace

void AddSharkMenuPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("WexF005", CountedEntry(SharkMenuBackground(face)));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"WexB011", "训练"}, {"WexB012", "喂食"}, {"WexB013", "游戏"},
                 {"WexB014", "点数"}, {"WexB015", "改名"}, {"WexB016", "抛弃"}};
  for (const auto& button : buttons)
    menu.Add(button.name, CountedEntry(ButtonStrip(face, 72, 28, button.caption)));
  menu.Add("WexB017U", CountedEntry(ChevronStrip(12, 12, true)));
  menu.Add("WexB017D", CountedEntry(ChevronStrip(12, 12, false)));
  // WexS1 green, WexS2 black, WexS3 blue, WexS4 red.
  menu.Add("WexS1", CountedEntry(SharkPicture({60, 140, 90})));
  menu.Add("WexS2", CountedEntry(SharkPicture({52, 56, 64})));
  menu.Add("WexS3", CountedEntry(SharkPicture({60, 100, 170})));
  menu.Add("WexS4", CountedEntry(SharkPicture({170, 60, 52})));
  Canvas backdrop(350, 270);
  PaintPanel(backdrop, 0, 0, 350, 270, kSharkWater, kInk);
  menu.Add("WexSF1", CountedEntry(backdrop));
  Canvas feeding(340 * 16, 260);
  for (int f = 0; f < 16; ++f) PaintFeedingFrame(feeding, f);
  menu.Add("WexSAni1", CountedEntry(feeding));
}
