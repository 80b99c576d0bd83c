#include "tools/make_content/firework_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"

namespace {

struct SparkStrip {
  const char* name;
  int width, height;
  Rgb glow;
};

constexpr SparkStrip kStrips[] = {
    {"fre011", 42, 41, {255, 80, 40}},  {"fre012", 36, 35, {80, 200, 255}},
    {"fre013", 20, 22, {120, 255, 120}}, {"fre014", 20, 30, {255, 120, 255}},
    {"fre015", 20, 20, {255, 255, 255}},
};

constexpr int kFrames = 16;

Canvas SparkFrames(const SparkStrip& s) {
  Canvas canvas(s.width * kFrames, s.height, Rgb{0, 0, 0});
  for (int f = 0; f < kFrames; ++f) {
    const double cx = f * s.width + s.width / 2.0, cy = s.height / 2.0;
    const double r = (s.width < s.height ? s.width : s.height) / 2.0 * (1.0 - f / 20.0);
    canvas.Ellipse(cx, cy, r, r, s.glow);
    canvas.Ellipse(cx, cy, r / 2, r / 2, Rgb{255, 240, 0});
  }
  return canvas;
}

}  // namespace

void AddFireworkPictures(MrgWriter& menu) {
  for (const SparkStrip& s : kStrips) menu.Add(s.name, CountedEntry(SparkFrames(s)));
}
