#include "tools/make_content/jump_bird_pictures.h"

#include <cmath>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kJumpBark{110, 72, 38}, kJumpBarkLight{160, 112, 64}, kJumpStone{120, 120, 128};
constexpr Rgb kJumpStoneLight{176, 176, 184}, kJumpMoss{70, 110, 60}, kJumpThorn{60, 70, 40};
constexpr Rgb kJumpSky{120, 170, 220}, kJumpSkyDeep{40, 80, 140}, kJumpRobe{70, 90, 160},
    kJumpSkin{226, 180, 140};
constexpr Rgb kBirdFeather{170, 110, 60}, kBirdBeak{240, 190, 40}, kBirdCage{180, 140, 70};

void AddJumpBirdSprite(MrgWriter& sprites, const char* name, const Canvas& c) {
  sprites.Add(name, EightBitEntryOf(c));
}

void PaintJumpLog(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x, y + 2, w, h - 4, kJumpBark);
  c.FillRect(x + 4, y + 5, w - 8, 4, kJumpBarkLight);
  c.Ellipse(x + w - 6, y + h / 2.0, 6, h / 2.0 - 2, kJumpBarkLight);
}

void PaintJumpBoulder(Canvas& c, int x, int y, int w, int h, double turn) {
  c.Ellipse(x + w / 2.0, y + h / 2.0, w / 2.0 - 1, h / 2.0 - 1, kJumpStone);
  c.Ellipse(x + w / 2.0 + 20 * std::cos(turn), y + h / 2.0 - 10, 18, 10, kJumpStoneLight);
}

// A walking, standing or hopping figure in a 72 x 84 cell; step moves the legs.
void PaintJumper(Canvas& c, int x, int y, double step, double lean) {
  c.Ellipse(x + 36 + lean, y + 14, 10, 11, kJumpSkin);
  c.FillRect(x + 24 + int(lean), y + 26, 24, 28, kJumpRobe);
  c.Line(x + 32, y + 54, x + 32 - 10 * step, y + 80, 6, kJumpRobe);
  c.Line(x + 40, y + 54, x + 40 + 10 * step, y + 80, 6, kJumpRobe);
}

// A bird in a 60 x 58 cell: wing up or down by frame, facing by heading.
void PaintCatchBird(Canvas& c, int x, int y, int frame, int facing) {
  const double wing = std::sin(frame * 0.785) * 20;
  c.Ellipse(x + 30, y + 32, 14, 10, kBirdFeather);
  c.Line(x + 24, y + 30, x + 10, y + 30 - wing, 5, kBirdFeather);
  c.Line(x + 36, y + 30, x + 50, y + 30 - wing, 5, kBirdFeather);
  c.Ellipse(x + 30 + 12 * facing, y + 26, 6, 6, kBirdFeather);
  c.Ellipse(x + 30 + 18 * facing, y + 27, 3, 2, kBirdBeak);
}

Canvas JumpBirdBackdrop(const char* title, FontFace& face) {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 480, kJumpSkyDeep, kJumpSky);
  c.Grain(0, 0, 640, 480, 8, 29);
  c.FrameRect(0, 0, 640, 480, 11, kBrown);
  c.Text(face, 16, 620, 460, title, kParchment, Align::kRight);
  return c;
}

}  // namespace

void AddJumpBirdPictures(MrgWriter& sprites, MrgWriter& backgrounds, FontFace& face) {
  Canvas trunk(172, 68);
  PaintJumpLog(trunk, 0, 0, 168, 34);
  PaintJumpLog(trunk, 0, 34, 172, 34);
  trunk.FillRect(60, 40, 50, 3, kJumpMoss);  // the log that gives way
  AddJumpBirdSprite(sprites, "trunk", trunk);
  // Three rolling frames of 188 x 94, and the tipped log at (187, 0)-(221, 172).
  Canvas rolling(221, 282);
  for (int f = 0; f < 3; ++f) PaintJumpBoulder(rolling, 0, 94 * f, 187, 94, f * 2.1);
  PaintJumpLog(rolling, 187, 0, 34, 172);
  AddJumpBirdSprite(sprites, "rock_01", rolling);
  Canvas sharp(186, 83);
  PaintJumpBoulder(sharp, 0, 0, 186, 83, 0.5);
  for (int s = 0; s < 6; ++s) sharp.Line(20 + 28 * s, 20, 30 + 28 * s, 2, 4, kJumpStoneLight);
  AddJumpBirdSprite(sprites, "rock_02", sharp);
  // The thorn banner, drawn at play-area (11, 10): each spike's tip on a point where the game's
  // thorns hurt, (x, 49) for the even ones and (x, 74) for the odd ones.
  constexpr int kThornTipsX[17] = {12,  47,  87,  123, 159, 195, 235, 271, 308,
                                   344, 383, 419, 456, 492, 531, 568, 605};
  Canvas thorns(617, 74);
  thorns.FillRect(0, 0, 617, 30, kJumpThorn);
  for (int s = 0; s < 17; ++s) {
    const double x = kThornTipsX[s] - 11, tip = s % 2 == 0 ? 39 : 64;
    thorns.Line(x - 8, 28, x, tip, 4, kJumpMoss);
    thorns.Line(x + 8, 28, x, tip, 4, kJumpMoss);
  }
  AddJumpBirdSprite(sprites, "rock_03", thorns);
  Canvas jumper(432, 252);
  for (int f = 0; f < 6; ++f) {
    PaintJumper(jumper, 72 * f, 0, std::sin(f * 1.05), 4);
    PaintJumper(jumper, 72 * f, 84, std::sin(f * 1.05), -4);
  }
  for (int f = 0; f < 4; ++f) PaintJumper(jumper, 72 * f, 168, 0.1 * (f % 2), 0);
  PaintJumper(jumper, 288, 168, 0.8, 8);   // hop right
  PaintJumper(jumper, 360, 168, 0.8, -8);  // hop left
  AddJumpBirdSprite(sprites, "Jump01", jumper);
  // Rows: heading 3 (up or down), 2 (left), 1 (right); eight wing frames each.
  Canvas birds(480, 174);
  for (int f = 0; f < 8; ++f) {
    PaintCatchBird(birds, 60 * f, 0, f, 0);
    PaintCatchBird(birds, 60 * f, 58, f, -1);
    PaintCatchBird(birds, 60 * f, 116, f, 1);
  }
  AddJumpBirdSprite(sprites, "Bird01", birds);
  // Cage i in row i - 1: plain, then lit.
  Canvas cages(220, 464);
  for (int row = 0; row < 4; ++row) {
    for (int lit = 0; lit < 2; ++lit) {
      const int x = 110 * lit, y = 116 * row;
      if (lit) cages.FillRect(x + 4, y + 4, 102, 108, kGold);
      cages.FrameRect(x + 4, y + 4, 102, 108, 4, kBirdCage);
      for (int bar = 1; bar < 6; ++bar) cages.FillRect(x + 4 + 17 * bar, y + 4, 3, 108, kBirdCage);
    }
  }
  AddJumpBirdSprite(sprites, "Bird02", cages);
  backgrounds.Add("LightJump", JpegData(JumpBirdBackdrop("轻功", face), 85));
  backgrounds.Add("GrabBird", JpegData(JumpBirdBackdrop("捕鸟", face), 85));
}
