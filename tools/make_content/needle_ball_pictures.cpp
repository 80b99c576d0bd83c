/*
 * Paints the sheets and backgrounds of the needle, falling-ball and cake games and adds them to
 * archives the caller owns. Each painter returns a canvas; the Add functions at the end encode it,
 * sprites as 8-bit entries and full backgrounds as JPEG, and store it under its entry name. Cell
 * sizes, offsets and the groove's rectangles are positions the games count on, so a change to one
 * here has to be matched there.
 */
#include "tools/make_content/needle_ball_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr double kNbPi = 3.14159265358979;
constexpr Rgb kNbGrooveFill{96, 70, 30}, kNbGrooveEdge{180, 150, 80}, kNbMark{200, 40, 40};
constexpr Rgb kNbBee{240, 200, 40}, kNbStripe{30, 24, 16}, kNbWing{200, 220, 240};
constexpr Rgb kNbNeedle{250, 210, 80}, kNbCake{214, 160, 90}, kNbCrust{160, 100, 50};

// The groove as the needle game tests it, in screen coordinates (the background lies at x 10).
struct NbRect {
  // Left, top, right and bottom; right and bottom lie just outside, since the width is r - l and
  // the height b - t.
  int l, t, r, b;
};
// Each rectangle overlaps the next, so together they form one unbroken path. The first begins at x
// -30, left of the board, so the groove runs in from the edge.
const NbRect kNbGrooveParts[] = {
    {-30, 244, 24, 255},  {15, 249, 23, 315},   {19, 305, 73, 314},   {63, 310, 73, 375},
    {71, 365, 107, 374},  {98, 191, 107, 370},  {97, 192, 138, 201},  {129, 146, 138, 200},
    {128, 148, 173, 158}, {164, 152, 173, 248}, {124, 241, 172, 250}, {125, 240, 134, 298},
    {129, 289, 203, 297}, {195, 292, 203, 333}, {126, 324, 203, 333}, {127, 324, 136, 372},
    {132, 363, 263, 372}, {253, 322, 262, 368}, {251, 323, 321, 332}, {311, 326, 320, 359},
    {277, 353, 321, 362}, {279, 357, 288, 428}, {284, 418, 452, 427}, {443, 333, 452, 422},
    {399, 334, 449, 342}, {400, 332, 409, 387}, {347, 380, 410, 388}, {347, 274, 356, 388},
    {235, 275, 353, 284}, {236, 239, 245, 282}, {195, 240, 244, 248}, {195, 196, 204, 248},
    {192, 198, 277, 207}, {269, 152, 277, 204}, {227, 154, 277, 162}, {228, 112, 237, 161},
    {227, 114, 340, 123}, {331, 116, 339, 220}, {288, 214, 339, 223}, {289, 212, 298, 257},
    {292, 248, 395, 257}, {386, 251, 395, 311}, {390, 304, 455, 313}, {444, 213, 453, 308},
    {379, 212, 454, 221}, {380, 110, 389, 215}, {379, 112, 494, 121}, {485, 115, 494, 154},
    {415, 148, 493, 157}, {416, 147, 425, 186}, {419, 178, 516, 187}, {508, 182, 517, 228},
    {480, 223, 516, 232}, {480, 223, 489, 361}, {485, 353, 520, 362}, {511, 323, 520, 358},
    {510, 324, 574, 333}, {566, 295, 575, 328}, {509, 297, 574, 306}, {509, 263, 519, 303},
    {509, 264, 593, 273}, {587, 233, 596, 268}, {533, 232, 594, 241}, {533, 114, 542, 237},
    {534, 114, 675, 123}, {666, 117, 675, 167}, {575, 162, 673, 171}, {574, 162, 583, 209},
    {577, 201, 653, 210}};
// In the same screen coordinates as the groove, and shifted by the same 10 pixels when drawn.
const NbRect kNbMarks[] = {{110, 193, 122, 200}, {188, 363, 204, 371}, {442, 393, 451, 405},
                           {244, 114, 258, 121}, {444, 111, 461, 118}, {641, 200, 654, 210}};

// The carving board: a wooden slab with the groove cut in and the six marks in red; the needle's
// tip (its picture's top-left pixel) is the point the game tests against the groove.
Canvas NbCarveBoard() {
  Canvas c(790, 600);
  c.VerticalGradient(0, 0, 790, 600, Rgb{120, 84, 48}, Rgb{70, 46, 26});
  c.Grain(0, 0, 790, 600, 14, 77);
  // All the edges go down before any fill. Drawn part by part, the edge of one rectangle would cut
  // a line across the fill of the one it overlaps. The 10 taken from x turns screen into board
  // coordinates: a left side at 98 is filled from 88 and edged from 87.
  for (const NbRect& g : kNbGrooveParts) {
    c.FillRect(g.l - 10 - 1, g.t - 1, g.r - g.l + 2, g.b - g.t + 2, kNbGrooveEdge);
  }
  for (const NbRect& g : kNbGrooveParts) c.FillRect(g.l - 10, g.t, g.r - g.l, g.b - g.t, kNbGrooveFill);
  for (const NbRect& m : kNbMarks) c.FillRect(m.l - 10, m.t, m.r - m.l, m.b - m.t, kNbMark);
  return c;
}

// The carver: four frames of a figure raising and lowering a hammer.
Canvas NbCarver() {
  Canvas c(4 * 70, 90);
  for (int f = 0; f < 4; ++f) {
    const int x = f * 70;
    c.Ellipse(x + 35, 20, 11, 12, Rgb{226, 180, 140});
    c.Ellipse(x + 35, 60, 20, 28, kCinnabar);
    // The arm starts at 45 degrees and rises 18 a frame, to 99 in the last, just past upright. The
    // sine is subtracted below because y grows downwards.
    const double a = kNbPi / 4 + f * kNbPi / 10;
    c.Line(x + 48, 48, x + 48 + 20 * std::cos(a), 48 - 20 * std::sin(a), 5, kBrown);
  }
  return c;
}

// One bee facing a direction (0 right, turning by 45 degrees), its wings by frame.
void NbBee(Canvas& c, int cx, int cy, int direction, int frame) {
  // With y growing downwards the directions turn clockwise on the screen: 2 faces down, 4 left, 6
  // up.
  const double a = direction * kNbPi / 4;
  const double dx = std::cos(a), dy = std::sin(a);
  // (-dy, dx) is the facing turned by a right angle, which puts a wing 8 pixels to each side.
  // Frame 1 lifts both by 4 pixels on the screen, whatever the direction. The body is painted
  // later and covers their inner ends.
  c.Ellipse(cx - dy * 8, cy + dx * 8 - (frame ? 4 : 0), 9, 6, kNbWing, 200);
  c.Ellipse(cx + dy * 8, cy - dx * 8 - (frame ? 4 : 0), 9, 6, kNbWing, 200);
  c.Ellipse(cx, cy, 12, 12, kNbBee);
  // The stripe crosses the body 6 pixels behind its centre; the head below sits 12 pixels ahead of
  // it.
  c.Line(cx - dx * 6 - dy * 8, cy - dy * 6 + dx * 8, cx - dx * 6 + dy * 8, cy - dy * 6 - dx * 8, 3,
         kNbStripe);
  c.Ellipse(cx + dx * 12, cy + dy * 12, 5, 5, kNbStripe);
}

// Two rows of 8 cells of 100 x 60: directions 0-3 on top, 4-7 below, two frames each.
Canvas NbBees() {
  Canvas c(800, 122);
  for (int d = 0; d < 8; ++d) {
    for (int f = 0; f < 2; ++f) {
      // Both frames of a direction stand side by side: direction 5, frame 1 gives column 3, row 1,
      // and so a centre at (380, 90). The bee reaches 17 pixels from its centre, so at 80 across
      // it still fits the 100-pixel cell.
      const int col = (d % 4) * 2 + f, row = d / 4;
      NbBee(c, col * 100 + 80, row * 60 + 30, d, f);
    }
  }
  return c;
}

// Two diagonals kept 4 pixels inside the canvas; the size and colour are the caller's, as two
// entries share this shape.
Canvas NbCross(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.Line(4, 4, w - 4, h - 4, 6, colour);
  c.Line(w - 4, 4, 4, h - 4, 6, colour);
  return c;
}

// The golden needle: its tip at the top-left pixel, the grab knob around (55, 41).
Canvas NbNeedle() {
  Canvas c(100, 60);
  c.Line(1, 1, 90, 50, 3, kNbNeedle);
  c.Ellipse(55, 41, 6, 6, kGold);
  // Painted last, so that the top-left pixel, the point the game tests, is filled whatever the
  // line's end covers.
  c.FillRect(0, 0, 2, 2, kNbNeedle);
  return c;
}

// One cell of 44 pixels for each character, in the order of the array.
Canvas NbWords(FontFace& face) {
  Canvas c(6 * 44, 46);
  const char* const words[6] = {"精", "忠", "报", "国", "刺", "字"};
  for (int i = 0; i < 6; ++i) c.Text(face, 36, i * 44 + 4, 38, words[i], kCinnabar);
  return c;
}

// A star of eight spokes, 18 pixels long, which leaves 2 pixels free on each side of the canvas.
Canvas NbStung() {
  Canvas c(40, 40);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kNbPi / 4;
    c.Line(20, 20, 20 + 18 * std::cos(a), 20 + 18 * std::sin(a), 3, kNbMark);
  }
  return c;
}

// A creature's sheet: 4 frames by 8 directions of 96 x 96 cells; the snake and the centipede a
// chain of segments, the spider a round body with legs.
Canvas NbInsect(int kind) {
  constexpr int kCell = 96;
  Canvas c(4 * kCell, 8 * kCell);
  const Rgb body = kind == 1 ? Rgb{60, 140, 60} : (kind == 2 ? Rgb{150, 60, 30} : Rgb{40, 40, 50});
  for (int d = 0; d < 8; ++d) {
    const double a = d * kNbPi / 4;
    // Frames count from 1 because f also feeds the motion; the column is f - 1.
    for (int f = 1; f <= 4; ++f) {
      const int cx = (f - 1) * kCell + kCell / 2, cy = d * kCell + kCell / 2;
      if (kind == 3) {
        for (int leg = 0; leg < 8; ++leg) {
          // The legs turn by 0.1 radian a frame. The direction is not used, so the spider's eight
          // rows are alike.
          const double la = leg * kNbPi / 4 + f * 0.1;
          c.Line(cx, cy, cx + 26 * std::cos(la), cy + 26 * std::sin(la), 2, body);
        }
        c.Ellipse(cx, cy, 14, 14, body);
        continue;
      }
      for (int s = -3; s <= 3; ++s) {
        // Shifts each segment sideways to the heading by up to 4 pixels. A frame moves the wave on
        // by one radian, which makes the chain crawl. The outermost segment reaches 27 pixels
        // along the heading plus its radius of 6, inside the cell's 48.
        const double wiggle = 4 * std::sin(s + f);
        c.Ellipse(cx + s * 9 * std::cos(a) - wiggle * std::sin(a),
                  cy + s * 9 * std::sin(a) + wiggle * std::cos(a), 6, 6, body);
      }
    }
  }
  return c;
}

// The ball boards: two wells of 8 x 15 cells and the two next-ball boxes.
Canvas NbBallBoards() {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 480, Rgb{30, 40, 70}, Rgb{10, 14, 30});
  for (const int left : {70, 367}) {
    c.FillRect(left - 4, 34, 208, 383, kGoldDark);
    // 8 x 25 by 15 x 25 pixels, the cells being the size of one ball; the gold behind it shows as
    // a rim of 4.
    c.FillRect(left, 38, 200, 375, kInk);
  }
  // A frame of 31 with a line of 2 leaves 27 inside, one pixel around a ball placed at (left, 67).
  for (const int left : {12, 601}) c.FrameRect(left - 3, 64, 31, 31, 2, kGold);
  return c;
}

// Indexed by a number that starts at 1, less 1. The ball loop reads all nine entries and the
// bursts the first four, so the order ties a burst to its ball.
const Rgb kNbBallColours[] = {{220, 50, 50},   {50, 110, 220}, {60, 180, 70},
                              {230, 200, 40},  {170, 70, 200}, {240, 140, 40},
                              {60, 200, 200},  {240, 120, 180}, {140, 140, 140}};

// A ball: the fresh look on top, the settled one below, 25 x 25 each.
Canvas NbBall(Rgb colour) {
  Canvas c(25, 50);
  c.Ellipse(12, 12, 11, 11, colour);
  c.Ellipse(9, 9, 4, 4, kCream);
  // 25 below the fresh ball, at the same place in its own cell; only the highlight is smaller and
  // duller.
  c.Ellipse(12, 37, 11, 11, colour);
  c.Ellipse(9, 34, 3, 3, Rgb{200, 200, 200});
  return c;
}

// A burst: six growing rings around the removed ball (the ball's top-left at (58, 76)).
Canvas NbBurst(Rgb colour) {
  constexpr int kW = 140, kH = 176;
  Canvas c(kW, 6 * kH);
  // The centre (70, 88) is the ball's top-left (58, 76) plus its own centre at 12. The radius
  // grows from 10 to 55, which stays inside the 140-pixel width.
  for (int f = 0; f < 6; ++f) c.Ring(70, f * kH + 88, 10 + f * 9, 10 + f * 9, 4, colour);
  return c;
}

// A cake drawn with its top-left 125, 135 pixels before the cell it stands on (65 x 45).
Canvas NbCake(int n) {
  Canvas c(200, 190);
  // A higher number gives a darker cake: 6 has red 166 and green 124. The subtraction would wrap
  // in the byte from n = 27 on.
  const Rgb tint{uint8_t(kNbCake.r - n * 8), uint8_t(kNbCake.g - n * 6), kNbCake.b};
  // 157 is 125 + 32, the middle of the 65-pixel cell. The crust lies 5 pixels lower than the top,
  // so it shows as the cake's side.
  c.Ellipse(157, 162, 32, 20, kNbCrust);
  c.Ellipse(157, 157, 30, 17, tint);
  c.Ellipse(150, 152, 6, 3, kCream);
  return c;
}

// The lettering scales with the height: h - 16 gives 24 on a banner of 40 and 44 on one of 60.
Canvas NbBanner(FontFace& face, int w, int h, const char* text, Rgb colour) {
  Canvas c(w, h);
  c.FillRect(0, 0, w, h, kInkLight);
  c.FrameRect(0, 0, w, h, 2, kGold);
  c.Text(face, h - 16, w / 2, h - 10, text, colour, Align::kCentre);
  return c;
}

Canvas NbToken(FontFace& face) {
  Canvas c(80, 80);
  c.Ellipse(40, 40, 36, 36, Rgb{60, 60, 70});
  c.Ring(40, 40, 36, 36, 3, kGold);
  c.Text(face, 40, 40, 56, "令", kGold, Align::kCentre);
  return c;
}

Canvas NbCakeBackground() {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 480, Rgb{120, 70, 40}, Rgb{60, 30, 20});
  // Six by four places, 100 pixels apart, each 20 wider and higher than the 65 x 45 cell of a
  // cake.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 4; ++j) c.FillRect(25 + 100 * i, 75 + 100 * j, 85, 65, kBrown);
  return c;
}

}  // namespace

void AddNeedleBallSheets4(MrgWriter& vornGame4, FontFace& face) {
  vornGame4.Add("MB010", EightBitEntryOf(NbBall(Rgb{120, 120, 120})));
  for (int n = 1; n <= 6; ++n) vornGame4.Add("cake" + std::to_string(n), EightBitEntryOf(NbCake(n)));
  Canvas opened(200, 120);
  opened.Ellipse(100, 80, 90, 35, kNbCrust);
  opened.Ellipse(100, 70, 80, 28, kCream);
  vornGame4.Add("cakeopen", EightBitEntryOf(opened));
  vornGame4.Add("未命中", EightBitEntryOf(NbBanner(face, 200, 40, "未命中", kNbMark)));
  vornGame4.Add("start", EightBitEntryOf(NbBanner(face, 240, 60, "开始", kGold)));
  // Both token entries hold the same drawing.
  vornGame4.Add("token", EightBitEntryOf(NbToken(face)));
  vornGame4.Add("tokenGB", EightBitEntryOf(NbToken(face)));
}

void AddNeedleBallBackgrounds3(MrgWriter& vornGB3) {
  vornGB3.Add("MB000", JpegData(NbBallBoards(), kJpegQuality));
  vornGB3.Add("cakebg", JpegData(NbCakeBackground(), kJpegQuality));
}

void AddNeedleBallSheets2(MrgWriter& vornGame2, FontFace& face) {
  vornGame2.Add("Bee1", EightBitEntryOf(NbCarver()));
  vornGame2.Add("Bee2", EightBitEntryOf(NbBees()));
  vornGame2.Add("Bee3", EightBitEntryOf(NbCross(120, 60, kNbMark)));
  vornGame2.Add("Bee4", EightBitEntryOf(NbNeedle()));
  vornGame2.Add("BeeWord", EightBitEntryOf(NbWords(face)));
}

void AddNeedleBallBackgrounds2(MrgWriter& vornGB2) {
  vornGB2.Add("BeeBg", JpegData(NbCarveBoard(), kJpegQuality));
}

void AddNeedleBallCatchPictures(MrgWriter& catchPic) {
  catchPic.Add("Bee5", EightBitEntryOf(NbStung()));
  catchPic.Add("Bee6", EightBitEntryOf(NbCross(40, 40, Rgb{60, 120, 230})));
}

// The kind is both the entry's last digit and the choice of body in NbInsect.
void AddNeedleBallSheets3(MrgWriter& vornGame3) {
  for (int kind = 1; kind <= 3; ++kind)
    vornGame3.Add("CB00" + std::to_string(kind), EightBitEntryOf(NbInsect(kind)));
  for (int c = 1; c <= 9; ++c)
    vornGame3.Add("MB00" + std::to_string(c <= 2 ? c : c + 1),
                  EightBitEntryOf(NbBall(kNbBallColours[c - 1])));
  // Gives MB011 to MB014, in the first four ball colours.
  for (int c = 1; c <= 4; ++c)
    vornGame3.Add("MB01" + std::to_string(c), EightBitEntryOf(NbBurst(kNbBallColours[c - 1])));
}
