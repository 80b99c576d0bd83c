/*
 * Paints the backgrounds, sprite sheets and puzzle pictures of three small games and packs them
 * into archives. Backgrounds and full-size puzzles are stored as JPEG, sheets and previews as
 * eight-bit entries. Puzzle is the single source for both sizes of a jigsaw picture: the preview
 * is the same drawing passed through Shrunk, so a change to it reaches both. Three of the public
 * functions fill an archive the caller owns, while WriteJigsawPuzzles creates its own, lets other
 * modules add to it and writes it out.
 */
#include "tools/make_content/arrow_games_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/bees_duel_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/clinic_fish_pictures.h"
#include "tools/make_content/needle_ball_pictures.h"
#include "tools/make_content/odd_river_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kFieldWidth = 640, kFieldHeight = 480;
constexpr int kPuzzleWidth = 320, kPuzzleHeight = 480;
constexpr int kPreviewWidth = 120, kPreviewHeight = 180;

// The acupoints' places on the figure, as the game has them.
constexpr int kAcupointSpots[20][2] = {{307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214},
                                       {271, 250}, {347, 214}, {347, 250}, {259, 316}, {244, 370},
                                       {231, 421}, {357, 316}, {372, 370}, {385, 421}, {163, 193},
                                       {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193}};

// A figure with arms spread on black (the key): the acupoints lie on it.
Canvas HitBackground() {
  Canvas c(kFieldWidth, kFieldHeight);
  const Rgb skin{214, 178, 140};
  c.Ellipse(318, 50, 32, 40, skin);      // head
  c.FillRect(290, 90, 58, 260, skin);    // body
  c.Line(300, 150, 165, 205, 34, skin);  // arms
  c.Line(338, 150, 470, 205, 34, skin);
  c.Line(300, 330, 240, 450, 36, skin);  // legs
  c.Line(338, 330, 396, 450, 36, skin);
  c.Grain(150, 0, 340, 480, 8, 31);
  // The dots come after the grain, which would otherwise speckle them. A spot is the corner of an
  // 18 x 18 cell, the cell size of HitDigits, and adding 9 finds its middle: (307, 43) puts the
  // dot at (316, 52), on the head.
  for (const auto& spot : kAcupointSpots)
    c.Ellipse(spot[0] + 9, spot[1] + 9, 4, 4, Rgb{120, 60, 40});
  return c;
}

Canvas DodgeField() {
  Canvas c(kFieldWidth, kFieldHeight);
  c.VerticalGradient(0, 0, kFieldWidth, kFieldHeight, Rgb{146, 160, 110}, Rgb{96, 120, 70});
  c.Grain(0, 0, kFieldWidth, kFieldHeight, 12, 17);
  // The figure's region below the slope y = 570 - 3x / 4, lighter sand.
  for (int x = 0; x < kFieldWidth; ++x) {
    // The 72 raises the sand above the slope line. top falls from 498 at column 0, below the
    // field's last row, to 19 at column 639, so the sand has a positive height from column 26 on.
    const int top = std::max(0, 570 - 3 * x / 4 - 72);
    c.FillRect(x, top, 1, kFieldHeight - top, Rgb{196, 180, 130}, 120);
  }
  // Painted last so that the border covers the sand along the edges.
  c.FrameRect(0, 0, kFieldWidth, kFieldHeight, 11, Rgb{92, 64, 40});
  return c;
}

// Rings 22 x 22: row 0 lighting (gold), row 1 hit (green), row 2 wrong (red), six sizes each.
Canvas HitRings() {
  Canvas c(132, 66);
  const Rgb colours[3] = {{255, 214, 64}, {64, 220, 96}, {240, 48, 40}};
  for (int row = 0; row < 3; ++row) {
    for (int f = 0; f < 6; ++f) {
      // Radii grow from 4 to 10 in steps of 1.2, while half a cell is 11. A larger step would push
      // the last ring into the next cell.
      c.Ring(22 * f + 11, 22 * row + 11, 4 + 1.2 * f, 4 + 1.2 * f, 2.5, colours[row]);
    }
  }
  return c;
}

// Digits 1-11 in 18 x 18 cells: row 0 plain, row 1 highlighted.
Canvas HitDigits(FontFace& face) {
  Canvas c(198, 36);
  for (int n = 1; n <= 11; ++n) {
    for (int row = 0; row < 2; ++row) {
      // n starts at 1 and cells at 0, hence n - 1: the 11 sits in the cell at x = 180, the last of
      // the 198 pixels.
      c.Ellipse(18 * (n - 1) + 9, 18 * row + 9, 8, 8, row ? Rgb{230, 40, 40} : Rgb{40, 60, 150});
      c.Text(face, 12, 18 * (n - 1) + 9, 18 * row + 14, std::to_string(n), Rgb{255, 255, 255},
             Align::kCentre);
    }
  }
  return c;
}

void Archer(Canvas& c, int x, int y, int step, bool drawing) {
  const Rgb cloth{60, 70, 140}, bow{120, 72, 32};
  c.Ellipse(x + 54, y + 24, 12, 12, Rgb{214, 178, 140});
  c.FillRect(x + 44, y + 36, 20, 36, cloth);
  // The feet take three positions, 0, 3 and 6 pixels inwards, so the six walking frames run
  // through the step twice.
  c.Line(x + 48, y + 72, x + 42 + 3 * (step % 3), y + 104, 6, cloth);
  c.Line(x + 60, y + 72, x + 66 - 3 * (step % 3), y + 104, 6, cloth);
  c.Ring(x + 80, y + 54, drawing ? 14 : 10, 28, 3, bow);
}

// Row 0: six 108 x 108 walking archers; row 1: two 144 x 108 drawing archers, then the arrow
// at (295, 140)-(383, 185) pointing down to the right.
Canvas DodgeArchers() {
  Canvas c(648, 216);
  for (int f = 0; f < 6; ++f) Archer(c, 108 * f, 0, f, false);
  // The figure is laid out for a 108-pixel cell; 18 is half of the 36 pixels that a 144-pixel cell
  // has to spare. The two cells end at x = 288, which leaves the arrow clear of them.
  for (int k = 0; k < 2; ++k) Archer(c, 144 * k + 18, 108, k, true);
  c.Line(300, 145, 378, 180, 3, Rgb{150, 110, 60});
  c.Line(370, 170, 380, 182, 4, Rgb{200, 200, 210});
  return c;
}

void Runner(Canvas& c, int x, int y, int step, bool fallen) {
  const Rgb skin{214, 178, 140}, cloth{170, 40, 40};
  // A fallen figure is a head and a lying body without legs, sliding 6 pixels to the right per
  // step. At step 2 the body ends at x + 112, still inside its 144-pixel cell.
  if (fallen) {
    c.Ellipse(x + 30 + 6 * step, y + 110, 12, 12, skin);
    c.FillRect(x + 40 + 6 * step, y + 100, 60, 20, cloth);
    return;
  }
  c.Ellipse(x + 54, y + 30, 12, 12, skin);
  c.FillRect(x + 42, y + 42, 24, 40, cloth);
  // Gives -4, 0 and 4. The feet take it with opposite signs, so the legs spread and close.
  const int swing = (step % 3) * 4 - 4;
  c.Line(x + 48, y + 82, x + 44 + swing, y + 106, 6, cloth);
  c.Line(x + 60, y + 82, x + 64 - swing, y + 106, 6, cloth);
}

// Row 0: six 108 x 108 running frames; y 216-360: three 144 x 144 falling frames.
Canvas DodgeRunner() {
  Canvas c(648, 360);
  for (int f = 0; f < 6; ++f) Runner(c, 108 * f, 0, f, false);
  // The falling frames start at y = 216, so the 108 rows under the running frames stay empty.
  for (int k = 0; k < 3; ++k) Runner(c, 144 * k, 216, k, true);
  return c;
}

// Puzzle n of set s: bands and rings of its own colours, so that pieces tell apart.
Canvas Puzzle(int set, int n) {
  Canvas c(kPuzzleWidth, kPuzzleHeight);
  // The casts hold for sets 1 to 3 and pictures 1 to 5, where the largest channel is 80 + 30 * 5 =
  // 230. A set 4 would give 260 and wrap round to 4.
  const Rgb top{uint8_t(60 + 50 * set), uint8_t(80 + 30 * n), 160};
  const Rgb bottom{200, uint8_t(200 - 30 * n), uint8_t(60 + 40 * set)};
  c.VerticalGradient(0, 0, kPuzzleWidth, kPuzzleHeight, top, bottom);
  for (int ring = 0; ring < 6; ++ring) {
    // The sixth ring has radii 155 and 190, just within half the picture's width of 160.
    c.Ring(160, 240, 30 + 25 * ring, 40 + 30 * ring, 6, Mix(bottom, top, 40 * ring));
  }
  c.Ellipse(80 + 30 * n, 100 + 20 * set, 40, 40, Rgb{250, 240, 200});
  c.Grain(0, 0, kPuzzleWidth, kPuzzleHeight, 6, uint32_t(10 * set + n));
  return c;
}

Canvas Shrunk(const Canvas& source, int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Takes one source pixel for each target pixel, without averaging. Multiplying before
      // dividing keeps the index inside the source: for 320 to 120, column 119 reads column 317.
      const Rgb p = source.At(x * source.Width() / w, y * source.Height() / h);
      // A source pixel equal to the transparent key is replaced by a near black, so the preview
      // has no holes there.
      c.FillRect(x, y, 1, 1, p == kTransparent ? Rgb{1, 1, 1} : p);
    }
  }
  return c;
}

std::string PuzzleName(int set, int n, char middle) {
  // Builds three characters, such as "2S4" for set 2, picture 4 and 'S'. Both numbers must be
  // single digits.
  return {char('0' + set), middle, char('0' + n)};
}

}  // namespace

void AddArrowGameBackgrounds(MrgWriter& vornGB) {
  vornGB.Add("HitBG", JpegData(HitBackground(), kJpegQuality));
  vornGB.Add("Dodge", JpegData(DodgeField(), kJpegQuality));
}

void AddArrowGameSheets(MrgWriter& vornGame, FontFace& face) {
  vornGame.Add("Hit01", EightBitEntryOf(HitRings()));
  vornGame.Add("Hit02", EightBitEntryOf(HitDigits(face)));
  vornGame.Add("Dodge01", EightBitEntryOf(DodgeArchers()));
  vornGame.Add("Dodge02", EightBitEntryOf(DodgeRunner()));
}

void AddJigsawPreviews(MrgWriter& vornGame4) {
  for (int set = 1; set <= 3; ++set) {
    for (int n = 1; n <= 5; ++n) {
      vornGame4.Add(PuzzleName(set, n, 'S'),
                    EightBitEntryOf(Shrunk(Puzzle(set, n), kPreviewWidth, kPreviewHeight)));
    }
  }
}

void WriteJigsawPuzzles(const OutputFolder& data) {
  MrgWriter puzzles;
  for (int set = 1; set <= 3; ++set) {
    for (int n = 1; n <= 5; ++n) {
      puzzles.Add(PuzzleName(set, n, 'Y'), JpegData(Puzzle(set, n), kJpegQuality));
    }
  }
  // The other modules' pictures share this archive, so they have to be added before Build.
  AddOddRiverScenes(puzzles);
  AddBeesDuelBackgrounds(puzzles);
  AddNeedleBallBackgrounds3(puzzles);
  AddClinicBackground(puzzles);
  data.Write("pic\\VornGB3.mrg", puzzles.Build());
}
