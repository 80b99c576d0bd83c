#include "tools/make_content/laba_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kLabaCabinetW = 622, kLabaCabinetH = 450;
constexpr int kLabaLeverW = 49, kLabaLeverH = 257, kLabaLeverFrames = 5;
constexpr Rgb kLabaNight{24, 30, 76}, kLabaNightLight{60, 70, 140};
constexpr Rgb kLabaKnob{214, 40, 32}, kLabaNightKnob{80, 150, 232};
constexpr Rgb kLabaSteel{176, 182, 196};

// The cabinet: a panel with three sunken reel windows (120 x 120 at 40 + 210r, 80) and wells
// along the board's three columns.
Canvas LabaCabinet(Rgb top, Rgb bottom) {
  Canvas c(kLabaCabinetW, kLabaCabinetH);
  PaintPanel(c, 0, 0, kLabaCabinetW, kLabaCabinetH, top, bottom);
  for (int r = 0; r < 3; ++r) {
    c.Bevel(34 + 210 * r, 74, 132, 132, kGoldDark, kGold);
    PaintWell(c, 40 + 210 * r, 80, 120, 120);
  }
  for (int column = 0; column < 3; ++column) PaintWell(c, 15 + 200 * column, 268, 190, 170);
  return c;
}

// Frame n: the knob's arm tilted further down with each frame.
Canvas LabaLever(Rgb knob) {
  Canvas c(kLabaLeverFrames * kLabaLeverW, kLabaLeverH);
  for (int f = 0; f < kLabaLeverFrames; ++f) {
    const int x = f * kLabaLeverW;
    c.FillRect(x + 4, 120, 20, 110, kGoldDark);
    const double knobY = 30 + 45.0 * f;
    c.Line(x + 14, 175, x + 24, knobY, 6, kLabaSteel);
    c.Ellipse(x + 24, knobY, 18, 18, knob);
    c.Ellipse(x + 19, knobY - 5, 5, 5, kCream);
  }
  return c;
}

}  // namespace

void AddLabaPictures(MrgWriter& menu) {
  menu.Add("Laba01", CountedEntry(LabaCabinet(kInkLight, kInk)));
  menu.Add("Laba01n", CountedEntry(LabaCabinet(kLabaNightLight, kLabaNight)));
  menu.Add("Laba02", CountedEntry(LabaLever(kLabaKnob)));
  menu.Add("Laba02n", CountedEntry(LabaLever(kLabaNightKnob)));
}
