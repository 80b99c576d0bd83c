/*
 * Paints the backgrounds and sprite sheets of three small games from simple shapes and packs them
 * into picture archives. Frames are laid out in fixed cells, with columns for animation steps and
 * usually rows for directions or kinds, so cell sizes and row tops are part of the format and must
 * not shift. The fire toad and the valley flight build and write archives of their own, while the
 * poison pictures are only added to archives the caller holds. One figure painter serves both the
 * toad's man and the eagle's rider.
 */
#include "tools/make_content/toad_valley_pictures.h"

#include <cmath>
#include <string>

#include "games/action/fire_toad_maze.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/action_game_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/needle_ball_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kToadEarth{92, 70, 48}, kToadEarthLight{128, 100, 70}, kToadFireDeep{170, 30, 10};
constexpr Rgb kToadFire{232, 96, 24}, kToadFlame{255, 210, 60}, kToadGreen{70, 150, 60};
constexpr Rgb kToadSkin{226, 180, 140}, kToadRobe{50, 80, 160}, kToadBat{70, 50, 80};
constexpr Rgb kPoisonGround{96, 110, 60}, kPoisonHole{30, 24, 18}, kPoisonRock{120, 116, 104};
constexpr Rgb kValleySky{150, 190, 230}, kValleyCliff{110, 96, 80}, kValleyCliffDark{70, 60, 52};
constexpr Rgb kValleyEagle{100, 70, 40}, kValleyWing{150, 110, 60};

void AddToadSprite(MrgWriter& sprites, const char* name, const Canvas& c) {
  sprites.Add(name, EightBitEntryOf(c));
}

// One of the three flickering frames of the burning maze: the fire cells lie where the game
// tests them, each cell 10 by 10 from the picture's top-left.
Canvas ToadMazeFrame(int frame) {
  Canvas c(640, 480, kToadEarth);
  c.Grain(0, 0, 640, 480, 12, 41u + uint32_t(frame));
  // The 48 rows and 64 columns of 10-pixel cells fill the 640 x 480 canvas exactly. The maze is
  // indexed row first, and 'X' marks fire.
  for (int k = 0; k < 48; ++k) {
    for (int j = 0; j < 64; ++j) {
      const int x = j * 10, y = k * 10;
      if (kFireToadMaze[k][j] != 'X') {
        // Light specks go on every seventh diagonal of the ground cells, which breaks up the plain
        // earth.
        if ((j + k) % 7 == 0) c.FillRect(x + 3, y + 3, 3, 3, kToadEarthLight);
        continue;
      }
      c.FillRect(x, y, 10, 10, kToadFireDeep);
      // The half-height runs from 3 to 6 and shifts by one step per frame, which makes the
      // flicker. For j = 1, k = 0 it is 6 in frame 0 and 3 in frame 1. The centre lies that far
      // above the cell's bottom, so the flame stands on the bottom edge; at 6 it rises 2 pixels
      // into the cell above, which is already painted.
      const double lick = 3 + ((j * 7 + k * 3 + frame * 5) % 4);
      c.Ellipse(x + 5, y + 10 - lick, 4, lick, kToadFire);
      c.Ellipse(x + 5, y + 10 - lick / 2, 2, lick / 2, kToadFlame);
    }
  }
  return c;
}

// A man 45 pixels square: his feet near (19, 35); dir 1 up, 2 left, 3 down, 4 right.
void PaintToadMan(Canvas& c, int x, int y, int dir, int frame, bool crouching) {
  // A factor of 1.57 is about a quarter turn, so frames 0 to 3 give offsets near 0, 4, 0 and -4:
  // stand, stride, stand, opposite stride.
  const double step = std::sin(frame * 1.57) * 4;
  // Crouching lowers the head by 9 pixels and shortens the body, which then ends at y + 36, close
  // to where the standing legs end.
  const int top = crouching ? y + 12 : y + 3;
  c.FillRect(x + 10, top + 10, 20, crouching ? 14 : 17, kToadRobe);
  c.Ellipse(x + 20, top + 6, 6, 6, kToadSkin);
  // Sideways figures get one eye at the edge they face and the front view a bar across the face;
  // direction 1 shows the back of the head and gets no mark.
  if (dir == 2) c.Ellipse(x + 15, top + 6, 2, 2, kInk);
  if (dir == 4) c.Ellipse(x + 25, top + 6, 2, 2, kInk);
  if (dir == 3) c.FillRect(x + 17, top + 5, 6, 2, kInk);
  if (crouching) return;
  // The legs start one pixel inside the robe, which ends at y + 30, and swing in opposite
  // directions.
  c.Line(x + 15, y + 29, x + 15 - step, y + 37, 4, kToadRobe);
  c.Line(x + 25, y + 29, x + 25 + step, y + 37, 4, kToadRobe);
}

void AddToadPictures(const OutputFolder& data) {
  MrgWriter backs, sprites;
  const char* names[] = {"BG01", "BG02", "BG03"};
  for (int f = 0; f < 3; ++f) backs.Add(names[f], JpegData(ToadMazeFrame(f), kJpegQuality));
  for (int f = 0; f < 4; ++f) {
    Canvas toad(24, 20);
    toad.Ellipse(12, 12, 11, 7, kToadGreen);
    toad.Ellipse(7, 6, 3, 3, kToadFlame);
    toad.Ellipse(17, 6, 3, 3, kToadFlame);
    toad.Ellipse(12, 15, 3 + f, 2, kToadFire);  // the throat swells
    AddToadSprite(sprites, ("Toad0" + std::to_string(f)).c_str(), toad);
  }
  // The walking sheet holds four 45-pixel frames across and directions 1 to 4 down, so direction d
  // lies at row d - 1. Squatting has a single frame per direction.
  Canvas walk(180, 180), squat(45, 180);
  for (int d = 1; d <= 4; ++d) {
    for (int f = 0; f < 4; ++f) PaintToadMan(walk, 45 * f, 45 * (d - 1), d, f, false);
    PaintToadMan(squat, 0, 45 * (d - 1), d, 0, true);
  }
  AddToadSprite(sprites, "ManWalk", walk);
  AddToadSprite(sprites, "ManSquat", squat);
  Canvas fall(40, 30);
  fall.FillRect(4, 14, 30, 10, kToadRobe);
  fall.Ellipse(34, 18, 6, 6, kToadSkin);
  fall.Ellipse(20, 8, 8, 5, kToadFire);
  AddToadSprite(sprites, "Fall", fall);
  Canvas bat(240, 35);
  for (int f = 0; f < 4; ++f) {
    // Frames are 60 pixels wide. The wing tips, at 10 - wing, go from 10 to about 0, back to 10
    // and down to about 20, one full beat in four frames.
    const double wing = std::sin(f * 1.57) * 10;
    bat.Ellipse(60 * f + 27, 12, 7, 6, kToadBat);
    bat.Line(60 * f + 22, 12, 60 * f + 6, 10 - wing, 4, kToadBat);
    bat.Line(60 * f + 32, 12, 60 * f + 48, 10 - wing, 4, kToadBat);
    bat.Ellipse(60 * f + 25, 11, 1.5, 1.5, kCinnabar);
    bat.Ellipse(60 * f + 29, 11, 1.5, 1.5, kCinnabar);
  }
  AddToadSprite(sprites, "bat", bat);
  data.Write("pic\\ToadBG.mrg", backs.Build());
  data.Write("pic\\ToadPic.mrg", sprites.Build());
}

// A creature in a 92 x 60 cell facing left or right; kind 0 hops, 1 to 4 creep.
void PaintPoisonCreature(Canvas& c, int x, int y, int kind, bool left, int frame) {
  // The kind indexes this table directly, so it must lie between 0 and 4.
  constexpr Rgb kBodies[] = {{90, 140, 60}, {160, 60, 30}, {200, 170, 60}, {60, 120, 90},
                             {40, 40, 40}};
  const Rgb body = kBodies[kind];
  const int head = left ? x + 20 : x + 72;
  const double wave = std::sin(frame * 1.57) * 3;
  // Kind 3 is a chain of six ellipses 10 pixels apart with a half-width of 7, so they overlap into
  // one winding body. It has no legs, and its height changes with both segment and frame.
  if (kind == 3) {
    for (int s = 0; s < 6; ++s)
      c.Ellipse(x + 20 + 10 * s, y + 40 + std::sin(s + frame) * 4, 7, 5, body);
  } else {
    c.Ellipse(x + 46, y + 38, kind == 0 ? 22 : 26, kind == 4 ? 8 : 12, body);
    for (int l = 0; l < 3; ++l) {
      c.Line(x + 34 + 12 * l, y + 44, x + 30 + 12 * l + wave, y + 54, 2, body);
    }
  }
  // Kind 2 raises a tail on the side away from the head: facing left, the head is at x + 20 and
  // the tail runs from x + 70 to x + 80.
  if (kind == 2) c.Line(left ? x + 70 : x + 22, y + 34, left ? x + 80 : x + 12, y + 18, 3, body);
  c.Ellipse(head, y + 36, 7, 6, body);
  c.Ellipse(head, y + 34, 2, 2, kToadFlame);
}

void AddValleyPictures(const OutputFolder& data, FontFace& face) {
  MrgWriter backs, sprites;
  const char* names[] = {"m1", "m2", "m3"};
  for (int v = 0; v < 3; ++v) {
    Canvas c(640, 480);
    c.VerticalGradient(0, 0, 640, 480, v == 2 ? kValleySky : kValleyCliffDark, kValleyCliff);
    c.Grain(0, 0, 640, 480, 14, 70u + uint32_t(v));
    // The rock walls step inwards by 9 pixels a row on both sides, so the open middle narrows from
    // about 520 pixels at the top to about 430 at the bottom.
    for (int r = 0; r < 6; ++r) {
      c.Ellipse(20 + 9 * r, 80 * r + 40, 40, 60, kValleyCliffDark);
      c.Ellipse(620 - 9 * r, 80 * r + 20, 40, 60, kValleyCliffDark);
    }
    c.Text(face, 16, 320, 30 + 160 * v, v == 2 ? "谷口" : "山谷", kParchment, Align::kCentre);
    backs.Add(names[v], JpegData(c, kJpegQuality));
  }
  // Eagles: 8 wing frames of 160 pixels, flying right then left.
  Canvas eagle(1280, 320);
  for (int row = 0; row < 2; ++row) {
    for (int f = 0; f < 8; ++f) {
      const int x = 160 * f, y = 160 * row;
      // A step of 0.785 is about an eighth of a turn, so the eight frames make one full wing beat
      // and the last leads back into the first.
      const double wing = std::sin(f * 0.785) * 30;
      eagle.Ellipse(x + 80, y + 75, 36, 14, kValleyEagle);
      eagle.Line(x + 70, y + 70, x + 10, y + 60 - wing, 10, kValleyWing);
      eagle.Line(x + 90, y + 70, x + 150, y + 60 - wing, 10, kValleyWing);
      eagle.Ellipse(row == 0 ? x + 118 : x + 42, y + 70, 9, 8, kCream);
    }
  }
  sprites.Add("Eagle", EightBitEntryOf(eagle));
  // The figure: riding (row 0: right, left, standing right, standing left), leaping (row 1)
  // and falling (row 2, four frames); the chance icon at (138, 98).
  Canvas man(248, 186);
  // Even columns face right (4) and odd ones left (2), in cells 62 pixels square with the figure
  // set 8 pixels in.
  for (int col = 0; col < 4; ++col) PaintToadMan(man, 62 * col + 8, 8, col % 2 ? 2 : 4, 0, false);
  for (int col = 0; col < 2; ++col) PaintToadMan(man, 62 * col + 8, 70, col ? 2 : 4, 1, true);
  // The direction changes with each frame, 1 to 4, so the falling figure appears to tumble.
  for (int f = 0; f < 4; ++f) PaintToadMan(man, 62 * f + 8, 132, 1 + f, f, false);
  man.Ellipse(146, 109, 7, 9, kCinnabar);
  sprites.Add("EagleMan", EightBitEntryOf(man));
  // The needle-ball pictures share these two archives, so they must be added before the archives
  // are built.
  AddNeedleBallBackgrounds2(backs);
  AddNeedleBallSheets2(sprites, face);
  data.Write("pic\\VornGB2.mrg", backs.Build());
  data.Write("pic\\VornGame2.mrg", sprites.Build());
}

}  // namespace

// Only adds entries; building and writing the archives is left to the owner of `out`. The rows and
// columns of the sheets below are cell positions, not free layout.
void AddPoisonPictures(ActionGameArchives& out, FontFace& face) {
  Canvas back(640, 480, kPoisonGround);
  back.Grain(0, 0, 640, 480, 14, 17);
  constexpr int kHoles[5][2] = {{103, 155}, {508, 23}, {293, 225}, {132, 405}, {580, 317}};
  for (const auto& h : kHoles) back.Ellipse(h[0], h[1] + 20, 30, 12, kPoisonHole);
  back.Text(face, 16, 620, 470, "毒", kParchmentDark, Align::kRight);
  out.backgrounds.Add("PoisonBG", JpegData(back, kJpegQuality));
  // Creatures: four 92-pixel columns; rows by the creature's left and right row tops.
  constexpr int kRows[5][2] = {{120, 180}, {0, 60}, {360, 420}, {240, 300}, {480, 540}};
  Canvas creatures(368, 600);
  for (int kind = 0; kind < 5; ++kind)
    for (int side = 0; side < 2; ++side)
      for (int f = 0; f < 4; ++f)
        PaintPoisonCreature(creatures, 92 * f, kRows[kind][side], kind, side == 0, f);
  out.sprites.Add("Poison01", EightBitEntryOf(creatures));
  Canvas scenery(1135, 252);
  for (int p = 0; p < 5; ++p) {
    scenery.Ellipse(227 * p + 40, 230, 36, 20, kPoisonRock);
    scenery.Line(227 * p + 200, 250, 227 * p + 190, 180, 6, kJade);
    scenery.Line(227 * p + 210, 250, 227 * p + 220, 190, 5, kJade);
  }
  out.sprites.Add("Poison02", EightBitEntryOf(scenery));
  // The jar in five frames (its lid lifting) and the sign board at (525, 0).
  Canvas jar(605, 94);
  // Five 105-pixel frames end at x = 525, where the board begins. The lid's centre rises from 22
  // to 10.
  for (int f = 0; f < 5; ++f) {
    jar.Ellipse(105 * f + 52, 56, 40, 36, kBrown);
    jar.Ellipse(105 * f + 52, 22 - 3 * f, 30, 8, kGoldDark);
  }
  PaintPanel(jar, 525, 0, 80, 80, kParchment, kParchmentDark);
  out.sprites.Add("Poison03", EightBitEntryOf(jar));
  // The tool: frames 0 to 6 closing from open, 384 is the open claw.
  Canvas tool(448, 64);
  for (int f = 0; f < 7; ++f) {
    // The half-opening shrinks by 3 a frame, from 18 to 3 in frame 5; frame 6, at x = 384, is
    // fully open again.
    const double open = f == 6 ? 18 : 18 - 3 * std::min(f, 5);
    tool.Line(64 * f + 32, 8, 64 * f + 32, 32, 4, kGold);
    tool.Line(64 * f + 32, 32, 64 * f + 32 - open, 56, 4, kGold);
    tool.Line(64 * f + 32, 32, 64 * f + 32 + open, 56, 4, kGold);
  }
  out.sprites.Add("Poison04", EightBitEntryOf(tool));
}

void WriteToadValleyPictures(const OutputFolder& data, FontFace& face) {
  AddToadPictures(data);
  AddValleyPictures(data, face);
}
