/*
 * Draws every picture of four small games from lines, ellipses and gradients, so no source images
 * are read. Each picture function returns a finished Canvas; the Add functions encode it, sheets
 * as eight-bit entries and full backgrounds as JPEG, and append it under a fixed name to an
 * archive writer that the caller builds and saves. Only the cursors are written straight to the
 * output folder. The four exported functions share no state and can run in any order. The
 * differences' patches are cut from the very picture they belong to, at corners taken from the
 * game's own spot table.
 */
#include "tools/make_content/bees_duel_pictures.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "games/action/find_error_spots.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/cursor_files.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kDuelRed{200, 40, 40}, kDuelBlue{40, 80, 200}, kDuelSteel{200, 210, 220};
constexpr Rgb kDuelRobeLeft{150, 40, 40}, kDuelRobeRight{40, 60, 140}, kDuelSkin{226, 180, 140};
constexpr Rgb kFlyBody{40, 40, 40}, kFlyWing{200, 220, 240}, kBeeYellow{240, 200, 40};
constexpr Rgb kMeadow{90, 150, 70}, kMeadowDeep{50, 100, 50}, kSkyBlue{130, 180, 230};

// A fighter in a 150 x 220 space at (x, y): lunge 0 stands, 1 raises the blade, 2 strikes;
// facing 1 looks right, -1 left; guard holds the blade across the body.
void PaintFighter(Canvas& c, int x, int y, int lunge, int facing, bool guard, Rgb robe) {
  // Each lunge step shifts the body 12 pixels towards the opponent: at x = 10, facing 1, lunge 2
  // the centre is 10 + 75 + 24 = 109.
  const double cx = x + 75 + facing * 12 * lunge;
  c.Ellipse(cx, y + 30, 16, 18, kDuelSkin);
  c.FillRect(int(cx) - 22, y + 50, 44, 90, robe);
  c.Line(cx - 10, y + 140, cx - 24, y + 215, 10, robe);
  c.Line(cx + 10, y + 140, cx + 24 * (lunge == 2 ? 2 : 1), y + 215, 10, robe);
  // The hand reaches 30, 50 or 70 pixels ahead for lunge 0, 1 and 2; a guarding hand stays 10
  // pixels from the centre.
  const double handX = cx + facing * (guard ? 10 : 30 + 20 * lunge), handY = y + 80;
  c.Line(cx + facing * 14, y + 60, handX, handY, 8, robe);
  if (guard) {
    c.Line(handX - 30, handY - 40, handX + 30, handY + 40, 4, kDuelSteel);
  } else if (lunge == 1) {
    c.Line(handX, handY, handX - facing * 10, handY - 90, 4, kDuelSteel);
  } else {
    // The strike sets the width the picture needs: from centre 109 the hand is at 179 and the
    // blade's tip at 279, inside the 320 pixels.
    c.Line(handX, handY, handX + facing * 100, handY + 10 * lunge, 4, kDuelSteel);
  }
}

Canvas FighterPicture(int lunge, int facing, bool guard) {
  Canvas c(320, 240);
  // A left-facing fighter starts further right so that its blade has room: lunge 2 puts its centre
  // at 211, its hand at 141 and the tip at 41. Starting at 10 as well, the blade would leave the
  // canvas.
  const int x = facing > 0 ? 10 : 160;
  PaintFighter(c, x, 10, lunge, facing, guard, facing > 0 ? kDuelRobeLeft : kDuelRobeRight);
  return c;
}

// Four 50 x 50 arrow cells: up, down, left, right.
Canvas ArrowStrip(Rgb face, Rgb back) {
  Canvas c(200, 50);
  constexpr double kTips[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    const double cx = 50 * i + 25, cy = 25, dx = kTips[i][0], dy = kTips[i][1];
    c.FillRect(50 * i + 3, 3, 44, 44, back);
    c.Line(cx - 14 * dx, cy - 14 * dy, cx + 14 * dx, cy + 14 * dy, 6, face);
    // The two head strokes run from the tip to points 10 pixels back and 9 to either side.
    // Swapping dx and dy gives the sideways direction only because one of them is 0 in each row of
    // kTips; a diagonal arrow would need a true perpendicular.
    c.Line(cx + 14 * dx, cy + 14 * dy, cx + 4 * dx - 9 * dy, cy + 4 * dy - 9 * dx, 6, face);
    c.Line(cx + 14 * dx, cy + 14 * dy, cx + 4 * dx + 9 * dy, cy + 4 * dy + 9 * dx, 6, face);
  }
  return c;
}

Canvas LifeBar(Rgb colour) {
  Canvas c(270, 18);
  // Five segments at a pitch of 54 fill the 270 pixels exactly, each with a one-pixel margin left
  // and right.
  for (int i = 0; i < 5; ++i) c.Bevel(54 * i + 1, 1, 52, 16, colour, Mix(colour, kInk, 128));
  return c;
}

Canvas SplashStrip() {
  Canvas c(564, 204);
  for (int cell = 0; cell < 3; ++cell) {
    const double cx = 188 * cell + 94, cy = 102;
    for (int drop = 0; drop < 9; ++drop) {
      // Nine drops 0.7 radians apart go nearly once round the circle. From cell to cell their
      // distance grows 20, 45, 70 while drops and centre blob shrink, so the splash flies apart;
      // 70 plus a radius of 8 still fits the half cell of 94.
      const double angle = drop * 0.7 + cell, reach = 20 + 25 * cell;
      c.Ellipse(cx + reach * std::cos(angle), cy + reach * std::sin(angle), 10 - cell, 8 - cell,
                kDuelRed);
    }
    c.Ellipse(cx, cy, 26 - 6 * cell, 20 - 5 * cell, kDuelRed);
  }
  return c;
}

Canvas SlotMarks() {
  Canvas c(100, 50);
  c.FrameRect(2, 2, 46, 46, 3, kJade);
  c.FrameRect(52, 2, 46, 46, 3, kGold);
  return c;
}

Canvas InputBand() {
  Canvas c(545, 50);
  c.FillRect(0, 0, 545, 50, kInkLight);
  // Eight slots at a pitch of 71: the last starts at 499 and ends at 545, the band's right edge.
  for (int i = 0; i < 8; ++i) c.FillRect(71 * i + 2, 2, 46, 46, kInk);
  return c;
}

Canvas DuelBackground() {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 300, Rgb{60, 40, 80}, Rgb{220, 140, 90});
  c.VerticalGradient(0, 300, 640, 180, Rgb{110, 80, 50}, Rgb{60, 40, 26});
  c.Grain(0, 0, 640, 480, 8, 2801);
  c.FrameRect(0, 0, 640, 480, 6, kBrown);
  return c;
}

void AddDuelSheets(MrgWriter& out) {
  out.Add("QKLeft", EightBitEntryOf(LifeBar(kDuelRed)));
  out.Add("QKRight", EightBitEntryOf(LifeBar(kDuelBlue)));
  // Facing 1 goes with the QKP names and -1 with the QKN names; both sides need the same four
  // poses.
  constexpr struct {
    const char* name;
    int lunge, facing;
    bool guard;
  } kFighters[] = {{"QKPStop", 0, 1, false},   {"QKPAtck1", 1, 1, false},
                   {"QKPAtck2", 2, 1, false},  {"QKPDefe", 0, 1, true},
                   {"QKNStop", 0, -1, false},  {"QKNAtck1", 1, -1, false},
                   {"QKNAtck2", 2, -1, false}, {"QKNDefe", 0, -1, true}};
  for (const auto& f : kFighters)
    out.Add(f.name, EightBitEntryOf(FighterPicture(f.lunge, f.facing, f.guard)));
  out.Add("QKBarr", EightBitEntryOf(ArrowStrip(kGold, kInk)));
  out.Add("QKOarr", EightBitEntryOf(ArrowStrip(kCream, kJade)));
  out.Add("QKInBG", EightBitEntryOf(InputBand()));
  out.Add("QKIN", EightBitEntryOf(SlotMarks()));
  out.Add("QKBlood", EightBitEntryOf(SplashStrip()));
}

void PaintFly(Canvas& c, double cx, double cy, int facing, bool wingsUp) {
  // The wings sit 4 pixels behind the body and the head 10 ahead, so the fly reaches at most 14
  // pixels sideways from its centre and stays within its own cell of FlySheet.
  c.Ellipse(cx - facing * 4, cy - (wingsUp ? 10 : 2), 9, wingsUp ? 6 : 4, kFlyWing);
  c.Ellipse(cx, cy, 10, 6, kFlyBody);
  c.Ellipse(cx + facing * 10, cy - 1, 4, 4, kDuelRed);
}

// Cells (0-44), (45-90) face left, (91-134), (135-180) face right; the second of each pair has
// the wings down.
Canvas FlySheet() {
  Canvas c(181, 45);
  constexpr int kCentres[4] = {22, 67, 112, 157};
  for (int i = 0; i < 4; ++i) PaintFly(c, kCentres[i], 24, i < 2 ? -1 : 1, i % 2 == 0);
  return c;
}

// The figure, 420 x 350, its head at (210, 130); pose 0 rests, 1-3 stab left, up, right.
Canvas FlyFigure(int pose) {
  Canvas c(420, 350);
  c.Ellipse(210, 130, 26, 28, kDuelSkin);
  c.FillRect(176, 160, 68, 150, kJade);
  c.Line(190, 310, 180, 349, 14, kJade);
  c.Line(230, 310, 240, 349, 14, kJade);
  constexpr double kHands[4][2] = {{260, 230}, {60, 60}, {220, 20}, {380, 70}};
  const double hx = kHands[pose][0], hy = kHands[pose][1];
  // The arm ends halfway between (210, 180) and the blade's tip, and the blade covers the rest:
  // pose 1 with its tip at (60, 60) has the hand at (135, 120). In pose 0 hand and tip are the
  // same point, so no blade reaches out.
  c.Line(230, 180, pose == 0 ? 260 : (210 + hx) / 2, pose == 0 ? 230 : (180 + hy) / 2, 10, kJade);
  c.Line(pose == 0 ? 260 : (210 + hx) / 2, pose == 0 ? 230 : (180 + hy) / 2, hx, hy, 3, kDuelSteel);
  return c;
}

Canvas FlyHitCells() {
  Canvas c(77, 36);
  for (int cell = 0; cell < 2; ++cell) {
    const double cx = 38 * cell + 18, r = 8 + 6 * cell;
    for (int ray = 0; ray < 8; ++ray) {
      // 0.785 is about a quarter of pi, which spreads the eight rays evenly; they are 8 pixels
      // long in the first cell and 14 in the second.
      const double a = ray * 0.785;
      c.Line(cx, 18, cx + r * std::cos(a), 18 + r * std::sin(a), 3, kGold);
    }
  }
  return c;
}

Canvas FlyPanel() {
  Canvas c(640, 100);
  PaintPanel(c, 0, 0, 640, 100, kParchmentDark, kBrown);
  c.FrameRect(0, 0, 640, 100, 3, kGoldDark);
  PaintFly(c, 50, 35, 1, true);
  return c;
}

Canvas FlyBackground() {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 380, Rgb{210, 190, 150}, Rgb{150, 120, 80});
  c.Grain(0, 0, 640, 480, 10, 2701);
  for (int x = 0; x < 640; x += 80) c.FillRect(x, 0, 6, 380, kBrown);
  return c;
}

void AddFlySheets(MrgWriter& out) {
  out.Add("FlyLR", EightBitEntryOf(FlySheet()));
  // The order must match the pose numbers of FlyFigure: rest, left, up, right.
  constexpr const char* kFigures[4] = {"FlyMan", "FlyManL", "FlyManU", "FlyManR"};
  for (int pose = 0; pose < 4; ++pose) out.Add(kFigures[pose], EightBitEntryOf(FlyFigure(pose)));
  out.Add("FlyHit", EightBitEntryOf(FlyHitCells()));
  out.Add("FlyShow", EightBitEntryOf(FlyPanel()));
}

// The differences' pictures: the right copy stands at (340, 51) of the play area, where the
// game's spot table places the patches.
constexpr int kFacePictures = 15, kFaceSpots = 20, kPatchSide = 22;
constexpr int kFaceLeft = 340, kFaceTop = 51, kFaceWidth = 286, kFaceHeight = 380;

// The remainders keep red and blue within 60 to 229 and green within 70 to 219, so no channel
// overflows a byte or gets near black. Picture 2, step 1 gives (187, 91, 183). Both arguments must
// not be negative.
Rgb FaceHue(int picture, int step) {
  return Rgb{uint8_t(60 + (picture * 37 + step * 53) % 170),
             uint8_t(70 + (picture * 71 + step * 29) % 150),
             uint8_t(60 + (picture * 13 + step * 97) % 170)};
}

// A landscape of its own per picture: sky, hills and scattered things.
Canvas FacePicture(int picture) {
  Canvas c(kFaceWidth, kFaceHeight);
  c.VerticalGradient(0, 0, kFaceWidth, 190, FaceHue(picture, 0), kCream);
  c.VerticalGradient(0, 190, kFaceWidth, 190, FaceHue(picture, 1), kMeadowDeep);
  for (int hill = 0; hill < 4; ++hill) {
    // The shift is (7 * picture) % 30, so picture 5 moves its hills 5 pixels to the right.
    c.Ellipse(40 + 80 * hill + 7 * picture % 30, 200, 70, 40 + 5 * hill,
              FaceHue(picture, 2 + hill));
  }
  for (int thing = 0; thing < 12; ++thing) {
    // One hash supplies place and size, so a picture number gives the same scene on each run.
    // Centres lie in 20..265 by 40..339 and radii stay below 16 and 14, which keeps each thing
    // whole inside the picture.
    const uint32_t h = Hash(uint32_t(picture), uint32_t(thing), 3201);
    c.Ellipse(20 + h % 246, 40 + (h >> 8) % 300, 6 + (h >> 16) % 10, 6 + (h >> 20) % 8,
              FaceHue(picture, 6 + thing));
  }
  c.FrameRect(0, 0, kFaceWidth, kFaceHeight, 3, kBrown);
  return c;
}

// The changed spot: the picture's own part there with a bright blot painted over it.
Canvas FacePatch(const Canvas& face, int picture, int spot, int x, int y) {
  Canvas c(kPatchSide, kPatchSide);
  // The spot table counts in play area coordinates; taking off the right copy's corner turns (340,
  // 51) into (0, 0) of the picture.
  const int left = x - kFaceLeft, top = y - kFaceTop;
  for (int j = 0; j < kPatchSide; ++j) {
    for (int i = 0; i < kPatchSide; ++i) {
      const int fx = left + i, fy = top + j;
      // A patch may hang over the picture's edge; those pixels are skipped, so At is not asked for
      // a point outside.
      if (fx >= 0 && fy >= 0 && fx < kFaceWidth && fy < kFaceHeight)
        c.Blend(i, j, face.At(fx, fy), 256);
    }
  }
  // The blot's radii are at most 9 and 8 around the centre (11, 11), so a rim of the picture's own
  // pixels remains and the patch's square outline does not give the spot away. The hue comes from
  // another picture number to differ from the surroundings.
  c.Ellipse(11, 11, 6 + spot % 4, 5 + picture % 4, FaceHue(picture + 7, spot));
  return c;
}

Canvas MarkPicture(int kind) {
  Canvas c(kind == 1 ? 40 : 30, kind == 1 ? 40 : 30);
  switch (kind) {
    case 0:  // a chance: a heart
      c.Ellipse(10, 11, 7, 7, kDuelRed);
      c.Ellipse(20, 11, 7, 7, kDuelRed);
      c.Line(5, 14, 15, 26, 6, kDuelRed);
      c.Line(25, 14, 15, 26, 6, kDuelRed);
      break;
    case 1:  // a found difference: a ring
      c.Ring(20, 20, 17, 17, 4, kDuelRed);
      break;
    case 2:  // a wrong click: a cross
      c.Line(5, 5, 25, 25, 5, kDuelBlue);
      c.Line(25, 5, 5, 25, 5, kDuelBlue);
      break;
    case 3:  // a hint token
      c.Ellipse(15, 15, 13, 13, kGold);
      c.Ring(15, 15, 9, 9, 2, kGoldDark);
      break;
    default:  // a difference still to find
      c.Ellipse(15, 15, 13, 13, kParchment);
      c.Ring(15, 11, 5, 5, 3, kInk);
      c.Line(15, 16, 15, 20, 3, kInk);
      c.Ellipse(15, 24, 2, 2, kInk);
      break;
  }
  return c;
}

void AddDifferenceSheets(MrgWriter& out) {
  // Indexed by the kind that MarkPicture switches on, so both orders must change together.
  constexpr const char* kMarks[5] = {"GCH", "GOO", "GXX", "GDO", "GQU"};
  for (int kind = 0; kind < 5; ++kind) out.Add(kMarks[kind], EightBitEntryOf(MarkPicture(kind)));
  for (int picture = 0; picture < kFacePictures; ++picture) {
    // Drawn once and kept, because the 20 patches below copy their pixels from it.
    const Canvas face = FacePicture(picture);
    char name[16];
    std::snprintf(name, sizeof name, "GB%d", picture + 1);
    out.Add(name, EightBitEntryOf(face));
    for (int spot = 0; spot < kFaceSpots; ++spot) {
      // The spot number is padded to two digits to keep names unique: without it picture 1, spot
      // 11 and picture 11, spot 1 would both be "G111".
      std::snprintf(name, sizeof name, "G%d%02d", picture + 1, spot + 1);
      const int32_t* corner = kFindErrorSpots[picture][spot];
      out.Add(name, EightBitEntryOf(FacePatch(face, picture, spot, corner[0], corner[1])));
    }
  }
}

Canvas BeeSheet() {
  Canvas c(320, 200);
  const auto hive = [&c](int x, int y, Rgb glow) {
    // The glow goes down first, so the smaller hive covers its middle and only a rim shows;
    // kTransparent here means no glow.
    if (glow != kTransparent) c.Ellipse(x + 40, y + 50, 38, 46, glow);
    c.Ellipse(x + 40, y + 55, 28, 36, Rgb{190, 140, 60});
    c.Ellipse(x + 40, y + 75, 8, 8, kInk);
  };
  hive(0, 0, kTransparent);
  hive(0, 100, Rgb{255, 240, 120});
  hive(80, 100, Rgb{255, 200, 60});
  for (int facing : {-1, 1}) {
    // The left-facing small bee sits above the right-facing one, 25 pixels apart.
    const double cy = facing < 0 ? 12 : 37;
    c.Ellipse(292, cy - 6, 6, 4, kFlyWing);
    c.Ellipse(292, cy, 9, 6, kBeeYellow);
    c.Line(290, cy - 5, 290, cy + 5, 2, kInk);
    c.Ellipse(292 + facing * 9, cy, 3, 3, kInk);
  }
  c.Ellipse(300, 140, 16, 12, kBeeYellow);
  c.Line(296, 129, 296, 151, 3, kInk);
  c.Line(304, 129, 304, 151, 3, kInk);
  return c;
}

Canvas BeeMeadow() {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 170, kSkyBlue, kCream);
  c.VerticalGradient(0, 170, 640, 310, kMeadow, kMeadowDeep);
  c.Grain(0, 0, 640, 480, 10, 1301);
  for (int flower = 0; flower < 40; ++flower) {
    const uint32_t h = Hash(uint32_t(flower), 13, 1302);
    // Flowers start at y = 190 with radius 4, so none rises above the horizon at 170.
    c.Ellipse(h % 640, 190 + (h >> 10) % 280, 4, 4, FaceHue(int(h % 15), flower));
  }
  return c;
}

// The swatter open, after a miss, and holding a bee.
Canvas BeeCursor(int kind) {
  Canvas c(32, 32);
  c.Line(24, 28, 16, 16, 3, kBrown);
  c.Ellipse(12, 12, 9, 9, kind == 1 ? kDuelRed : kParchment);
  c.Ring(12, 12, 9, 9, 2, kInk);
  if (kind == 2) c.Ellipse(12, 12, 5, 4, kBeeYellow);
  return c;
}

}  // namespace

void AddBeesDuelSheets(MrgWriter& vornGame4) {
  AddDuelSheets(vornGame4);
  AddFlySheets(vornGame4);
  AddDifferenceSheets(vornGame4);
}

void AddBeesDuelBackgrounds(MrgWriter& vornGB3) {
  // JPEG has no transparency, which suits these backgrounds as they fill the whole screen; the
  // sheets need the eight-bit form.
  vornGB3.Add("QKBG", JpegData(DuelBackground(), kJpegQuality));
  vornGB3.Add("FlyBG", JpegData(FlyBackground(), kJpegQuality));
}

// Both entries have the same name, so only the order of the arguments tells the archives apart;
// swapping them would still compile.
void AddBeePictures(MrgWriter& qjeJpg, MrgWriter& qjeBmp) {
  qjeJpg.Add("bee", JpegData(BeeMeadow(), kJpegQuality));
  qjeBmp.Add("bee", EightBitEntryOf(BeeSheet()));
}

void WriteBeeCursors(const OutputFolder& program) {
  // The position in this list is the kind passed to BeeCursor.
  constexpr const char* kBeeCursors[3] = {"cursor\\Cur82_01.ani", "cursor\\Cur82_02.ani",
                                          "cursor\\Cur82_03.ani"};
  for (int kind = 0; kind < 3; ++kind)
    program.Write(kBeeCursors[kind], CursorFileOf(BeeCursor(kind)));
}
