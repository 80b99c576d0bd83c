#include "tools/make_content/firework_pictures.h"

#include <cmath>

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
    {"fre011", 42, 41, {255, 80, 40}},   {"fre012", 36, 35, {80, 200, 255}},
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

// The rockets' sparks: a sheet of 20 frames of 12-pixel cells across, 13 rows of sparks; two of
// the five colours have 14-pixel rows. A spark fades and shrinks with its frame (its age).
struct RocketSheet {
  const char* name;
  int rowHeight;
  Rgb colour;
};
constexpr RocketSheet kRocketSheets[] = {{"cfb001", 12, {255, 90, 60}},
                                         {"cfb003", 12, {90, 200, 255}},
                                         {"cfb004", 14, {130, 255, 110}},
                                         {"cfb005", 12, {255, 130, 240}},
                                         {"cfb006", 14, {255, 210, 80}}};
constexpr int kRocketFrames = 20, kRocketRows = 13, kRocketCell = 12;
// The burst's flash: 8 frames of a 36-pixel star, pulsing.
constexpr int kFlashFrames = 8, kFlashCell = 36;

Canvas RocketSparks(const RocketSheet& sheet) {
  Canvas canvas(kRocketFrames * kRocketCell, kRocketRows * sheet.rowHeight);
  for (int row = 0; row < kRocketRows; ++row) {
    const Rgb colour = Mix(sheet.colour, Rgb{255, 255, 255}, 16 * (row % 4));
    for (int f = 0; f < kRocketFrames; ++f) {
      const double cx = f * kRocketCell + kRocketCell / 2.0;
      const double cy = row * sheet.rowHeight + sheet.rowHeight / 2.0;
      const double r = 4.5 * (1.0 - f / 24.0);
      canvas.Ellipse(cx, cy, r, r, Mix(colour, Rgb{60, 20, 10}, 9 * f));
      canvas.Ellipse(cx, cy, r / 2.5, r / 2.5, Mix(Rgb{255, 250, 210}, colour, 12 * f));
    }
  }
  return canvas;
}

Canvas BurstFlash() {
  Canvas canvas(kFlashFrames * kFlashCell, kFlashCell);
  for (int f = 0; f < kFlashFrames; ++f) {
    const double cx = f * kFlashCell + kFlashCell / 2.0, cy = kFlashCell / 2.0;
    const double reach = 10 + 7 * (f % 4);
    for (int ray = 0; ray < 8; ++ray) {
      const double a = ray * 3.14159265 / 4 + f * 0.2;
      canvas.Line(cx, cy, cx + reach * std::cos(a), cy + reach * std::sin(a), 2,
                  Rgb{255, 230, 150});
    }
    canvas.Ellipse(cx, cy, 6, 6, Rgb{255, 255, 230});
  }
  return canvas;
}

// The text's sparks: four frames of a twinkle across, and rows of the six colours for the two
// kinds a sheet holds (kinds 1 and 2 in "cfr001" with 7-pixel cells, 3 and 4 in "cfr002" with
// 9-pixel cells); each spark has a hard core of the core colour, large in frames 0 and 2.
constexpr Rgb kCharSparkColours[6] = {{255, 70, 70},  {255, 160, 40}, {255, 230, 60},
                                      {90, 255, 110}, {80, 210, 255}, {220, 120, 255}};
constexpr Rgb kCharSparkCore{255, 255, 200};
constexpr int kCharSparkFrames = 4, kCharSparkKinds = 2;

Canvas CharSparks(int cell) {
  Canvas canvas(kCharSparkFrames * cell, kCharSparkKinds * 6 * cell);
  for (int row = 0; row < kCharSparkKinds * 6; ++row) {
    const Rgb colour = Mix(kCharSparkColours[row % 6], Rgb{255, 255, 255}, row < 6 ? 0 : 70);
    for (int f = 0; f < kCharSparkFrames; ++f) {
      const double cx = f * cell + cell / 2.0, cy = row * cell + cell / 2.0;
      const bool large = f % 2 == 0;
      canvas.Ellipse(cx, cy, cell / 2.0 - (large ? 0.5 : 1.5), cell / 2.0 - (large ? 0.5 : 1.5),
                     colour);
      const int core = large ? cell / 3 : 1;
      canvas.FillRect(f * cell + (cell - core) / 2, row * cell + (cell - core) / 2, core, core,
                      kCharSparkCore);
    }
  }
  return canvas;
}

}  // namespace

void AddFireworkPictures(MrgWriter& menu) {
  for (const SparkStrip& s : kStrips) menu.Add(s.name, CountedEntry(SparkFrames(s)));
  for (const RocketSheet& s : kRocketSheets) menu.Add(s.name, CountedEntry(RocketSparks(s)));
  menu.Add("cfb002", CountedEntry(BurstFlash()));
  menu.Add("cfr001", CountedEntry(CharSparks(7)));
  menu.Add("cfr002", CountedEntry(CharSparks(9)));
}
