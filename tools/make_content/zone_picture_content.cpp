#include "tools/make_content/zone_picture_content.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr Rgb kStone{150, 150, 145}, kWood{140, 95, 50}, kRuin{80, 75, 70};
constexpr int kWallHeight = 150, kBattlementHeight = 40;

// A stone wall's battlement: merlons on a ledge.
Canvas Battlement(Rgb colour) {
  Canvas c = LayoutBlock(1, kBattlementHeight, colour);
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

Canvas WallPiece(uint16_t piece) {
  const int shade = 12 * (piece % 3);
  if (piece <= 3) return LayoutBlock(1, kWallHeight, Mix(kStone, Rgb{255, 255, 255}, shade));
  if (piece <= 6) return LayoutBlock(1, kWallHeight, Mix(kStone, Rgb{40, 40, 60}, 30 + shade));
  if (piece == 7) return LayoutBlock(1, kWallHeight + kBattlementHeight, kStone);
  if (piece <= 10) return Battlement(Mix(kStone, Rgb{255, 255, 255}, shade));
  if (piece <= 13) return Palisade(kWood, 4);
  if (piece <= 16) return Palisade(Mix(kWood, Rgb{0, 0, 0}, 50), 3);
  return Palisade(Mix(kWood, Rgb{255, 220, 150}, 60), 2);  // the corner post
}

// The arrow tower's parts: whole ones grey-brown, damaged ones darker with a burn.
Canvas TowerPiece(uint16_t piece) {
  const int damage = piece < 312 ? 0 : piece < 319 ? 1 : 2;
  const Rgb colour = Mix(Rgb{120, 100, 80}, Rgb{20, 15, 10}, 70 * damage);
  Canvas c = LayoutBlock(1, 60 + 10 * ((piece - kZoneFirstTowerPiece) % 7), colour);
  if (damage > 0) c.Ellipse(48, 40, 14, 10, Rgb{200, 80, 20});
  return c;
}

// Every other model's block, coloured and sized by its number's group.
Canvas ModelPiece(uint16_t model) {
  const Rgb base = model < 42    ? Rgb{150, 110, 70}
                   : model < 93  ? Rgb{170, 60, 60}
                   : model < 105 ? Rgb{110, 110, 130}
                                 : Rgb{90, 130, 90};
  const Rgb colour = Mix(base, Rgb{255, 255, 255}, 10 * (model % 5));
  return LayoutBlock(1, 40 + 4 * (model % 15), colour);
}

// An effect strip: `frames` frames of w x h side by side from x = first, each a glow that
// rises with the frame.
Canvas EffectStrip(int frames, int w, int h, int first, Rgb colour) {
  Canvas c(first + frames * w, h);
  for (int f = 0; f < frames; ++f) {
    const double cx = first + f * w + w / 2.0, cy = h - 20 - (h - 40) * f / double(frames);
    c.Ellipse(cx, cy, w / 4.0, h / 6.0, colour);
    c.Ellipse(cx, cy, w / 8.0, h / 12.0, Mix(colour, Rgb{255, 255, 255}, 160));
  }
  return c;
}

struct EffectPicture {
  int number, frames, width, height, first;
  Rgb colour;
};
constexpr EffectPicture kEffectPictures[] = {
    {24, 14, 185, 151, 0, {40, 120, 20}}, {25, 20, 185, 151, 0, {40, 120, 20}},
    {26, 20, 185, 151, 0, {40, 120, 20}}, {27, 14, 185, 143, 0, {40, 120, 20}},
    {28, 20, 185, 143, 0, {40, 120, 20}}, {29, 20, 185, 143, 0, {40, 120, 20}},
    {30, 14, 147, 92, 0, {20, 80, 140}},  {31, 20, 147, 92, 0, {20, 80, 140}},
    {32, 20, 147, 92, 0, {20, 80, 140}},  {33, 14, 147, 92, 0, {20, 80, 140}},
    {34, 20, 147, 92, 0, {20, 80, 140}},  {35, 20, 147, 92, 0, {20, 80, 140}},
    {36, 17, 192, 130, 7, {150, 60, 10}}, {37, 17, 231, 143, 0, {150, 90, 10}},
    {38, 17, 231, 143, 0, {150, 90, 10}}, {39, 17, 192, 130, 7, {150, 60, 10}},
};

bool IsBeast(uint16_t model) {
  return (model >= 93 && model <= 97) || model >= 160;
}

}  // namespace

uint16_t ZonePieceOfModel(uint16_t model) {
  return uint16_t(kZoneModelPieceBase + model);
}

void WriteZonePictureContent(const OutputFolder& data) {
  // The first archive holds the walls, the tower and the markers; the second the ruin; the
  // third and fourth the other models, so every archive of the lookup order is used.
  MrgWriter first, second, third, fourth;
  for (uint16_t p = 1; p <= kZoneLastWallPiece; ++p)
    first.Add(LayoutPieceEntry(p), EightBitEntryOf(WallPiece(p)));
  for (uint16_t p = kZoneFirstTowerPiece; p <= kZoneLastTowerPiece; ++p)
    first.Add(LayoutPieceEntry(p), EightBitEntryOf(TowerPiece(p)));
  first.Add("Mark12", EightBitEntryOf(LayoutMarkers()));
  second.Add(LayoutPieceEntry(kZoneRuinPiece), EightBitEntryOf(LayoutBlock(1, 24, kRuin)));
  for (uint16_t m = 3; m <= kZoneLastModel; ++m) {
    if (IsBeast(m)) continue;
    (m < 100 ? third : fourth)
        .Add(LayoutPieceEntry(ZonePieceOfModel(m)), EightBitEntryOf(ModelPiece(m)));
  }
  data.Write("pic\\KComMrg.Mrg", first.Build());
  data.Write("pic\\KComMrg2.Mrg", second.Build());
  data.Write("pic\\KComMrg3.Mrg", third.Build());
  data.Write("pic\\KComMrg4.Mrg", fourth.Build());

  MrgWriter effects;
  for (const EffectPicture& e : kEffectPictures) {
    effects.Add(std::to_string(e.number),
                EightBitEntryOf(EffectStrip(e.frames, e.width, e.height, e.first, e.colour)));
  }
  data.Write("pic\\Tenth.mrg", effects.Build());
}
