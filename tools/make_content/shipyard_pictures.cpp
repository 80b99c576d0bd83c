/*
 * Paints the shipyard screen's pictures from plain shapes and packs them into one archive, written
 * to the data folder only after the last entry is added. The painters share nothing but the colour
 * constants, and each returns a finished canvas that is encoded as an 8-bit entry. Part strips,
 * large parts and workers are stored under a letter and a padded number, so a strip and its large
 * picture are tied together by the part's id.
 */
#include "tools/make_content/shipyard_pictures.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr Rgb kYardWood{150, 100, 55}, kYardDarkWood{90, 58, 30}, kYardSea{30, 80, 130},
    kYardDeepSea{12, 40, 80}, kYardStone{120, 120, 112}, kYardGold{220, 180, 70},
    kYardSlot{60, 52, 40}, kYardSlotEdge{200, 170, 110};

// The dock: sea above a stone quay, the hull on its slipway, the builders' sheds at the right.
Canvas DockBackdrop() {
  Canvas c(800, 600);
  c.VerticalGradient(0, 0, 800, 480, kYardSea, kYardDeepSea);
  c.Grain(0, 0, 800, 480, 10, 7);
  c.FillRect(0, 480, 800, 120, kYardStone);
  // The dark hull goes down first. The lighter one is smaller and sits 12 pixels higher, which
  // leaves a rim about 26 pixels deep at the bottom and 2 at the top.
  c.Ellipse(330, 250, 300, 120, kYardDarkWood);
  c.Ellipse(330, 238, 286, 106, kYardWood);
  c.FillRect(250, 60, 12, 180, kYardDarkWood);
  c.FillRect(400, 50, 12, 190, kYardDarkWood);
  c.FillRect(700, 50, 100, 420, kYardDarkWood);
  c.FrameRect(700, 50, 100, 420, 3, kYardGold);
  return c;
}

Canvas NamePlate() {
  Canvas c(160, 36);
  c.Bevel(0, 0, 160, 36, kYardGold, kYardDarkWood);
  c.FillRect(4, 4, 152, 28, kYardWood);
  return c;
}

Canvas MakingBackdrop() {
  Canvas c(399, 507);
  c.VerticalGradient(0, 0, 399, 507, kYardWood, kYardDarkWood);
  c.FrameRect(0, 0, 399, 507, 4, kYardGold);
  return c;
}

Canvas SlotFrame(Rgb edge) {
  Canvas c(60, 60);
  c.FillRect(0, 0, 60, 60, kYardSlot);
  c.FrameRect(0, 0, 60, 60, 3, edge);
  return c;
}

// A part: its colour from its group, a mark per kind; frames 1 and 2 half built.
Canvas PartStrip(int id) {
  Canvas c(156, 52);
  // The remainders keep every channel within a byte, the highest possible value being 239. Id 11
  // gives 197, 173, 161. LargePart repeats the formula, so change both together or a part's two
  // pictures differ in colour.
  const Rgb colour{uint8_t(90 + (id * 37) % 150), uint8_t(70 + (id * 53) % 160),
                   uint8_t(60 + (id * 71) % 170)};
  for (int f = 0; f < 3; ++f) {
    // The fill is 16, 33 and then 50 pixels high and starts at row 34, 17 and 0, so its lower edge
    // stays at row 50 while the part grows upwards.
    const int built = 18 + 17 * f;
    c.FillRect(f * 52 + 2, 52 - built, 48, built - 2, colour);
    c.FrameRect(f * 52 + 2, 2, 48, 48, 2, kYardSlotEdge);
  }
  c.Ring(2 * 52 + 26, 26, 12, 12, 3, kYardGold);
  return c;
}

Canvas LargePart(int id) {
  Canvas c(200, 160);
  const Rgb colour{uint8_t(90 + (id * 37) % 150), uint8_t(70 + (id * 53) % 160),
                   uint8_t(60 + (id * 71) % 170)};
  c.Ellipse(100, 80, 90, 60, colour);
  c.Ring(100, 80, 40, 40, 6, kYardGold);
  return c;
}

// A worker hammering: the arm moves over the eight frames.
Canvas WorkerStrip(int variant) {
  Canvas c(50, 400);
  for (int f = 0; f < 8; ++f) {
    const int y = f * 50;
    c.Ellipse(25, y + 14, 7, 7, Rgb{230, 190, 150});
    // Variants 1 to 4 give a red of 100 to 220; a variant 5 would reach 260 and wrap to 4.
    c.FillRect(20, y + 21, 10, 20, Rgb{uint8_t(60 + 40 * variant), 90, 160});
    // The hand drops by 0, 4, 8 and 12 pixels and then starts again, so the eight frames hold two
    // strokes.
    const int lift = (f % 4) * 4;
    c.Line(30, y + 25, 42, y + 14 + lift, 3, Rgb{210, 200, 190});
  }
  return c;
}

std::string Numbered(char letter, int id) {
  char name[8];
  // The precision pads with zeros to three digits: 'B' and 11 give "B011".
  std::snprintf(name, sizeof name, "%c%.3d", letter, id);
  return name;
}

}  // namespace

void WriteShipyardPictures(const OutputFolder& data) {
  MrgWriter archive;
  archive.Add("bsea001", EightBitEntryOf(DockBackdrop()));
  archive.Add("bname", EightBitEntryOf(NamePlate()));
  archive.Add("bcomp1", EightBitEntryOf(MakingBackdrop()));
  archive.Add("Empty", EightBitEntryOf(SlotFrame(kYardSlotEdge)));
  archive.Add("Empty03", EightBitEntryOf(SlotFrame(kYardStone)));
  archive.Add("BEmpty", EightBitEntryOf(SlotFrame(kYardDarkWood)));
  // The stand-in part table's parts and the captain's cabin.
  for (int id : {11, 12, 21, 31, 41, 70}) {
    archive.Add(Numbered('B', id), EightBitEntryOf(PartStrip(id)));
    archive.Add(Numbered('m', id), EightBitEntryOf(LargePart(id)));
  }
  for (int n = 1; n <= 4; ++n) archive.Add(Numbered('P', n), EightBitEntryOf(WorkerStrip(n)));
  data.Write("pic\\VornBoat.mrg", archive.Build());
}
