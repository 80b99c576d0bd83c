#include "tools/make_content/store_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A parchment well in a panel, under texts the client writes in dark colours or cuts from dark
// cells.
struct LightArea {
  int x = 0, y = 0, w = 0, h = 0;  // w 0: none
};
struct StorePanel {
  const char* name;
  int w, h;
  const char* title;  // empty: no title
  LightArea light = {};
};
constexpr StorePanel kStorePanels[] = {
    // "add003": under the share window's names (two columns, y 45 .. 141) and the lines of the
    // lists drawn on it (from y 80); its title above stays on the dark body. "add006": under the
    // small lists and confirmations that write their titles and lines in blue or near-black.
    {"add006", 238, 150, "", {8, 8, 222, 134}}, {"add003", 238, 200, "", {12, 42, 214, 114}},
    {"psn001", 483, 460, ""},          {"Suit001", 402, 500, ""},
    {"cwugon3", 520, 361, "百纳袋"},   {"market02", 640, 414, ""},
    {"Beatify", 376, 251, "恭贺新禧"},
};

Canvas StorePanelPicture(FontFace& face, const StorePanel& panel) {
  Canvas c(panel.w, panel.h);
  PaintPanel(c, 0, 0, panel.w, panel.h, kInkLight, kInk);
  if (*panel.title) PaintLabel(c, face, 18, panel.w / 2, 26, panel.title, Align::kCentre);
  const LightArea& light = panel.light;
  if (light.w > 0) PaintLightWell(c, light.x, light.y, light.w, light.h);
  return c;
}

struct StoreButton {
  const char* name;
  int w, h;
  const char* caption;
};
constexpr StoreButton kStoreButtons[] = {{"famark24", 70, 30, "确定"},
                                         {"advskl01", 70, 30, "取消"},
                                         {"seaf46", 35, 17, "设"}};

Canvas Well(int w, int h) {
  Canvas c(w, h);
  PaintWell(c, 0, 0, w, h);
  return c;
}

// Two 19 x 20 pips side by side: unlit, then lit.
Canvas LevelPips() {
  Canvas c(38, 20);
  c.Ring(9.5, 10, 7, 7, 1.5, kGoldDark);
  c.Ellipse(28.5, 10, 7, 7, kGold);
  return c;
}

// A corner ornament, its bullet drawn across.
Canvas Bullet(int w, int h) {
  Canvas c(w, h);
  c.Line(4, h - 4, w - 4, 4, 3, kGold);
  c.Ellipse(w - 6, 6, 3, 3, kCinnabar);
  return c;
}

Canvas Tick() {
  Canvas c(16, 16);
  c.Line(3, 8, 7, 12, 2, kCinnabar);
  c.Line(7, 12, 13, 3, 2, kCinnabar);
  return c;
}

}  // namespace

void AddStorePictures(MrgWriter& menu, FontFace& face) {
  for (const StorePanel& panel : kStorePanels) {
    menu.Add(panel.name, CountedEntry(StorePanelPicture(face, panel)));
  }
  for (const StoreButton& b : kStoreButtons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  menu.Add("advskl04", CountedEntry(Well(160, 170)));
  menu.Add("market04", CountedEntry(Well(290, 270)));
  menu.Add("itmcell", CountedEntry(Well(38, 38)));
  menu.Add("itmscrl", CountedEntry(Well(15, 166)));
  // The repair window's crystal and given-items grids.
  menu.Add("advskl03", CountedEntry(Well(168, 126)));
  menu.Add("advskl02", CountedEntry(Well(162, 84)));
  menu.Add("Suit002", CountedEntry(LevelPips()));
  for (const char* corner : {"bullet01", "bullet02", "bullet03", "bullet04"}) {
    menu.Add(corner, CountedEntry(Bullet(30, 30)));
  }
  menu.Add("bullet05", CountedEntry(Bullet(450, 140)));
  menu.Add("seaf75", CountedEntry(Tick()));
}
