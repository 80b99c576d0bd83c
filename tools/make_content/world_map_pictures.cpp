#include "tools/make_content/world_map_pictures.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

struct WorldPiece {
  const char* name;
  int x, y;  // the piece's corner on the world picture
  int w, h;
  Rgb land;
};

// The pieces of the world picture; each page of the map shows one to three of them. The client
// writes most place names in white, yellow and orange, so the land is dark.
constexpr WorldPiece kWorldPieces[] = {
    {"Map024", 1600, 0, 400, 600, {70, 78, 52}},   {"Map025", 0, -300, 800, 300, {62, 74, 60}},
    {"Map026", 800, -300, 800, 600, {58, 76, 56}}, {"Map027", -400, 0, 400, 600, {84, 70, 48}},
    {"Map028", 0, 600, 800, 300, {54, 78, 50}},    {"Map029", 800, -600, 800, 300, {60, 70, 72}},
    {"Map030", 800, 0, 800, 600, {66, 80, 50}},    {"Map031", 0, 0, 800, 600, {74, 84, 54}},
    {"Map032", 800, 600, 1200, 300, {48, 70, 78}}};

// The frozen north, where the client writes its few blue names: pale snow west of world x
// 1480 and north of world y -90 (from x 800 on), each edge wavy.
constexpr Rgb kSnow{222, 230, 238};
constexpr int kSnowEast = 1480, kSnowSouth = -90, kSnowWest = 800;

bool InSnow(int worldX, int worldY) {
  const double east = kSnowEast + 7 * std::sin(worldY / 23.0);
  const double south = kSnowSouth + 8 * std::sin(worldX / 31.0);
  return worldX >= kSnowWest && worldX < east && worldY < south;
}

// Land with the snow of the north, rivers and ranges of hills, a seed of its own for each piece.
Canvas WorldPiecePicture(const WorldPiece& piece, uint32_t seed) {
  Canvas c(piece.w, piece.h, piece.land);
  for (int y = 0; y < piece.h; ++y) {
    for (int x = 0; x < piece.w; ++x) {
      if (InSnow(piece.x + x, piece.y + y)) c.FillRect(x, y, 1, 1, kSnow);
    }
  }
  c.Grain(0, 0, piece.w, piece.h, 8, seed);
  for (int i = 0; i < 2; ++i) {
    double x = double((seed * 113 + uint32_t(i) * 389) % uint32_t(piece.w)), y = 0;
    while (y < piece.h) {
      const double nx = x + 26 * std::sin(y / 50.0 + i + seed), ny = y + 10;
      c.Line(x, y, nx, ny, 4, Rgb{92, 138, 176});
      x = nx, y = ny;
    }
  }
  const Rgb hills{156, 136, 100};
  for (int i = 0; i < piece.w * piece.h / 16000; ++i) {
    const int x = int((seed * 131 + uint32_t(i) * 977) % uint32_t(piece.w));
    const int y = int((seed * 71 + uint32_t(i) * 613) % uint32_t(piece.h));
    c.Line(x - 12, y + 7, x, y - 7, 2, hills);
    c.Line(x, y - 7, x + 12, y + 7, 2, hills);
  }
  return c;
}

// A bar that fills from the left: the hunger bar and the ghost's frames.
Canvas Bar(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, colour, Mix(colour, kInk, 120));
  c.FrameRect(0, 0, w, h, 1, kGoldDark);
  return c;
}

// The title of the war news window: a small ink plate with its caption in gold.
Canvas NewsTitle(FontFace& face, bool simplified) {
  Canvas c(200, 40);
  PaintPanel(c, 0, 0, 200, 40, kInkLight, kInk);
  PaintLabel(c, face, 22, 100, 29, Caption("组织战况", simplified), Align::kCentre);
  return c;
}

// A stall carpet: a woven rug in one of ten colours.
Canvas Carpet(int n) {
  const Rgb colour{uint8_t(120 + 12 * n), uint8_t(40 + 9 * n), uint8_t(60 + 15 * (10 - n))};
  Canvas c(120, 70, colour);
  c.Grain(0, 0, 120, 70, 10, uint32_t(n));
  c.FrameRect(4, 4, 112, 62, 3, kGold);
  c.Ellipse(60, 35, 22, 14, Mix(colour, kCream, 100));
  return c;
}

}  // namespace

void AddWorldMapPictures(MrgWriter& menu, FontFace& face) {
  uint32_t seed = 17;
  for (const WorldPiece& piece : kWorldPieces)
    menu.Add(piece.name, CountedEntry(WorldPiecePicture(piece, seed++)));
  Canvas spot(16, 16);
  spot.Ellipse(8, 8, 7, 7, kCinnabar);
  spot.Ring(8, 8, 7, 7, 2, kGold);
  menu.Add("Map018", CountedEntry(spot));

  menu.Add("add005", CountedEntry(PanelPicture(238, 210)));
  menu.Add("alf001", CountedEntry(PanelPicture(599, 422)));
  menu.Add("saf001", CountedEntry(ButtonStrip(face, 56, 30, "确定")));
  menu.Add("saf002", CountedEntry(ButtonStrip(face, 56, 30, "取消")));
  menu.Add("cfc001", CountedEntry(PanelPicture(410, 476)));
  for (int n = 1; n <= 10; ++n) menu.Add("Venda" + std::to_string(n), CountedEntry(Carpet(n)));

  menu.Add("sghost01", CountedEntry(PanelPicture(500, 379)));
  menu.Add("sghost02", CountedEntry(Bar(155, 130, kInkLight)));
  menu.Add("sghost03", CountedEntry(Bar(175, 67, kInkLight)));
  menu.Add("sghost04", CountedEntry(Bar(167, 22, kCinnabar)));
  menu.Add("market03", CountedEntry(Bar(168, 232, kInk)));
  for (const bool simplified : {false, true}) {
    const std::string suffix = simplified ? "s" : "";
    menu.Add("pad008" + suffix,
             CountedEntry(ButtonStrip(face, 48, 20, Caption("丢弃", simplified))));
    menu.Add("pad022" + suffix,
             CountedEntry(ButtonStrip(face, 48, 20, Caption("命名", simplified))));
    menu.Add("alf004" + suffix, CountedEntry(NewsTitle(face, simplified)));
  }
}
