/*
 * Paints the small map's frame, region maps, markers and scroll arrows and writes them as one
 * archive of counted entries. The region maps are computed from a fixed seed instead of being
 * drawn by hand, so the same seed and size put rivers and hills in the same places on each run.
 * Terrain is painted before border and title, which therefore stay readable on top.
 */
#include "tools/make_content/small_map_pictures.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A stylised map of a region: land, rivers, hills and the names of its towns.
Canvas RegionPicture(FontFace& face, int w, int h, uint32_t seed, const char* title) {
  Canvas c(w, h, kParchment);
  c.Grain(0, 0, w, h, 6, seed);
  for (int i = 0; i < 3; ++i) {  // rivers
    // With seed 2 and width 1374 the rivers start at x 194, 344 and 494.
    double x = double(seed * 97 % uint32_t(w)) + 150 * i, y = 0;
    while (y < h) {
      // The sine is added to the previous x, so the bends build up over several steps of 12 rows;
      // adding i shifts the phase and keeps the three rivers from running parallel.
      const double nx = x + 30 * std::sin(y / 40.0 + i), ny = y + 12;
      c.Line(x, y, nx, ny, 5, Rgb{96, 140, 176});
      x = nx, y = ny;
    }
  }
  for (int i = 0; i < 24; ++i) {  // hills
    // Unsigned arithmetic keeps the remainder inside the picture. With seed 2 on 1374 x 600, the
    // first two hills stand at (262, 142) and (1239, 155).
    const int x = int((seed * 131 + uint32_t(i) * 977) % uint32_t(w));
    const int y = int((seed * 71 + uint32_t(i) * 613) % uint32_t(h));
    c.Line(x - 14, y + 8, x, y - 8, 2, kBrown);
    c.Line(x, y - 8, x + 14, y + 8, 2, kBrown);
  }
  c.FrameRect(0, 0, w, h, 4, kGoldDark);
  c.Text(face, 28, w / 2, 60, title, kCinnabar, Align::kCentre, true);
  return c;
}

// The frame: a border of 40 pixels round a transparent middle, with the window's title.
Canvas Frame(FontFace& face) {
  Canvas c(800, 600);
  for (const auto [x, y, fw, fh] : {std::array{0, 0, 800, 40}, {0, 560, 800, 40}, {0, 0, 40, 600},
                                    {760, 0, 40, 600}})
    c.Bevel(x, y, fw, fh, kInkLight, kInk);
  // The gold line covers the innermost four pixels of the border, 36 to 40, and so ends flush with
  // the opening.
  c.FrameRect(36, 36, 728, 528, 4, kGold);
  c.Text(face, 20, 400, 28, "小地图", kGold, Align::kCentre, true);
  return c;
}

// Two 12 x 12 markers side by side; the second (x 12 .. 24) is the one drawn.
Canvas Marker(Rgb colour) {
  Canvas c(24, 12);
  c.Ellipse(6, 6, 4, 4, Mix(colour, kInk, 80));
  c.Ellipse(18, 6, 5, 5, colour);
  c.Ellipse(18, 6, 2, 2, kCream);
  return c;
}

Canvas Arrow(int dx, int dy) {
  return SymbolStrip(25, 25, [dx, dy](Canvas& s, int x, int y, int w, int h, Rgb ink) {
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    // Both strokes meet at the tip, 7 pixels from the centre along (dx, dy), and start 7 pixels
    // behind it, one to each side. For (-1, 0) they run from (+7, +7) and (+7, -7) to (-7, 0).
    // Exactly one of dx and dy must be 1 or -1.
    s.Line(cx - 7 * dx - 7 * dy, cy - 7 * dy - 7 * dx, cx + 7 * dx, cy + 7 * dy, 3, ink);
    s.Line(cx - 7 * dx + 7 * dy, cy - 7 * dy + 7 * dx, cx + 7 * dx, cy + 7 * dy, 3, ink);
  });
}

}  // namespace

void WriteSmallMapPictures(const OutputFolder& data, FontFace& face) {
  MrgWriter pictures;
  pictures.Add("SMap001", CountedEntry(Frame(face)));
  pictures.Add("SMap002", CountedEntry(RegionPicture(face, 1374, 600, 2, "中原")));
  pictures.Add("SMap003", CountedEntry(RegionPicture(face, 820, 600, 3, "江南")));
  pictures.Add("SMap004", CountedEntry(RegionPicture(face, 1100, 650, 4, "西域")));
  pictures.Add("SMap005", CountedEntry(RegionPicture(face, 1374, 600, 5, "塞北")));
  pictures.Add("inf005", CountedEntry(Marker(kCinnabar)));
  pictures.Add("inf006", CountedEntry(Marker(kJade)));
  // The character sheets' marker strips of the poisoned and the castrated chart.
  pictures.Add("inf004", CountedEntry(Marker(Rgb{120, 220, 60})));
  pictures.Add("inf009", CountedEntry(Marker(Rgb{200, 140, 240})));
  Canvas target(12, 12);
  target.Ring(6, 6, 5, 5, 2, kGold);
  pictures.Add("fpoint", CountedEntry(target));
  // Left, right, up and down in that order; y grows downwards, so -1 points up.
  pictures.Add("map011", CountedEntry(Arrow(-1, 0)));
  pictures.Add("map012", CountedEntry(Arrow(1, 0)));
  pictures.Add("map013", CountedEntry(Arrow(0, -1)));
  pictures.Add("map014", CountedEntry(Arrow(0, 1)));
  data.Write("pic\\smap.mrg", pictures.Build());
}
