#include "tools/make_content/placed_object_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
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

// A fishing water's ripples, five frames of 48 x 96.
Canvas Water() {
  Canvas c(48, 96 * kZoneFrames, kKey);
  for (int f = 0; f < kZoneFrames; ++f) c.Ellipse(24, 96 * f + 60, 22, 12 + f, Rgb{40, 100, 200});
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
  } trees[] = {{"rTree1", {200, 64, 40}},  {"rTree2", {170, 50, 30}},
               {"yTree1", {220, 190, 40}}, {"yTree2", {200, 170, 30}},
               {"bTree1", {40, 110, 180}}, {"bTree2", {30, 90, 160}}};
  for (const auto& tree : trees) first.Add(tree.name, EightBitEntryOf(Tree(tree.crown)));
  first.Add("yfish", EightBitEntryOf(Water()));
  data.Write("pic\\ItemNpc1.mrg", first.Build());

  MrgWriter second;
  second.Add("rSeed", EightBitEntryOf(Field(Rgb{220, 60, 60})));
  second.Add("ySeed", EightBitEntryOf(Field(Rgb{230, 210, 60})));
  second.Add("bSeed", EightBitEntryOf(Field(Rgb{70, 120, 230})));
  data.Write("pic\\ItemNpc2.mrg", second.Build());
}
