/*
 * Paints the sprite strips of shots and their hit effects in code and adds them to archives that
 * the caller owns, then supplies one item definition and one data table. Shot pictures each have a
 * painter of their own and are stored through CountedEntry. Effect pictures are driven by tables
 * instead: AddStrips walks rows of EffectStrip, has Burst paint each one and stores it through
 * EightBitEntryOf. In every strip the frame index alone decides position and shape, so frame sizes
 * and counts must match those used when the strip is cut up.
 */
#include "tools/make_content/ammu_content.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr uint8_t kSnowballItemKind = 20;  // bag 3
constexpr int kBallFrameW = 21, kBallRowH = 17, kBallFrames = 4;
constexpr int kCrackerFrameW = 36, kCrackerFrames = 5;

// Frames side by side: a ball of the colour that spins its highlight round.
void PaintBallRow(Canvas& c, int top, Rgb body, Rgb shine) {
  for (int f = 0; f < kBallFrames; ++f) {
    const double cx = f * kBallFrameW + 10.5, cy = top + 8.5;
    c.Ellipse(cx, cy, 6, 6, body);
    // The low bit of f picks left or right and the high bit up or down, so frames 0 to 3 shift the
    // highlight by (-2, -2), (2, -2), (-2, 2) and (2, 2).
    c.Ellipse(cx - 2 + (f % 2) * 4, cy - 2 + (f / 2) * 4, 2, 2, shine);
  }
}

// "seaf64": rows 0..119 the ball kinds 5, 6, 2, (unused), 4, 1, 3; the shadow at (0, 119).
Canvas CannonBalls() {
  Canvas c(kBallFrames * kBallFrameW, 136);
  // Tops are multiples of kBallRowH. 51 is left out, so the fourth row stays unpainted but still
  // takes up its place, and the later rows keep their offsets.
  const struct {
    int top;
    Rgb body, shine;
  } rows[] = {{0, {90, 90, 100}, {200, 200, 210}},   {17, {120, 70, 40}, {230, 160, 90}},
              {34, {60, 60, 70}, {170, 170, 190}},   {68, {40, 90, 60}, {140, 220, 160}},
              {85, {150, 40, 30}, {255, 170, 80}},   {102, {70, 50, 110}, {190, 150, 255}}};
  for (const auto& row : rows) PaintBallRow(c, row.top, row.body, row.shine);
  c.Ellipse(10.5, 127.5, 8, 3, Rgb{24, 24, 30});
  return c;
}

Canvas Snowballs() {
  Canvas c(kBallFrames * kBallFrameW, kBallRowH);
  PaintBallRow(c, 0, Rgb{235, 240, 250}, Rgb{160, 190, 230});
  return c;
}

// A firecracker (or the festive rocket) turning over its frames, its fuse sparking.
Canvas Crackers(Rgb body) {
  Canvas c(kCrackerFrames * kCrackerFrameW, kCrackerFrameW);
  for (int f = 0; f < kCrackerFrames; ++f) {
    // lean runs -6, -3, 0, 3, 6. The foot moves against it and the top with it, so the body tilts
    // about its middle: in frame 0 it goes from (24, 26) to (12, 10).
    const double x0 = f * kCrackerFrameW + 8, lean = (f - 2) * 3;
    c.Line(x0 + 10 - lean, 26, x0 + 10 + lean, 10, 7, body);
    c.Line(x0 + 10 + lean, 10, x0 + 14 + lean, 4, 1.5, Rgb{200, 180, 120});
    c.Ellipse(x0 + 15 + lean, 3, 2.5, 2.5, Rgb{255, 230, 90});
  }
  return c;
}

Canvas CrackerShadow() {
  Canvas c(kCrackerFrameW, 12);
  c.Ellipse(18, 6, 14, 4, Rgb{24, 24, 30});
  return c;
}

// An effect strip: frames stacked downwards, a burst of the colour that grows and thins out.
Canvas Burst(int w, int h, int frames, Rgb core, Rgb rim) {
  Canvas c(w, h * frames);
  for (int f = 0; f < frames; ++f) {
    // Counting from f + 1 gives the first frame a visible size and the last one the full size:
    // five frames grow through 0.2, 0.4 and so on to 1.
    const double grow = double(f + 1) / frames;
    // The centre lies at 0.6 of the frame's height and the rim reaches at most 0.35 up or down, so
    // a burst covers 0.25 to 0.95 of its frame and stays out of its neighbours.
    const double cx = w / 2.0, cy = f * h + h * 0.6;
    // Integer division after the product: with five frames the values are 256, 224, 192, 160 and
    // 128.
    const int fade = 256 - 160 * f / frames;
    // The rim goes first because the smaller core is painted over its middle.
    c.Ellipse(cx, cy, w * 0.45 * grow, h * 0.35 * grow, rim, fade);
    c.Ellipse(cx, cy, w * 0.25 * grow, h * 0.2 * grow, core, fade);
  }
  return c;
}

struct EffectStrip {
  const char* entry;
  int w, h, frames;
  Rgb core, rim;
};

void AddStrips(MrgWriter& archive, const EffectStrip* strips, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const EffectStrip& s = strips[i];
    archive.Add(s.entry, EightBitEntryOf(Burst(s.w, s.h, s.frames, s.core, s.rim)));
  }
}

constexpr Rgb kFlame{255, 220, 120}, kFire{230, 90, 30}, kFoam{230, 240, 255},
    kWater{70, 130, 200}, kWood{150, 100, 50}, kSnow{245, 248, 255}, kIce{150, 190, 235};

}  // namespace

void AddShotPictures(MrgWriter& menu) {
  menu.Add("seaf64", CountedEntry(CannonBalls()));
  menu.Add("snowball", CountedEntry(Snowballs()));
  menu.Add("year9201", CountedEntry(Crackers(Rgb{210, 30, 30})));
  menu.Add("year9202", CountedEntry(CrackerShadow()));
  menu.Add("year_Thi", CountedEntry(Crackers(Rgb{230, 170, 40})));
}

void AddLandEffectPictures(MrgWriter& itemNpc1) {
  static constexpr EffectStrip kStrips[] = {{"sdrop", 100, 100, 6, kSnow, kIce},
                                            {"sdman", 60, 60, 3, kSnow, kIce},
                                            {"year9203", 80, 80, 14, kFlame, kFire}};
  AddStrips(itemNpc1, kStrips, std::size(kStrips));
}

void AddShipEffectPictures(MrgWriter& ship1, MrgWriter& ship2) {
  static constexpr EffectStrip kFirst[] = {
      {"Ammu01", 70, 50, 8, kFlame, kFire},      {"Ammu02", 230, 210, 14, kFlame, kFire},
      {"Ammu03", 250, 210, 17, kFlame, kFire},   {"BigW", 78, 105, 5, kFoam, kWater},
      {"MinW", 58, 85, 5, kFoam, kWater},        {"SmlW", 23, 48, 5, kFoam, kWater},
      {"torpedo1", 48, 48, 9, kFoam, kWater},    {"torpedo2", 96, 96, 9, kFlame, kWater},
      {"torpedo3", 144, 144, 9, kFlame, kFire}};
  static constexpr EffectStrip kSecond[] = {{"mwood", 248, 247, 5, kWood, kFire},
                                            {"bwood", 320, 320, 7, kWood, kFire},
                                            {"bfire3", 120, 180, 10, kFlame, kFire},
                                            {"bfire5", 110, 110, 10, kFlame, kFire}};
  AddStrips(ship1, kFirst, std::size(kFirst));
  AddStrips(ship2, kSecond, std::size(kSecond));
}

ItemDef SnowballItem() {
  ItemDef d;
  d.SetId(kSampleSnowball).SetName("雪球").SetKind(kSnowballItemKind).SetMaxCount(1).SetWeight(1);
  return d.SetDescription("在地图上点选目标，丢向他人。");
}

void WriteRangeTable(const OutputFolder& data) {
  // Every bearing alike: 150 pixels at 15 degrees, 15 more for each degree up to 45.
  std::string row;
  // c is the elevation less 15, so the 31 fields run from 150 to 600. All have three digits, which
  // keeps every row at 30 * 4 + 3 = 123 characters.
  for (int c = 0; c <= 30; ++c) {
    char field[8];
    std::snprintf(field, sizeof field, c < 30 ? "%3d," : "%3d", 150 + 15 * c);
    row += field;
  }
  std::string file;
  // Each row is preceded by its length in a single byte, here 123, so a longer row must still fit
  // in that byte. The rows are identical, and the file comes to 360 * 124 = 44640 bytes.
  for (int bearing = 0; bearing < 360; ++bearing) file += char(row.size()) + row;
  data.Write("dat\\snowlen.dat", file);
}
