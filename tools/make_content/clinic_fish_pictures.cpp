/*
 * Paints the sheets and backgrounds of several small games out of plain ellipses, lines and
 * rectangles, then packs them into archives. Sprite sheets hold their frames in cells of a fixed
 * size, with the frame number driving each movement, and become eight-bit entries; full
 * backgrounds become JPEG entries. The writing function fills one archive after another and hands
 * each built result to the output folder, so every picture must be added before its archive is
 * built. Two further functions only add to an archive the caller passes in, and leave building it
 * to the caller. All shapes come from fixed numbers.
 */
#include "tools/make_content/clinic_fish_pictures.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/bees_duel_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/needle_ball_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// Shared by the four JPEG backgrounds, so a change here affects them all.
constexpr int kCfJpeg = 85;
// Some colours serve more than one picture: kCfBlanket also paints the clinic's jar and the robe
// of falling set 1, and kCfFishB the robe of the other set. Check the other uses before changing a
// shade.
constexpr Rgb kCfSkin{226, 184, 146}, kCfRobe{80, 100, 170}, kCfBed{236, 236, 236},
    kCfBlanket{120, 170, 210}, kCfWing{250, 250, 230}, kCfHalo{250, 220, 80},
    kCfBone{230, 226, 210}, kCfGhost{200, 220, 255}, kCfRed{220, 40, 40}, kCfGreen{40, 200, 60},
    kCfYellow{240, 210, 40}, kCfWater{40, 110, 170}, kCfWaterDeep{20, 60, 110},
    kCfFoam{220, 240, 255}, kCfFishA{230, 140, 40}, kCfFishB{220, 60, 150}, kCfNet{200, 190, 150},
    kCfWood{130, 90, 50}, kCfSky{130, 180, 230}, kCfGrass{90, 150, 70};

// A standing figure, feet at (x, y + h); `stride` swings the legs, `arms` raises them.
void PaintCfPerson(Canvas& c, double x, double y, double h, Rgb robe, double stride = 0,
                   double arms = 0) {
  // The head's radius is a seventh of the height, so the head fills y to y + 2h/7 and the body
  // starts right below it. For h = 56 the radius is 8 and the body begins at y + 16.
  const double head = h / 7;
  c.Ellipse(x, y + head, head, head, kCfSkin);
  c.FillRect(int(x - h / 7), int(y + 2 * head), int(2 * h / 7), int(h / 2.6), robe);
  // Subtracting `arms` lifts only the hand ends, since rows grow downward; the shoulders stay
  // where they are.
  c.Line(x - h / 7, y + 2.3 * head, x - h / 3.5, y + 2.3 * head - arms, h / 14, kCfSkin);
  c.Line(x + h / 7, y + 2.3 * head, x + h / 3.5, y + 2.3 * head - arms, h / 14, kCfSkin);
  // The hip is the body's lower edge, at about 0.67 h. The feet are fixed at y + h, so a wider
  // stride spreads the legs without lifting the figure.
  const double hip = y + 2 * head + h / 2.6;
  c.Line(x - h / 16, hip, x - h / 16 - stride, y + h, h / 12, robe);
  c.Line(x + h / 16, hip, x + h / 16 + stride, y + h, h / 12, robe);
}

// The title goes on after the gradient and grain, so neither covers the letters. It ends 24 pixels
// from the right edge and sits 24 above the bottom for whatever size is passed.
Canvas CfBackdrop(int w, int h, Rgb top, Rgb bottom, const char* title, FontFace& face) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, top, bottom);
  c.Grain(0, 0, w, h, 8, 41);
  c.Text(face, 18, w - 24, h - 24, title, kParchment, Align::kRight);
  return c;
}

// ---- The clinic ----

// A patient on a bed in a cell 90 high; frames breathe.
void PaintCfPatient(Canvas& c, int y, int width, int frame) {
  c.FillRect(4, y + 50, width - 8, 30, kCfBed);
  c.FillRect(4, y + 80, 6, 10, kCfWood);
  c.FillRect(width - 10, y + 80, 6, 10, kCfWood);
  c.Ellipse(20, y + 46, 10, 10, kCfSkin);
  // Top and height change together, which holds the blanket's lower edge at y + 54 while its top
  // rises by 0, 1 or 2 rows. Six frames therefore show two breaths.
  c.FillRect(30, y + 40 - frame % 3, width - 40, 14 + frame % 3, kCfBlanket);
}

void AddClinicSheets(MrgWriter& sheets) {
  const struct {
    const char* name;
    const char* skeleton;
    int width;
  } beds[] = {{"PMLeft", "SKL", 120}, {"PMMid", "SKM", 110}, {"PMMRight", "SKR", 120}};
  for (const auto& bed : beds) {
    // Frames are stacked downward, frame f starting at row 90 * f: frame 5 fills rows 450 to 539.
    // The cell height must match the layout in PaintCfPatient.
    Canvas patient(bed.width, 6 * 90);
    for (int f = 0; f < 6; ++f) PaintCfPatient(patient, 90 * f, bed.width, f);
    sheets.Add(bed.name, EightBitEntryOf(patient));
    // The skeleton is a single still frame on the same bed width as its patient, with the skull at
    // the same centre as the patient's head.
    Canvas bones(bed.width, 90);
    bones.FillRect(4, 50, bed.width - 8, 30, kCfBed);
    bones.Ellipse(20, 46, 9, 9, kCfBone);
    for (int r = 0; r < 4; ++r) bones.Line(34, 42 + 3 * r, bed.width - 14, 42 + 3 * r, 2, kCfBone);
    sheets.Add(bed.skeleton, EightBitEntryOf(bones));
  }
  Canvas angel(75, 7 * 90);
  for (int f = 0; f < 7; ++f) {
    // Seven steps of 0.9 make 6.3, almost a full turn of the sine, so the last frame leads
    // smoothly back into the first. The wings move at most 6 rows either way because the flap is
    // halved.
    const double flap = 12 * std::sin(f * 0.9);
    const int y = 90 * f;
    angel.Ellipse(16, y + 40 - flap / 2, 14, 24, kCfWing);
    angel.Ellipse(59, y + 40 - flap / 2, 14, 24, kCfWing);
    PaintCfPerson(angel, 37, y + 12, 74, kCfWing);
    angel.Ring(37, y + 8, 10, 3, 2, kCfHalo);
  }
  sheets.Add("Angel", EightBitEntryOf(angel));
  Canvas ghost(60, 6 * 90);
  for (int f = 0; f < 6; ++f) {
    ghost.Ellipse(30, 90 * f + 30, 18, 20, kCfGhost, 180);
    // Only the tail's lower end sways, up to 8 pixels to each side, while its upper end stays
    // under the head.
    ghost.Line(30, 90 * f + 45, 30 + 8 * std::sin(f), 90 * f + 86, 14, kCfGhost);
  }
  sheets.Add("Ghost", EightBitEntryOf(ghost));
  Canvas jar(50, 4 * 70);
  for (int f = 0; f < 4; ++f) {
    jar.Ellipse(25, 70 * f + 42, 20, 24, kCfBlanket);
    jar.FillRect(17, 70 * f + 8, 16, 12, kCfWood);
    jar.Ellipse(25 + 6 * std::sin(f * 1.5), 70 * f + 40, 5, 5, kCfFoam);
  }
  sheets.Add("PosCan", EightBitEntryOf(jar));
  Canvas needle(30, 2 * 50);
  for (int f = 0; f < 2; ++f) {
    // Frame 0 has a bone-coloured shaft and frame 1 a gold one; the shape is the same in both.
    needle.Line(15, 50 * f + 4, 15, 50 * f + 46, 3, f ? kGold : kCfBone);
    needle.FillRect(10, 50 * f + 4, 10, 8, kCfRed);
  }
  sheets.Add("Sword", EightBitEntryOf(needle));
  Canvas bar(50, 5);
  bar.FillRect(0, 0, 50, 5, kCfRed);
  sheets.Add("LifeBar", EightBitEntryOf(bar));
}

// ---- Fishing ----

Rgb CfFishColour(int kind) {
  // Any kind other than 0 gets the second colour.
  return kind == 0 ? kCfFishA : kCfFishB;
}

// A fish swimming in a 119 x 65 cell by heading (0 right, 1 down, 2 left, 3 up).
void PaintCfFish(Canvas& c, int x, int y, int heading, int frame, Rgb colour) {
  const double wag = 6 * std::sin(frame * 0.6);
  const bool across = heading == 0 || heading == 2;
  // `dir` is 1 for right and down and -1 for left and up. The tail is placed against it: heading 0
  // puts the tail tip at x + 14 and the eye at x + 80, heading 2 the tip at x + 106 and the eye at
  // x + 40.
  const double dir = heading == 0 || heading == 1 ? 1 : -1;
  if (across) {
    c.Ellipse(x + 60, y + 32, 30, 12, colour);
    c.Line(x + 60 - 30 * dir, y + 32, x + 60 - 46 * dir, y + 32 + wag, 10, colour);
    c.Ellipse(x + 60 + 20 * dir, y + 28, 3, 3, kInk);
  } else {
    c.Ellipse(x + 55, y + 30, 10, 22, colour);
    // Seen along its vertical course the fish has no eye, and the tail wags sideways instead of up
    // and down.
    c.Line(x + 55, y + 30 - 22 * dir, x + 55 + wag, y + 30 - 32 * dir, 8, colour);
  }
}

void AddFishSheets(MrgWriter& sheets, FontFace& face) {
  Canvas fall(238, 4 * 410);
  for (int f = 0; f < 4; ++f) {
    fall.FillRect(0, 410 * f, 238, 410, kBrown);  // drawn opaque: the rock beside the water
    // The water covers columns 30 to 207, leaving 30 columns of rock on each side. The streaks are
    // drawn after it and sink 25 rows a frame; the remainder by 300 plus their length of 60 keeps
    // them inside the 410-row frame.
    fall.VerticalGradient(30, 410 * f, 178, 410, kCfFoam, kCfWater);
    for (int s = 0; s < 12; ++s)
      fall.Line(40 + 14 * s, 410 * f + (s * 37 + f * 25) % 300, 40 + 14 * s,
                410 * f + (s * 37 + f * 25) % 300 + 60, 3, kCfFoam);
  }
  sheets.Add("WaterFall", EightBitEntryOf(fall));
  for (const char* name : {"Cursor", "Cursor2"}) {
    Canvas cursor(32, 5 * 32);
    // "Cursor" has six letters, so name[6] is its terminating zero and the ring is yellow; in
    // "Cursor2" it is the digit and the ring is green. A renamed entry would need a new test.
    const Rgb ring = name[6] ? kCfGreen : kCfYellow;
    // The ring grows from radius 8 to 12 around the middle of its 32-pixel cell.
    for (int f = 0; f < 5; ++f) cursor.Ring(16, 32 * f + 16, 8 + f, 8 + f, 2, ring);
    sheets.Add(name, EightBitEntryOf(cursor));
  }
  // The arm is anchored near the lower left of each 200-row frame and its far end moves 60 right
  // and 15 up a frame, from (200, 120) to (500, 45).
  Canvas hand(620, 6 * 200);
  for (int f = 0; f < 6; ++f)
    hand.Line(40, 200 * f + 190, 200 + 60 * f, 200 * f + 120 - 15 * f, 22, kCfSkin);
  sheets.Add("FishHand", EightBitEntryOf(hand));
  Canvas net(306, 7 * 171);
  for (int f = 0; f < 7; ++f) {
    // The ring opens from radius 30 to 120 across the seven frames and is half as high as wide.
    // The seven strands are spaced r / 4 apart, so they spread with it, from 7.5 to 30 pixels.
    const double r = 30 + 15 * f;
    net.Ring(153, 171 * f + 85, r, r * 0.5, 3, kCfNet);
    for (int s = -3; s <= 3; ++s)
      net.Line(153 + s * r / 4, 171 * f + 85 - r / 2, 153 + s * r / 4, 171 * f + 85 + r / 2, 1,
               kCfNet);
  }
  sheets.Add("FishKF", EightBitEntryOf(net));
  Canvas tableBack(236, 28, kInkLight);
  sheets.Add("TableBG", EightBitEntryOf(tableBack));
  Canvas table(242, 36);
  table.FrameRect(0, 0, 242, 36, 3, kGold);
  sheets.Add("Table", EightBitEntryOf(table));
  for (int kind = 0; kind < 2; ++kind) {
    Canvas icon(119, 65);
    // Heading 0 and frame 0 give a fish facing right with a straight tail, since the wag is zero
    // there.
    PaintCfFish(icon, 0, 0, 0, 0, CfFishColour(kind));
    sheets.Add(kind == 0 ? "FishLeft" : "FishLeft2", EightBitEntryOf(icon));
  }
  const struct {
    const char* name;
    Rgb colour;
  } segments[] = {{"FishRed", kCfRed}, {"Yellow", kCfYellow}, {"green", kCfGreen}};
  for (const auto& s : segments) sheets.Add(s.name, EightBitEntryOf(Canvas(9, 16, s.colour)));
  for (int full = 0; full < 2; ++full) {
    Canvas caught(200, 6 * 302);
    for (int f = 0; f < 6; ++f) {
      const int y = 302 * f + 40 * f;
      caught.Line(100, 302 * f, 100, y + 150, 2, kCfNet);
      caught.Ellipse(100, y + 170, 50, 40, kCfNet, 120);
      // The offsets centre the fish in the net: its body lies at (60, 32) in its cell, so 40 + 60
      // and y + 138 + 32 give the net's centre (100, y + 170). It is drawn last and lies over the
      // mesh.
      if (full) PaintCfFish(caught, 40, y + 138, 0, f, kCfFishA);
    }
    sheets.Add(full ? "FishCol" : "EmptyCol", EightBitEntryOf(caught));
  }
  // Each flake drifts 7 right and 13 down a frame and wraps round. Rows run from 2 to 521, so with
  // a radius of 2 no flake crosses into the next 525-row frame.
  Canvas snow(800, 3 * 525);
  for (int f = 0; f < 3; ++f)
    for (int s = 0; s < 60; ++s)
      snow.Ellipse((s * 131 + f * 7) % 800, 525 * f + (s * 89 + f * 13) % 520 + 2, 2, 2, kCfFoam);
  sheets.Add("snow", EightBitEntryOf(snow));
  Canvas far(44, 10 * 66);
  // All ten frames are alike; the distant fish does not move within its cell.
  for (int f = 0; f < 10; ++f) far.Ellipse(22, 66 * f + 33, 8, 20, kCfFishA);
  sheets.Add("FishFar", EightBitEntryOf(far));
  for (int kind = 0; kind < 2; ++kind) {
    // This sheet uses both directions: 11 swimming frames across and one row for each heading. The
    // row order is PaintCfFish's heading numbering, so both must change together.
    Canvas near(11 * 119, 4 * 65);
    for (int heading = 0; heading < 4; ++heading)
      for (int f = 0; f < 11; ++f) PaintCfFish(near, 119 * f, 65 * heading, heading, f, CfFishColour(kind));
    sheets.Add(kind == 0 ? "FishNear" : "NearFish2", EightBitEntryOf(near));
  }
  (void)face;
}

Canvas CfPool(FontFace& face) {
  // The order of painting matters: the second grass layer goes over the backdrop, then the deep
  // ellipse, then the smaller one 10 rows higher, which leaves a dark rim that is thickest at the
  // bottom. The last rectangle is 238 wide, the width of a WaterFall frame, and overlaps the
  // pool's upper edge.
  Canvas c = CfBackdrop(800, 600, kCfSky, kCfGrass, "捕鱼", face);
  c.FillRect(0, 0, 800, 600, kCfGrass, 80);
  c.Ellipse(410, 420, 390, 150, kCfWaterDeep);
  c.Ellipse(410, 410, 370, 130, kCfWater);
  c.FillRect(220, 0, 238, 300, kCfWaterDeep);
  return c;
}

// ---- Fruit ----

Canvas FruitSheet() {
  // Fixed places on one sheet: items 40 columns apart along the top, then figures 120 columns
  // apart in rows starting at 80, 190 and 300. Each figure is 106 high, so the lowest feet stand
  // at row 406 of 410.
  Canvas c(480, 410);
  const Rgb fruit[] = {kCfRed, kCfYellow, kCfGreen, {250, 140, 30}, {150, 60, 170}};
  for (int k = 0; k < 5; ++k) {
    c.Ellipse(40 * k + 20, 22, 14, 14, fruit[k]);
    c.Line(40 * k + 20, 8, 40 * k + 24, 2, 3, kCfWood);
  }
  c.Ellipse(220, 20, 14, 14, kInk);  // the bad item
  c.Line(220, 6, 226, 0, 3, kCfRed);
  c.Ellipse(20, 70, 18, 6, kCfRed);  // the splat
  for (int f = 0; f < 4; ++f) {
    // 1.57 is about a quarter turn, giving strides of roughly 0, 8, 0 and -8. The row below
    // negates them, so its legs swing the opposite way.
    PaintCfPerson(c, 120 * f + 60, 80, 106, kCfRobe, 8 * std::sin(f * 1.57), 20);
    PaintCfPerson(c, 120 * f + 60, 190, 106, kCfRobe, -8 * std::sin(f * 1.57), 20);
  }
  PaintCfPerson(c, 60, 300, 106, kCfRobe, 0, 30);
  return c;
}

// ---- Falling people ----

void AddCatcherSheets(MrgWriter& sheets) {
  // Frames 0-1 standing, 2-5 walking right, 6-9 walking left, 10 catching; a stretcher held up.
  for (int i = 0; i < 11; ++i) {
    Canvas c(100, 110);
    // Walking frames close the legs at even i and part them at odd i. The second bearer gets the
    // negated stride, so the two do not step alike; at i = 10 the sine is almost zero and both
    // stand.
    const double stride = i < 2 ? 0 : 10 * std::sin(i * 1.57);
    PaintCfPerson(c, 20, 20, 88, kCfRobe, stride, 16);
    PaintCfPerson(c, 80, 20, 88, kCfRobe, -stride, 16);
    // The stretcher sinks 6 rows in the catching frame.
    c.FillRect(8, i == 10 ? 34 : 28, 84, 8, kCfWood);
    char name[8];
    // Entry names count from 1, so frame 0 is "001" and the catching frame "011".
    std::snprintf(name, sizeof name, "%03d", i + 1);
    sheets.Add(name, EightBitEntryOf(c));
  }
}

// Falling frames "<fall>" (or fall0..3), a caught frame and a landed one, 40 x 60.
void AddFallingSet(MrgWriter& archive, const std::string& fall, bool fourFrames,
                   const char* caught, const char* landed, Rgb robe) {
  for (int f = 0; f < (fourFrames ? 4 : 1); ++f) {
    Canvas c(40, 60);
    PaintCfPerson(c, 20, 2, 56, robe, 6 * std::sin(f * 1.57), 14 + 6 * f);
    // With four frames the digit is appended to the name, so "0" yields "00" to "03"; a single
    // frame keeps the plain name.
    archive.Add(fourFrames ? fall + std::to_string(f) : fall, EightBitEntryOf(c));
  }
  Canvas safe(40, 60);
  // The bubble comes first so that the figure is painted over it.
  safe.Ellipse(20, 30, 19, 29, kCfFoam, 140);
  PaintCfPerson(safe, 20, 6, 48, robe);
  archive.Add(caught, EightBitEntryOf(safe));
  Canvas down(40, 60);
  down.Ellipse(20, 52, 18, 6, kCfRed);
  down.Line(4, 48, 36, 48, 8, robe);
  archive.Add(landed, EightBitEntryOf(down));
}

}  // namespace

// The caller owns this archive and must build it after the call. The floor starts at row 320 and
// is laid over the gradient.
void AddClinicBackground(MrgWriter& vornGB3) {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 480, kCream, kParchmentDark);
  c.FillRect(0, 320, 640, 160, kCfWood, 120);
  c.FillRect(40, 40, 560, 12, kBrown);
  vornGB3.Add("HosBack", JpegData(c, kCfJpeg));
}

// Any set other than 1 gives the second one. Both use the name "sbubble" with different robes,
// which is why each set needs an archive of its own.
void AddFallingFigures(MrgWriter& itemNpc, int set) {
  if (set == 1)
    AddFallingSet(itemNpc, "sdown", false, "sbubble", "sbroken1", kCfBlanket);
  else
    AddFallingSet(itemNpc, "sdown2", false, "sbubble", "kbroken1", kCfFishB);
}

// Helpers that add further pictures, such as AddNeedleBallSheets3, run before the Build call of
// the archive they extend.
void WriteClinicFishPictures(const OutputFolder& data, FontFace& face) {
  MrgWriter clinic;
  AddClinicSheets(clinic);
  AddNeedleBallSheets3(clinic);
  data.Write("pic\\VornGame3.mrg", clinic.Build());

  MrgWriter pool;
  pool.Add("FishBG", JpegData(CfPool(face), kCfJpeg));
  data.Write("pic\\CatchBG.mrg", pool.Build());
  MrgWriter fish;
  AddFishSheets(fish, face);
  AddNeedleBallCatchPictures(fish);
  data.Write("pic\\CatchPic.mrg", fish.Build());

  MrgWriter orchard;
  Canvas field = CfBackdrop(640, 480, kCfSky, kCfGrass, "接水果", face);
  for (int t = 0; t < 5; ++t) field.Ellipse(80 + 120 * t, 60, 60, 40, kJade);
  orchard.Add("fruit", JpegData(field, kCfJpeg));
  MrgWriter fruitSheet;
  fruitSheet.Add("fruit", EightBitEntryOf(FruitSheet()));
  // Fills both archives at once, so it must run before either is written. Both also hold an entry
  // called "fruit": the background in one, the sheet in the other.
  AddBeePictures(orchard, fruitSheet);
  data.Write("pic\\qje_jpg.mrg", orchard.Build());
  data.Write("pic\\qje_bmp.mrg", fruitSheet.Build());

  MrgWriter cliff;
  Canvas cliffs = CfBackdrop(640, 480, kCfSky, kParchmentDark, "接人", face);
  cliffs.FillRect(0, 0, 640, 40, kBrown);
  cliffs.FillRect(0, 440, 640, 40, kCfGrass);
  cliff.Add("CatchMan", JpegData(cliffs, kCfJpeg));
  data.Write("pic\\CatchMan.mrg", cliff.Build());
  MrgWriter catchers;
  AddCatcherSheets(catchers);
  AddFallingSet(catchers, "0", true, "Safe", "Dead", kCfRobe);
  data.Write("pic\\CatchMp.mrg", catchers.Build());
  MrgWriter kongFu;
  AddFallingSet(kongFu, "951", false, "952", "953", kCfRed);
  data.Write("pic\\KongFu9.mrg", kongFu.Build());
}
