#include "tools/make_content/placed_object_pictures.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/ammu_content.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/clinic_fish_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/weather_pictures.h"

namespace {

constexpr Rgb kKey{0, 0, 0};
constexpr int kZoneFrames = 5;

// A tree of a logging zone: a trunk under a round crown of its colour (192 x 240).
Canvas Tree(Rgb crown) {
  Canvas c(192, 240, kKey);
  c.FillRect(86, 140, 20, 95, Rgb{110, 70, 30});
  c.Ellipse(96, 90, 80, 80, crown);
  return c;
}

// A mine's rocks, five frames of 96 x 48 one below the other, each with its glint higher up.
Canvas Rocks(Rgb glint) {
  Canvas c(96, 48 * kZoneFrames, kKey);
  for (int f = 0; f < kZoneFrames; ++f) {
    c.Ellipse(48, 48 * f + 28, 40, 16, Rgb{120, 120, 128});
    c.Ellipse(40 + 4 * f, 48 * f + 22, 6, 4, glint);
  }
  return c;
}

// A fishing water's ripples of its colour, five frames of 48 x 96.
Canvas Water(Rgb colour) {
  Canvas c(48, 96 * kZoneFrames, kKey);
  for (int f = 0; f < kZoneFrames; ++f) c.Ellipse(24, 96 * f + 60, 22, 12 + f, colour);
  return c;
}

// A field's sprouts (48 x 48) with flowers of its colour.
Canvas Field(Rgb flower) {
  Canvas c(48, 48, kKey);
  c.Ellipse(24, 36, 22, 10, Rgb{120, 80, 40});
  c.Ellipse(16, 24, 4, 10, Rgb{60, 160, 60});
  c.Ellipse(32, 24, 4, 10, Rgb{60, 160, 60});
  c.Ellipse(24, 14, 5, 5, flower);
  return c;
}

// A campfire's flames: four frames of 96 pixels side by side, `h` high (96 for the big fire,
// 48 for the others), logs at the bottom and flames that sway from frame to frame.
Canvas CampFire(int h) {
  constexpr int kFrames = 4;
  Canvas c(96 * kFrames, h, kKey);
  for (int f = 0; f < kFrames; ++f) {
    const int left = 96 * f;
    c.Line(left + 20, h - 8, left + 76, h - 14, 7, Rgb{100, 60, 30});
    c.Line(left + 22, h - 14, left + 74, h - 8, 7, Rgb{90, 50, 25});
    const double sway = (f % 2 ? 4 : -4), tall = h * 0.42;
    c.Ellipse(left + 48 + sway, h - 12 - tall / 2, 22, tall / 2, Rgb{230, 90, 20});
    c.Ellipse(left + 48 - sway / 2, h - 12 - tall / 3, 13, tall / 3, Rgb{250, 200, 40});
  }
  return c;
}

// A grill over the fire: six frames of 144 x 144 side by side, the rack with what lies on it
// (`food` black for an empty rack) and a wisp of smoke that rises frame by frame.
Canvas FireGrill(Rgb food) {
  constexpr int kFrames = 6;
  Canvas c(144 * kFrames, 144, kKey);
  for (int f = 0; f < kFrames; ++f) {
    const int left = 144 * f;
    c.Line(left + 30, 70, left + 30, 130, 4, Rgb{70, 70, 80});
    c.Line(left + 114, 70, left + 114, 130, 4, Rgb{70, 70, 80});
    for (int bar = 0; bar < 5; ++bar)
      c.Line(left + 26, 80 + 4 * bar, left + 118, 80 + 4 * bar, 2, Rgb{150, 150, 160});
    if (food != kKey) c.Ellipse(left + 72, 80, 30, 10, food);
    c.Ellipse(left + 72 + (f % 3) * 3, 60 - 8 * f, 8, 6, Rgb{200, 200, 200}, 160);
  }
  return c;
}

// The wish tree (220 x 320): tiers of green round a trunk, a star at the top.
Canvas WishTreePicture() {
  Canvas c(220, 320, kKey);
  c.FillRect(98, 270, 24, 50, Rgb{110, 70, 30});
  const struct {
    int top, bottom, halfWidth;
  } tiers[] = {{10, 110, 50}, {70, 190, 80}, {150, 280, 108}};
  for (const auto& t : tiers) {
    for (int y = t.top; y < t.bottom; ++y) {
      const int half = t.halfWidth * (y - t.top) / (t.bottom - t.top) + 4;
      c.FillRect(110 - half, y, 2 * half, 1, Rgb{30, uint8_t(120 + (y % 20)), 50});
    }
  }
  c.Ellipse(90, 8, 8, 8, Rgb{250, 220, 60});
  return c;
}

// A snowman (60 x 80) with a hat of its colour.
Canvas TreeSnowman(Rgb hat) {
  Canvas c(60, 80, kKey);
  c.Ellipse(30, 58, 22, 20, Rgb{245, 245, 250});
  c.Ellipse(30, 26, 14, 14, Rgb{250, 250, 255});
  c.FillRect(18, 6, 24, 8, hat);
  c.Ellipse(25, 24, 2, 2, Rgb{20, 20, 20});
  c.Ellipse(35, 24, 2, 2, Rgb{20, 20, 20});
  return c;
}

// A light of the tree: a small round bulb.
Canvas TreeLight(Rgb colour) {
  Canvas c(8, 8, kKey);
  c.Ellipse(4, 4, 3.5, 3.5, colour);
  return c;
}

// A sand castle (130 x 120) of the style's sand colour, with more towers the further its
// picture (1-6) has come.
Canvas PlacedSandCastle(Rgb sand, int picture) {
  Canvas c(130, 120, kKey);
  c.Ellipse(65, 100, 60, 18, Mix(sand, Rgb{120, 90, 50}, 80));
  const int towers = picture;
  for (int t = 0; t < towers; ++t) {
    const int x = 18 + t * 18, h = 20 + 8 * (t % 3);
    c.FillRect(x, 95 - h, 14, h, sand);
    c.FillRect(x, 91 - h, 4, 4, sand);
    c.FillRect(x + 10, 91 - h, 4, 4, sand);
  }
  return c;
}

// A stall (280 x 150): a counter under an awning of the style's colour.
Canvas PlacedStall(Rgb awning) {
  Canvas c(280, 150, kKey);
  c.Bevel(20, 80, 240, 60, Rgb{170, 120, 70}, Rgb{120, 80, 40});
  c.FillRect(30, 20, 6, 60, Rgb{100, 70, 40});
  c.FillRect(244, 20, 6, 60, Rgb{100, 70, 40});
  for (int k = 0; k < 8; ++k)
    c.FillRect(20 + 30 * k, 10, 30, 22, k % 2 ? awning : Rgb{240, 240, 230});
  return c;
}

// A box of goods (40 x 40) and the stalls' sign board (60 x 30).
Canvas StallGoods(Rgb colour) {
  Canvas c(40, 40, kKey);
  c.Bevel(4, 8, 32, 28, colour, Mix(colour, Rgb{20, 20, 20}, 100));
  return c;
}
Canvas StallSign() {
  Canvas c(60, 30, kKey);
  c.Bevel(0, 0, 60, 24, Rgb{200, 160, 90}, Rgb{150, 110, 60});
  c.FillRect(28, 24, 4, 6, Rgb{100, 70, 40});
  return c;
}

Rgb PlacedStyleColour(int n) {
  const Rgb colours[] = {{200, 50, 50},  {50, 140, 60},  {50, 90, 200},  {220, 170, 40},
                         {150, 60, 170}, {40, 170, 170}, {230, 120, 40}, {120, 120, 120},
                         {200, 80, 140}, {90, 60, 30}};
  return colours[(n - 1) % 10];
}

std::string PlacedNumbered(const char* stem, int n) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%.2d", stem, n);
  return name;
}

void AddPlacedCampfires(MrgWriter& archive) {
  archive.Add("bfire", EightBitEntryOf(CampFire(96)));
  archive.Add("mfire", EightBitEntryOf(CampFire(48)));
  archive.Add("sfire", EightBitEntryOf(CampFire(48)));
  const struct {
    const char* name;
    Rgb food;
  } grills[] = {{"gempty", kKey},
                {"gother", {150, 110, 70}},
                {"gfish", {120, 150, 190}},
                {"gchick", {230, 180, 90}},
                {"gpig", {230, 140, 140}}};
  for (const auto& g : grills) archive.Add(g.name, EightBitEntryOf(FireGrill(g.food)));
}

void AddPlacedWishTree(MrgWriter& archive) {
  archive.Add("XMasTree", EightBitEntryOf(WishTreePicture()));
  for (int n = 1; n <= 5; ++n)
    archive.Add("snowpm" + std::to_string(n), EightBitEntryOf(TreeSnowman(PlacedStyleColour(n))));
  const Rgb bulbs[] = {{255, 60, 60}, {255, 230, 60}, {80, 160, 255}, {90, 240, 90}};
  for (int n = 1; n <= 39; ++n)
    archive.Add(PlacedNumbered("TL", n), EightBitEntryOf(TreeLight(bulbs[n % 4])));
}

}  // namespace

void WritePlacedObjectPictures(const OutputFolder& data) {
  MrgWriter first;
  AddWeatherPictures(first);
  first.Add("sun", EightBitEntryOf(Rocks(Rgb{250, 90, 40})));
  first.Add("moon", EightBitEntryOf(Rocks(Rgb{230, 230, 160})));
  first.Add("star", EightBitEntryOf(Rocks(Rgb{120, 160, 255})));
  const struct {
    const char* name;
    Rgb crown;
  } trees[] = {{"rTree1", {200, 64, 40}},  {"rTree2", {170, 50, 30}},  {"yTree1", {220, 190, 40}},
               {"yTree2", {200, 170, 30}}, {"bTree1", {40, 110, 180}}, {"bTree2", {30, 90, 160}}};
  for (const auto& tree : trees) first.Add(tree.name, EightBitEntryOf(Tree(tree.crown)));
  first.Add("yfish", EightBitEntryOf(Water(Rgb{220, 190, 60})));
  first.Add("rfish", EightBitEntryOf(Water(Rgb{210, 80, 70})));
  first.Add("bfish", EightBitEntryOf(Water(Rgb{40, 100, 200})));
  AddPlacedCampfires(first);
  AddPlacedWishTree(first);
  AddLandEffectPictures(first);
  AddFallingFigures(first, 1);
  data.Write("pic\\ItemNpc1.mrg", first.Build());

  MrgWriter second;
  second.Add("rSeed", EightBitEntryOf(Field(Rgb{220, 60, 60})));
  second.Add("ySeed", EightBitEntryOf(Field(Rgb{230, 210, 60})));
  second.Add("bSeed", EightBitEntryOf(Field(Rgb{70, 120, 230})));
  const Rgb sands[] = {{230, 200, 140}, {220, 180, 120}, {240, 215, 170}};
  for (int style = 1; style <= 3; ++style) {
    for (int picture = 1; picture <= 6; ++picture)
      second.Add("ksand" + std::to_string(style * 10 + picture),
                 EightBitEntryOf(PlacedSandCastle(sands[style - 1], picture)));
  }
  for (int n = 1; n <= 10; ++n) {
    second.Add(PlacedNumbered("Vendor", n), EightBitEntryOf(PlacedStall(PlacedStyleColour(n))));
    second.Add(PlacedNumbered("goods", n + 10), EightBitEntryOf(StallGoods(PlacedStyleColour(n))));
  }
  second.Add("Vendor22", EightBitEntryOf(StallSign()));
  AddFallingFigures(second, 2);
  data.Write("pic\\ItemNpc2.mrg", second.Build());
}
