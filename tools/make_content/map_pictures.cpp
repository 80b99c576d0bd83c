/*
 * Paints the ground textures, blend masks, placed objects and work pictures of the maps pixel by
 * pixel, with no input but names, numbers and fixed constants. A ground texture starts from a
 * style's base colour, to which a large wave and a per-pixel grain are added through one clamping
 * shade function. The objects and work pictures are stacked simple shapes, so the order of the
 * drawing calls decides what covers what. Nothing is kept between calls: each function returns a
 * fresh canvas.
 */
#include "tools/make_content/map_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int kTextureWidth = 480, kTextureHeight = 384;

// The sum is made in int and clamped before it narrows, so a channel cannot wrap: 250 + 36 gives
// 255, and 5 - 8 gives 1. The lower limit is 1, so a shaded colour never has a zero channel.
Rgb Shade(Rgb c, int delta) {
  auto s = [delta](uint8_t v) { return uint8_t(std::clamp(int(v) + delta, 1, 255)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// A periodic wave over the texture: whole numbers of periods across and down, so that the
// texture joins itself at its edges.
double Wave(int x, int y, int across, int down, double phase) {
  const double turns = double(x) * across / kTextureWidth + double(y) * down / kTextureHeight;
  return std::sin(2 * std::numbers::pi * turns + phase);
}

struct TextureStyle {
  std::string_view name;
  Rgb base;
  int waves;  // strength of the large pattern
  int grain;  // strength of the per-pixel grain
  int frame;  // 1 to 3 for the water frames, else 0
};

constexpr TextureStyle kStyles[] = {
    {"Dirt1", {126, 98, 64}, 10, 14, 0},       {"Grass1", {84, 132, 58}, 12, 16, 0},
    {"Grass2", {66, 118, 48}, 14, 18, 0},      {"Desert1", {206, 182, 122}, 8, 10, 0},
    {"Road1", {150, 132, 106}, 6, 12, 0},      {"StonePlace1", {150, 148, 140}, 6, 10, 0},
    {"Water1", {46, 96, 150}, 16, 6, 1},       {"Water2", {46, 96, 150}, 16, 6, 2},
    {"Water3", {46, 96, 150}, 16, 6, 3},
};

// An unknown name falls back to the first style, Dirt1. The reference points into the static table
// and stays valid.
const TextureStyle& StyleOf(std::string_view name) {
  for (const TextureStyle& s : kStyles)
    if (s.name == name) return s;
  return kStyles[0];
}

}  // namespace

Canvas GroundTexture(std::string_view name) {
  const TextureStyle& style = StyleOf(name);
  Canvas c(kTextureWidth, kTextureHeight);
  // The water frames lie a third of a turn apart; frame 3 is a full turn, so the step from it back
  // to frame 1 is as large as the others.
  const double phase = style.frame * 2 * std::numbers::pi / 3;
  for (int y = 0; y < kTextureHeight; ++y) {
    for (int x = 0; x < kTextureWidth; ++x) {
      // The weights of each pair add up to 1, which keeps the sum within -1 .. 1 and makes `waves`
      // the largest shift. A negative count down tilts that wave the other way, so the two cross.
      const double large = style.frame ? 0.6 * Wave(x, y, 10, 4, phase) + 0.4 * Wave(x, y, 5, -8, phase)
                                       : 0.5 * Wave(x, y, 3, 2, 0.7) + 0.5 * Wave(x, y, 7, -5, 1.9);
      // Gives -grain .. +grain: for grain 14 the remainder is 0 .. 28, less 14. Only the position
      // goes in, so the water frames share their grain and only the wave moves.
      const int grain = int(Hash(uint32_t(x), uint32_t(y), 17) % uint32_t(2 * style.grain + 1)) -
                        style.grain;
      c.FillRect(x, y, 1, 1, Shade(style.base, int(large * style.waves) + grain));
    }
  }
  if (name.substr(0, 5) == "Grass") {  // tufts
    for (int i = 0; i < 600; ++i) {
      const int x = int(Hash(uint32_t(i), 1, 5) % kTextureWidth);
      const int y = int(Hash(uint32_t(i), 2, 5) % kTextureHeight);
      c.Line(x, y, x + int(Hash(uint32_t(i), 3, 5) % 5) - 2, y - 5, 1, Shade(style.base, 36), 180);
    }
  }
  return c;
}

Canvas MaskAtlas() {
  constexpr int kCell = 48;
  // In reading order without the centre, so the index is the position p.
  constexpr int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                 {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  Canvas c(kCell, 8 * kCell);
  for (int p = 0; p < 8; ++p) {
    const int row = 7 - p, dx = kAround[p][0], dy = kAround[p][1];
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // The distance from the side or the corner the neighbour lies at.
        const double ex = dx < 0 ? x : dx > 0 ? kCell - 1 - x : 1e9;
        const double ey = dy < 0 ? y : dy > 0 ? kCell - 1 - y : 1e9;
        const double d = dx != 0 && dy != 0 ? std::hypot(ex, ey) : std::min(ex, ey);
        // The border wavers between 7 and 23 pixels (13, plus or minus 6, plus 0 to 4), so a spill
        // stays short of the middle of the 48-pixel cell. The wave runs along the shared side, and
        // p shifts it so that the masks differ.
        const double edge = 13 + 6 * std::sin((dx != 0 ? y : x) * 0.45 + p) +
                            double(Hash(uint32_t(x), uint32_t(y), uint32_t(p)) % 5);
        c.FillRect(x, row * kCell + y, 1, 1, d < edge ? Rgb{255, 255, 255} : kTransparent);
      }
    }
  }
  return c;
}

Canvas EmptySheet(int w, int h) { return Canvas(w, h); }

Canvas ObjectCanvas(const ObjectPicture& object) {
  Canvas c(object.width, object.height);
  const double cx = object.width / 2.0;
  if (object.number == 3001 || object.number == 3002) {
    const Rgb leaves = object.number == 3001 ? Rgb{44, 104, 40} : Rgb{96, 120, 36};
    c.Ellipse(cx, object.height - 14, 22, 7, Rgb{30, 44, 22}, 140);  // shadow
    // For the 144-pixel trees the trunk runs from 70 to 130, ending at the shadow's centre; the
    // crown painted next hides its top.
    c.FillRect(int(cx) - 6, 70, 12, object.height - 84, Rgb{92, 62, 34});
    for (int i = 0; i < 5; ++i)
      c.Ellipse(cx - 18 + 9 * i, 44 + 10 * (i % 2), 26, 24, Shade(leaves, -8 + 6 * i));
    c.Ellipse(cx, 34, 30, 26, Shade(leaves, 14));
  } else if (object.number == 3003) {
    c.Ellipse(24, 30, 20, 14, Rgb{120, 118, 112});
    c.Ellipse(20, 26, 10, 6, Rgb{160, 158, 150});
  } else if (object.number == 3004) {
    c.FillRect(30, 80, 132, 100, Rgb{196, 170, 130});   // walls
    c.FillRect(84, 128, 28, 52, Rgb{92, 58, 30});       // door
    for (int row = 0; row < 60; ++row) {  // the roof, widening down to its eaves
      // The half width grows from 24 to 90 in whole pixels, so the eaves span 6 .. 186 and
      // overhang the walls at 30 .. 162.
      const int half = 24 + row * 66 / 59;
      c.FillRect(96 - half, 20 + row, 2 * half, 1, Rgb{uint8_t(120 + row), 40, 34});
    }
    c.FillRect(44, 100, 20, 16, Rgb{60, 70, 90});
    c.FillRect(128, 100, 20, 16, Rgb{60, 70, 90});
  } else {
    for (int i = 0; i < 7; ++i)
      c.Ellipse(8 + 5 * i, 14 + 13 * (i % 3), 4, 4, i % 2 ? Rgb{230, 210, 60} : Rgb{220, 90, 120});
  }
  return c;
}

Canvas WorkPicture(std::string_view name, int index) {
  Canvas c(48, 48);
  const bool stump = name == "KTree" || name == "KSTree";
  // The remainder binds before the sum, so red stays in 90 .. 209 and green in 61 .. 150 for
  // indices from 0 up; index 12 gives 102 and 90. Stumps and stones ignore the index.
  const Rgb colour{uint8_t(90 + 11 * index % 120), uint8_t(150 - 5 * index % 90), 60};
  if (stump) {
    c.Ellipse(24, 36, 10, 6, Rgb{112, 80, 46});
  } else if (name == "DropStone") {
    c.Ellipse(24, 30, 14, 9, Rgb{128, 126, 118});
  } else {
    for (int i = 0; i < 4; ++i) c.Ellipse(10 + 9 * i, 30 - 4 * (i % 2), 5, 8, colour);
  }
  return c;
}

Canvas TiledGround() {
  Canvas c(1000, 700, Rgb{96, 138, 66});
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 1000; ++x) {
      // A chequerboard of fields 125 x 100: (130, 50) gives 1 + 0, the greener one. The paths come
      // after it because this loop repaints every pixel.
      const int band = (x / 125 + y / 100) % 2;
      c.FillRect(x, y, 1, 1, Shade(band ? Rgb{110, 146, 70} : Rgb{130, 150, 62},
                                   int(Hash(uint32_t(x), uint32_t(y), 9) % 15) - 7));
    }
  c.Line(0, 350, 1000, 330, 18, Rgb{172, 150, 112});
  c.Line(480, 0, 520, 700, 14, Rgb{172, 150, 112});
  return c;
}
