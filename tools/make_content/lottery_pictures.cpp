#include "tools/make_content/lottery_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kBall{232, 72, 56}, kBallLight{255, 214, 196}, kGlass{150, 196, 224};
constexpr double kPi = 3.14159265358979;

// The draw window: a panel with a gold well along its foot where the numbers line up.
Canvas DrawWindow(FontFace& face) {
  Canvas c(199, 172);
  PaintPanel(c, 0, 0, 199, 172, kInkLight, kInk);
  PaintLabel(c, face, 16, 150, 40, "乐透开奖", Align::kCentre);
  PaintWell(c, 6, 131, 187, 32);
  return c;
}

// Ten frames of the machine: a glass dome on a stand, its balls stirred round a turn a frame.
Canvas Machine() {
  constexpr int w = 84, h = 63;
  Canvas c(10 * w, h);
  for (int f = 0; f < 10; ++f) {
    const int x = f * w;
    c.FillRect(x + 30, 48, 24, 15, kGoldDark);
    c.Ellipse(x + 42, 28, 26, 24, kGlass, 200);
    c.Ring(x + 42, 28, 26, 24, 2, kGold);
    for (int b = 0; b < 5; ++b) {
      const double angle = 2 * kPi * (b / 5.0 + f / 10.0);
      c.Ellipse(x + 42 + 14 * std::cos(angle), 30 + 10 * std::sin(angle), 5, 5, kBall);
    }
  }
  return c;
}

// Eight frames of the rolling ball, its light spot going round.
Canvas RollingBall() {
  constexpr int size = 35;
  Canvas c(8 * size, size);
  for (int f = 0; f < 8; ++f) {
    const double cx = f * size + 17.5, angle = 2 * kPi * f / 8;
    c.Ellipse(cx, 17.5, 15, 15, kBall);
    c.Ellipse(cx + 8 * std::cos(angle), 17.5 + 8 * std::sin(angle), 4, 4, kBallLight);
  }
  return c;
}

// The chute a ball drops into before its number shows.
Canvas Chute() {
  Canvas c(37, 24);
  c.Bevel(0, 0, 37, 24, kParchment, kParchmentDark);
  c.Ellipse(18.5, 12, 10, 10, kBall);
  return c;
}

// Balls 25 x 24 numbered 1 to 49; cell 0 is a blank ball.
Canvas NumberedBalls(FontFace& face) {
  constexpr int w = 25, h = 24, cells = 50;
  Canvas c(cells * w, h);
  for (int n = 0; n < cells; ++n) {
    c.Ellipse(n * w + 12.5, 12, 11, 11, kCream);
    c.Ring(n * w + 12.5, 12, 11, 11, 1.5, kCinnabar);
    if (n > 0) c.Text(face, 12, n * w + 12, 17, std::to_string(n), kBrown, Align::kCentre);
  }
  return c;
}

}  // namespace

void AddLotteryPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("lote10", CountedEntry(DrawWindow(face)));
  menu.Add("lote07", CountedEntry(Machine()));
  menu.Add("lote09", CountedEntry(RollingBall()));
  menu.Add("lote08", CountedEntry(Chute()));
  menu.Add("lote_k1", CountedEntry(NumberedBalls(face)));
}
