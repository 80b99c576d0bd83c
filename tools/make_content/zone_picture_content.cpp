#include "tools/make_content/zone_picture_content.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr Rgb kZoneStone{150, 150, 145}, kZoneWood{140, 95, 50}, kZoneRuin{80, 75, 70};
constexpr uint16_t kZoneLastWallPiece = 17, kZoneRuinPiece = 916, kLastZoneModel = 162;
constexpr int kZoneWallHeight = 150, kZoneBattlementHeight = 40;

// A stone wall's battlement: merlons on a ledge.
Canvas Battlement(Rgb colour) {
  Canvas c = LayoutBlock(1, kZoneBattlementHeight, colour);
  for (int x = 8; x < 96; x += 20) c.FillRect(x, 0, 10, 14, Mix(colour, Rgb{255, 255, 255}, 40));
  return c;
}

// A palisade: stakes side by side on the block.
Canvas Palisade(Rgb colour, int stakes) {
  Canvas c = LayoutBlock(1, 110, colour);
  for (int i = 0; i < stakes; ++i)
    c.FillRect(10 + i * 80 / stakes, 20, 4, 120, Mix(colour, Rgb{30, 15, 0}, 120));
  return c;
}

Canvas ZoneWallPiece(uint16_t piece) {
  const int shade = 12 * (piece % 3);
  if (piece <= 3)
    return LayoutBlock(1, kZoneWallHeight, Mix(kZoneStone, Rgb{255, 255, 255}, shade));
  if (piece <= 6)
    return LayoutBlock(1, kZoneWallHeight, Mix(kZoneStone, Rgb{40, 40, 60}, 30 + shade));
  if (piece == 7) return LayoutBlock(1, kZoneWallHeight + kZoneBattlementHeight, kZoneStone);
  if (piece <= 10) return Battlement(Mix(kZoneStone, Rgb{255, 255, 255}, shade));
  if (piece <= 13) return Palisade(kZoneWood, 4);
  if (piece <= 16) return Palisade(Mix(kZoneWood, Rgb{0, 0, 0}, 50), 3);
  return Palisade(Mix(kZoneWood, Rgb{255, 220, 150}, 60), 2);  // the corner post
}

// A run of pieces that stand for one object: its first `whole` pieces whole, the rest its
// damaged looks, darker and burnt.
struct ZonePieceRun {
  uint16_t first, last, whole;
  Rgb colour;
  int height;
};
constexpr ZonePieceRun kZonePieceRuns[] = {
    {18, 23, 3, {150, 150, 145}, 150},  {27, 29, 3, {140, 95, 50}, 130},
    {33, 38, 3, {150, 150, 145}, 150},  {42, 44, 3, {140, 95, 50}, 130},
    {305, 324, 7, {120, 100, 80}, 120}, {326, 335, 5, {170, 80, 40}, 120},
    {341, 350, 5, {80, 130, 170}, 120}, {356, 361, 3, {90, 150, 70}, 110},
    {365, 370, 3, {190, 90, 30}, 110},
};

Canvas ZoneRunPiece(const ZonePieceRun& run, uint16_t piece) {
  const int damage =
      piece < run.first + run.whole ? 0 : 1 + (piece - run.first - run.whole) / run.whole;
  Canvas c =
      LayoutBlock(1, run.height - 15 * damage, Mix(run.colour, Rgb{20, 15, 10}, 70 * damage));
  if (damage > 0) c.Ellipse(48, 40, 14, 10, Rgb{200, 80, 20});
  return c;
}

// Every other model's block, coloured and sized by its number's group.
Canvas ZoneModelPiece(uint16_t model) {
  const Rgb base = model < 42    ? Rgb{150, 110, 70}
                   : model < 93  ? Rgb{170, 60, 60}
                   : model < 105 ? Rgb{110, 110, 130}
                                 : Rgb{90, 130, 90};
  const Rgb colour = Mix(base, Rgb{255, 255, 255}, 10 * (model % 5));
  return LayoutBlock(1, 40 + 4 * (model % 15), colour);
}

// An effect strip: `frames` frames of w x h side by side from x = first, each a glow that
// rises with the frame.
Canvas ZoneEffectStrip(int frames, int w, int h, int first, Rgb colour) {
  Canvas c(first + frames * w, h);
  for (int f = 0; f < frames; ++f) {
    const double cx = first + f * w + w / 2.0, cy = h - 20 - (h - 40) * f / double(frames);
    c.Ellipse(cx, cy, w / 4.0, h / 6.0, colour);
    c.Ellipse(cx, cy, w / 8.0, h / 12.0, Mix(colour, Rgb{255, 255, 255}, 160));
  }
  return c;
}

struct ZoneEffectPicture {
  int number, frames, width, height, first;
  Rgb colour;
};
constexpr ZoneEffectPicture kZoneEffectPictures[] = {
    {24, 14, 185, 151, 0, {40, 120, 20}}, {25, 20, 185, 151, 0, {40, 120, 20}},
    {26, 20, 185, 151, 0, {40, 120, 20}}, {27, 14, 185, 143, 0, {40, 120, 20}},
    {28, 20, 185, 143, 0, {40, 120, 20}}, {29, 20, 185, 143, 0, {40, 120, 20}},
    {30, 14, 147, 92, 0, {20, 80, 140}},  {31, 20, 147, 92, 0, {20, 80, 140}},
    {32, 20, 147, 92, 0, {20, 80, 140}},  {33, 14, 147, 92, 0, {20, 80, 140}},
    {34, 20, 147, 92, 0, {20, 80, 140}},  {35, 20, 147, 92, 0, {20, 80, 140}},
    {36, 17, 192, 130, 7, {150, 60, 10}}, {37, 17, 231, 143, 0, {150, 90, 10}},
    {38, 17, 231, 143, 0, {150, 90, 10}}, {39, 17, 192, 130, 7, {150, 60, 10}},
};

bool IsZoneBeastModel(uint16_t model) {
  return (model >= 93 && model <= 97) || model >= 160;
}

}  // namespace

void WriteZonePictureContent(const OutputFolder& data) {
  // The first archive holds the walls and the markers, the second the ruin and the towers, the
  // third and fourth the other models, so every archive of the lookup order is used.
  MrgWriter first, second, third, fourth;
  for (uint16_t p = 1; p <= kZoneLastWallPiece; ++p)
    first.Add(LayoutPieceEntry(p), EightBitEntryOf(ZoneWallPiece(p)));
  first.Add("Mark12", EightBitEntryOf(LayoutMarkers()));
  second.Add(LayoutPieceEntry(kZoneRuinPiece), EightBitEntryOf(LayoutBlock(1, 24, kZoneRuin)));
  for (const ZonePieceRun& run : kZonePieceRuns) {
    for (uint16_t p = run.first; p <= run.last; ++p)
      (p < 300 ? third : second).Add(LayoutPieceEntry(p), EightBitEntryOf(ZoneRunPiece(run, p)));
  }
  for (uint16_t m = 3; m <= kLastZoneModel; ++m) {
    if (IsZoneBeastModel(m)) continue;
    (m < 100 ? third : fourth)
        .Add(LayoutPieceEntry(uint16_t(kZoneOtherModelPieces + m)),
             EightBitEntryOf(ZoneModelPiece(m)));
  }
  data.Write("pic\\KComMrg.Mrg", first.Build());
  data.Write("pic\\KComMrg2.Mrg", second.Build());
  data.Write("pic\\KComMrg3.Mrg", third.Build());
  data.Write("pic\\KComMrg4.Mrg", fourth.Build());

  MrgWriter effects;
  for (const ZoneEffectPicture& e : kZoneEffectPictures) {
    effects.Add(std::to_string(e.number),
                EightBitEntryOf(ZoneEffectStrip(e.frames, e.width, e.height, e.first, e.colour)));
  }
  data.Write("pic\\Tenth.mrg", effects.Build());
}
