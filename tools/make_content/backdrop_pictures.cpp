/*
 * Composes whole-screen pictures and the town highlights, and returns them as canvases for the
 * caller to encode. Painting runs from back to front, so later shapes cover earlier ones and the
 * order of the calls matters. The intro and the login background share Landscape and Title and
 * differ in colours, moon position and text. The map and the highlights both work from Town data,
 * which keeps the drawn towns and their highlights in the same places.
 */
#include "tools/make_content/backdrop_pictures.h"

#include <cmath>

#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A ridge line: the height of layer `layer` at column x, from a few fixed waves.
double Ridge(double x, int layer, double base, double height) {
  // The phase shifts with the layer so that the ridges do not run parallel. The three wave weights
  // add up to 1, which keeps the result within height of base.
  const double p = layer * 1.7;
  return base - height * (0.55 * std::sin(x / 97.0 + p) + 0.3 * std::sin(x / 41.0 + 2 * p) +
                          0.15 * std::sin(x / 17.0 + 3 * p));
}

// Dusk sky, moon, layered mountains fading into mist, and a pagoda on the nearest ridge.
Canvas Landscape(Rgb skyTop, Rgb skyBottom, Rgb near, double moonX) {
  Canvas c(kScreenWidth, kScreenHeight);
  c.VerticalGradient(0, 0, kScreenWidth, kScreenHeight, skyTop, skyBottom);
  // The faint discs overlap, so their strength adds up towards the moon and makes a halo that ends
  // at radius 142.
  for (int ring = 8; ring >= 1; --ring)
    c.Ellipse(moonX, 120, 46 + ring * 12, 46 + ring * 12, Rgb{250, 236, 200}, 10);
  c.Ellipse(moonX, 120, 46, 46, Rgb{252, 242, 214});
  for (int layer = 0; layer < 5; ++layer) {
    // Layers go from far to near, with weights from 60 to 252 that bring the colour ever closer to
    // near. Each layer is filled down to the bottom edge and so hides the lower part of those
    // behind it.
    const Rgb colour = Mix(skyBottom, near, 60 + layer * 48);
    const double base = 300 + layer * 62, height = 70 - layer * 6;
    for (int x = 0; x < kScreenWidth; ++x) {
      const int top = int(Ridge(x, layer, base, height));
      c.VerticalGradient(x, top, 1, kScreenHeight - top, colour, Mix(colour, skyBottom, 70));
    }
    for (int row = 0; row < 40; ++row) {  // a band of mist, thickest in its middle
      c.FillRect(0, int(base + 10) + row, kScreenWidth, 1, Rgb{230, 226, 222},
                 int(36 * std::sin(3.14159 * row / 40)));
    }
  }
  // Repeats the ridge of layer 4, where base is 300 + 4 * 62 = 548 and height 70 - 4 * 6 = 46. If
  // the formulas in the loop change, these numbers must follow, or the pagoda will float or sink.
  const double px = 640, py = Ridge(640, 4, 548, 46);
  for (int storey = 0; storey < 5; ++storey) {
    // Storeys are 17 pixels apart and their half widths shrink from 22 to 10.
    const double y = py - 16 - storey * 17, half = 22 - storey * 3;
    c.FillRect(int(px - half * 0.55), int(y), int(half * 1.1), 13, near);
    c.Line(px - half, y + 1, px + half, y + 1, 3, near);
    c.Line(px - half, y + 1, px - half - 5, y - 4, 2, near);
    c.Line(px + half, y + 1, px + half + 5, y - 4, 2, near);
  }
  c.Line(px, py - 100, px, py - 124, 2, near);
  c.Grain(0, 0, kScreenWidth, kScreenHeight, 4, 7);
  return c;
}

void Seal(Canvas& c, FontFace& face, int x, int y, std::string_view text) {
  c.FillRect(x, y, 34, 34, kCinnabar);
  c.FrameRect(x + 2, y + 2, 30, 30, 1, kCream);
  // The split counts bytes: with two-byte characters each line gets two of them. A text shorter
  // than four bytes would make substr(4) throw.
  c.Text(face, 13, x + 17, y + 15, text.substr(0, 4), kCream, Align::kCentre);
  c.Text(face, 13, x + 17, y + 30, text.substr(4), kCream, Align::kCentre);
}

void Title(Canvas& c, FontFace& face, int baseline, bool simplified) {
  c.Text(face, 72, kScreenWidth / 2, baseline, Caption("武侠世界", simplified), kGold,
         Align::kCentre, true);
  c.Text(face, 18, kScreenWidth / 2, baseline + 36,
         Caption("示范内容", simplified), kCream, Align::kCentre, true);
}

}  // namespace

Canvas IntroPicture(FontFace& face, bool simplified) {
  Canvas c = Landscape(Rgb{18, 22, 48}, Rgb{150, 96, 92}, Rgb{16, 14, 22}, 590);
  Title(c, face, 250, simplified);
  Seal(c, face, 560, 196, Caption("江湖", simplified) + Caption("侠客", simplified));
  c.Text(face, 20, kScreenWidth / 2, 560, Caption("按任意键或点击鼠标继续", simplified), kCream,
         Align::kCentre, true);
  return c;
}

Canvas LoginBackground(FontFace& face) {
  Canvas c = Landscape(Rgb{12, 26, 40}, Rgb{96, 132, 140}, Rgb{12, 20, 22}, 170);
  Title(c, face, 110, true);
  return c;
}

Canvas BirthplaceMap(FontFace& face, bool simplified) {
  Canvas c(kScreenWidth, kScreenHeight);
  c.VerticalGradient(0, 0, kScreenWidth, kScreenHeight, kParchment, kParchmentDark);
  c.Grain(0, 0, kScreenWidth, kScreenHeight, 10, 11);
  // A river from the north-east to the south-west and hatched hills between the towns.
  for (int i = 0; i < 40; ++i) {
    // Each piece starts where the one before ended, so the river has no gaps, and its width grows
    // from 6 to almost 14 downstream.
    const double t0 = i / 40.0, t1 = (i + 1) / 40.0;
    auto at = [](double t, double& x, double& y) {
      x = 760 - 700 * t + 60 * std::sin(t * 9);
      y = 20 + 560 * t;
    };
    double x0, y0, x1, y1;
    at(t0, x0, y0);
    at(t1, x1, y1);
    c.Line(x0, y0, x1, y1, 6 + 8 * t0, Rgb{92, 140, 168});
  }
  for (int k = 0; k < 14; ++k) {
    // The remainders scatter the hills the same way on every run, with hx in 200..619 and hy in
    // 160..489. For k = 1 the hill stands at (337, 249).
    const double hx = 200 + (k * 137) % 420, hy = 160 + (k * 89) % 330;
    for (int s = 0; s < 3; ++s) {
      const double w = 26 - s * 6;
      c.Line(hx - w + s * 8, hy, hx + s * 8, hy - 22 + s * 4, 2, kBrown, 170);
      c.Line(hx + s * 8, hy - 22 + s * 4, hx + w + s * 8, hy, 2, kBrown, 170);
    }
  }
  for (const Town& town : kTowns) {
    c.Ellipse(town.x, town.y, town.radius * 0.55, town.radius * 0.55, kCinnabar);
    c.Ring(town.x, town.y, town.radius * 0.8, town.radius * 0.8, 2, kBrown);
    // The name goes below the town unless its baseline would reach the bottom edge, in which case
    // it goes above. A town at y = 522 with radius 30 gives 570, so its name stays below.
    const int below = town.y + town.radius + 18 < kScreenHeight ? town.radius + 18 : -town.radius;
    c.Text(face, 16, town.x, town.y + below, Caption(town.name, simplified), kBrown,
           Align::kCentre);
  }
  c.FrameRect(0, 0, kScreenWidth, kScreenHeight, 4, kBrown);
  c.Text(face, 30, kScreenWidth / 2, 60, Caption("选择出生地", simplified), kBrown, Align::kCentre);
  c.Text(face, 16, kScreenWidth / 2, 88, Caption("点击一座城镇", simplified), kBrown,
         Align::kCentre);
  return c;
}

Canvas TownHighlight(FontFace& face, const Town& town, bool simplified) {
  // Twice the distance from corner to centre puts the picture's middle on the town: 2 * (125 - 94)
  // = 62 wide and 2 * (121 - 100) = 42 high. The highlight corner must therefore lie above and to
  // the left of the town's centre.
  const int w = 2 * (town.x - town.highlightX), h = 2 * (town.y - town.highlightY);
  Canvas c(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  c.Ring(cx, cy, cx - 3, cy - 3, 4, kGold);
  c.Ring(cx, cy, cx - 3, cy - 3, 1.5, Rgb{255, 248, 210});
  // Pictures under 50 pixels high, such as that one, get the smaller letters.
  c.Text(face, h >= 50 ? 18 : 14, int(cx), int(cy) + 6, Caption(town.name, simplified), kCream,
         Align::kCentre, true);
  return c;
}
